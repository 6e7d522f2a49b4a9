#pragma once

#include "hub/items/CategoryDisplay.h"

namespace ovlet {

/// The item box's equip slots, its grid and the selected item. All of it is redrawn from the save after every action.
class ItemBoxDisplay : public CategoryDisplay {
 public:
  static constexpr const char* EQUIP_SOUND = "tring";

  static inline Ref<ItemBoxDisplay> Instance;

  std::vector<Ref<ItemSlot>> equipItemSlots;
  std::vector<Ref<pvButton>> categoryBtns;
  std::vector<Ref<Sprite>> categoryBtnImgs;
  std::vector<Ref<ItemSlot>> displayItemSlots;
  /// Stands in an empty grid.
  Ref<Object> noItemMsg;

  /// Stands in for the selected item's view.
  Ref<Object> noSelectionRoot;
  Ref<Object> selectedItemViewRoot;
  Ref<ItemSlot> selItemSlot;
  Ref<TextMesh> selItemName;
  Ref<TextMesh> selItemDesc;
  Ref<pvButton> equipBtn;
  Ref<pvButton> cancelEquipBtn;
  Ref<pvButton> smithyBtn;

  Ref<Object> equipFxRoot;
  Ref<Sprite> equipFx_itemImg;

  void Setup();
  void RefreshAll();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnCategoryClick(int categoryId) override;

 private:
  void RefreshSelectedItem();
  void OnTileClick(ItemSlot& slot);
  void OnEquipSlotClick(ItemSlot& slot);
  void Equip();
  void Unequip();
  void Hide_EquipFx() { equipFxRoot->Hide(); }

  int selCategoryId_ = FIRST_CATEGORY;
  std::optional<Item> selItem_;
};

}  // namespace ovlet
