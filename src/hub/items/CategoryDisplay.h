#pragma once

#include <optional>
#include <vector>

#include "hub/items/ItemSlot.h"

namespace ovlet {

/// Base of the item grids of the item box, the shop and the smithy, which stand under a tab for each category.
class CategoryDisplay : public Component {
 public:
  static constexpr int FIRST_CATEGORY = 1;

  /// Where tile `index` of a grid of bought items stands in its parent.
  static Vec3 TilePosition(std::size_t index);

  /// The grid's ground, in the colour of the selected tab.
  Ref<Sprite> containerImg;

 protected:
  /// Sends the clicks on `tabs` to `OnCategoryClick`; belongs in `OnEnable`.
  void ListenToTabs(const std::vector<Ref<pvButton>>& tabs);
  virtual void OnCategoryClick(int categoryId) = 0;

  void ShowTabs(const std::vector<Ref<Sprite>>& tabImgs, int selectedCategoryId);
  /// Deals the category's bought items onto `tiles` in the order they were bought. False when there is none.
  static bool ShowBoughtItems(const std::vector<Ref<ItemSlot>>& tiles, int categoryId,
                              const std::optional<Item>& selected);
};

}  // namespace ovlet
