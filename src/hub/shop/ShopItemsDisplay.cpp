/*
 * Drives the shop's grid: a tab press picks the category, a tile press picks the item, and both
 * end in a redraw of tabs and tiles. The keeper's panel is told separately, after the grid's own
 * state has changed.
 */
#include "hub/shop/ShopItemsDisplay.h"

#include "data/ItemHelper.h"
#include "hub/shop/ShopNpcUI.h"

namespace ovlet {

void ShopItemsDisplay::OnEnable() {
  ListenToTabs(categoryBtns);
  for (const auto& tile : shopItemSlots) Listen(tile->OnClick, &ShopItemsDisplay::OnTileClick);
}

void ShopItemsDisplay::SetSelectedCategoryId(int categoryId) {
  selectedCategoryId_ = categoryId;
  Refresh();
}

void ShopItemsDisplay::SetSelectedItem(std::optional<Item> item) {
  selectedItem_ = item;
  Refresh();
}

void ShopItemsDisplay::Refresh() {
  RefreshCategories();
  RefreshSlots();
}

void ShopItemsDisplay::RefreshSlots() {
  const std::vector<Item> items = ItemHelper::Get_ConfOrderNo_SortedItems(selectedCategoryId_);
  for (std::size_t i = 0; i < shopItemSlots.size(); ++i) {
    ShopItemSlot& tile = *shopItemSlots[i];
    // With 12 tiles and 9 items, tiles 9 to 11 are switched off. Items beyond the last tile are
    // not shown.
    tile.Owner().SetActive(i < items.size());
    if (i >= items.size()) continue;
    tile.Show(items[i]);
    tile.containerImg->SetSprite(ItemSlot::GroundSprite(selectedItem_ == items[i]));
  }
}

void ShopItemsDisplay::OnCategoryClick(int categoryId) {
  if (categoryId == selectedCategoryId_) return;
  // Cleared before the setter, so that its one redraw already marks no tile.
  selectedItem_.reset();
  SetSelectedCategoryId(categoryId);
  ShopNpcUI::Instance->currItem.reset();
  ShopNpcUI::Instance->RefreshItemInfo();
}

void ShopItemsDisplay::OnTileClick(int itemId) {
  SetSelectedItem(Item::GetItem(itemId));
  ShopNpcUI::Instance->ShowItemInfo(selectedItem_.value());
}

}  // namespace ovlet
