#pragma once

#include "hub/items/CategoryDisplay.h"
#include "hub/shop/ShopItemSlot.h"

namespace ovlet {

/// The shop's tabs and its grid: every item of a category, bought or not.
class ShopItemsDisplay : public CategoryDisplay {
 public:
  static inline Ref<ShopItemsDisplay> Instance;

  std::vector<Ref<pvButton>> categoryBtns;
  std::vector<Ref<Sprite>> categoryBtnImgs;
  std::vector<Ref<ShopItemSlot>> shopItemSlots;

  /// Both setters redraw.
  int SelectedCategoryId() const { return selectedCategoryId_; }
  void SetSelectedCategoryId(int categoryId);
  const std::optional<Item>& SelectedItem() const { return selectedItem_; }
  void SetSelectedItem(std::optional<Item> item);

  void RefreshCategories() { ShowTabs(categoryBtnImgs, selectedCategoryId_); }
  void RefreshSlots();
  /// Both of them.
  void Refresh();

 protected:
  void OnCreate() override { Instance = this; }
  void OnEnable() override;
  void OnStart() override { SetSelectedCategoryId(FIRST_CATEGORY); }
  void OnCategoryClick(int categoryId) override;

 private:
  void OnTileClick(int itemId);

  int selectedCategoryId_ = FIRST_CATEGORY;
  std::optional<Item> selectedItem_;
};

}  // namespace ovlet
