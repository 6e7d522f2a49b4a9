/*
 * Keeps the smithy's grid in step with the chosen category and item, and passes a tile press on to
 * the smith's panel. Choosing an item also turns to its category.
 */
#include "hub/smithy/SmithyMyItemDisplay.h"

#include "hub/smithy/SmithyNpcUI.h"

namespace ovlet {

void SmithyMyItemDisplay::OnEnable() {
  ListenToTabs(itemTypeBtns);
  for (const auto& tile : itemSlots) Listen(tile->OnClick, &SmithyMyItemDisplay::OnTileClick);
}

void SmithyMyItemDisplay::SetCurrSelectedItem(Item item) {
  currSelectedItem_ = item;
  selectedCategoryId_ = item.CategoryId();
  Refresh();
}

void SmithyMyItemDisplay::Refresh() {
  ShowTabs(itemTypeBtnImgs, selectedCategoryId_);
  const bool ownsAny = ShowBoughtItems(itemSlots, selectedCategoryId_, currSelectedItem_);
  noItemMsg->SetActive(!ownsAny);
}

void SmithyMyItemDisplay::OnCategoryClick(int categoryId) {
  if (categoryId == selectedCategoryId_) return;
  selectedCategoryId_ = categoryId;
  currSelectedItem_.reset();
  // The panel holds its own current item, which its enchant button would otherwise still act on.
  SmithyNpcUI::Instance->currItem.reset();
  SmithyNpcUI::Instance->RefreshItemInfo();
  Refresh();
}

void SmithyMyItemDisplay::OnTileClick(ItemSlot& tile) {
  // Copied out, because the next call redraws the tiles.
  const Item item = tile.CurrItem().value();
  SetCurrSelectedItem(item);
  SmithyNpcUI::Instance->ShowItemInfo(item);
}

}  // namespace ovlet
