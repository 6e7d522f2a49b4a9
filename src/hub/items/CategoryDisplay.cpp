/*
 * Lays out and fills the item grids and passes tab clicks on to the derived class. Tabs are
 * matched to categories by position, counting from FIRST_CATEGORY, for clicks and pictures alike,
 * so both lists must be in category order. ShowBoughtItems reduces a category to its paid items
 * and places their tiles with TilePosition.
 */
#include "hub/items/CategoryDisplay.h"

#include "data/ItemHelper.h"
#include "hub/items/ItemText.h"
#include "text/Format.h"

namespace ovlet {

Vec3 CategoryDisplay::TilePosition(std::size_t index) {
  constexpr Vec3 FIRST{-2.26f, 0.74f, -1};
  constexpr float PITCH = 1.5f;
  constexpr std::size_t COLUMNS = 4;
  // Rows run downwards, hence the minus. Index 5 is column 1 of row 1: x is -2.26 + 1.5 = -0.76
  // and y is 0.74 - 1.5 = -0.76.
  return FIRST + Vec3{static_cast<float>(index % COLUMNS), -static_cast<float>(index / COLUMNS)} * PITCH;
}

void CategoryDisplay::ListenToTabs(const std::vector<Ref<pvButton>>& tabs) {
  int categoryId = FIRST_CATEGORY;
  // The id is captured by value, so the first tab keeps 1 and the second 2. A reference would
  // outlive the local counter.
  for (const auto& tab : tabs) Listen(tab->OnButtonClick, [this, id = categoryId++] { OnCategoryClick(id); });
}

void CategoryDisplay::ShowTabs(const std::vector<Ref<Sprite>>& tabImgs, int selectedCategoryId) {
  const std::string selectedTab = Format("item_category_sel_{0}", selectedCategoryId);
  int categoryId = FIRST_CATEGORY;
  for (const auto& tab : tabImgs) tab->SetSprite(categoryId++ == selectedCategoryId ? selectedTab : "items_category");
  containerImg->SetSprite(Format("items_back_{0}", selectedCategoryId));
}

bool CategoryDisplay::ShowBoughtItems(const std::vector<Ref<ItemSlot>>& tiles, int categoryId,
                                      const std::optional<Item>& selected) {
  std::vector<Item> items = ItemHelper::Get_BuyOrder_SortedItems(categoryId);
  std::erase_if(items, [](const Item& item) { return !item.IsPaid(); });

  for (std::size_t i = 0; i < tiles.size(); ++i) {
    ItemSlot& tile = *tiles[i];
    // Tiles past the last item are hidden: with 3 items, tiles 0 to 2 are filled and the others
    // disappear.
    tile.Owner().SetActive(i < items.size());
    if (i >= items.size()) continue;
    tile.Show(items[i]);
    tile.itemType->SetText(ItemText::Number(static_cast<int>(i) + 1));
    tile.Owner().SetLocalPosition(TilePosition(i));
    tile.btnImg->SetSprite(ItemSlot::GroundSprite(selected == items[i]));
  }
  return !items.empty();
}

}  // namespace ovlet
