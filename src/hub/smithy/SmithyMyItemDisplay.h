#pragma once

#include "hub/items/CategoryDisplay.h"

namespace ovlet {

/// The smithy's tabs and its grid of bought items.
class SmithyMyItemDisplay : public CategoryDisplay {
 public:
  static inline Ref<SmithyMyItemDisplay> Instance;

  std::vector<Ref<pvButton>> itemTypeBtns;
  std::vector<Ref<Sprite>> itemTypeBtnImgs;
  std::vector<Ref<ItemSlot>> itemSlots;
  /// Stands in an empty grid.
  Ref<Object> noItemMsg;

  const std::optional<Item>& CurrSelectedItem() const { return currSelectedItem_; }
  /// Turns to the item's category and redraws.
  void SetCurrSelectedItem(Item item);

  void Refresh();

 protected:
  void OnCreate() override { Instance = this; }
  void OnEnable() override;
  void OnStart() override { Refresh(); }
  void OnCategoryClick(int categoryId) override;

 private:
  void OnTileClick(ItemSlot& tile);

  int selectedCategoryId_ = FIRST_CATEGORY;
  std::optional<Item> currSelectedItem_;
};

}  // namespace ovlet
