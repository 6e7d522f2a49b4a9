#pragma once

#include "hub/items/ItemSlot.h"

namespace ovlet {

/// Tells about an equipped item on the egg screen, and offers the way to the smithy.
class ItemInfoDialog : public Component {
 public:
  static inline Ref<ItemInfoDialog> instance;

  Ref<Object> root;
  Ref<ItemSlot> itemSlot;
  Ref<TextMesh> itemName;
  Ref<TextMesh> itemDesc;
  Ref<pvButton> smithyBtn;
  Ref<pvButton> closeBtn;
  Ref<pvButton> blackScreen;

  void Show(const Item& item);

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  void Close();
  void GoToSmithy();

  std::optional<Item> item_;
};

}  // namespace ovlet
