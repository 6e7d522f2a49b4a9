#pragma once

#include <optional>

#include "data/Item.h"
#include "engine/Object.h"

namespace ovlet {

/// Base of the shop-keeper's and the smith's panels, which show one of three views: a greeting, the selected
/// item, or a hint to select one.
class KeeperPanel : public Component {
 public:
  Ref<Object> greetMentRoot;
  Ref<Object> noItemRoot;
  Ref<Object> itemInfoRoot;

  std::optional<Item> currItem;

  void ShowItemInfo(Item item) {
    currItem = item;
    ShowView(itemInfoRoot);
    Describe(item);
  }

  /// Brings the item view up to date with `currItem`; any other view stays.
  void RefreshItemInfo() {
    if (!itemInfoRoot->IsActive()) return;
    if (currItem) return ShowItemInfo(*currItem);
    ShowView(noItemRoot);
  }

 protected:
  /// Fills in the item view.
  virtual void Describe(const Item& item) = 0;

  void ShowView(Ref<Object> shown) {
    for (const auto& view : {greetMentRoot, noItemRoot, itemInfoRoot}) view->SetActive(view == shown);
  }
};

}  // namespace ovlet
