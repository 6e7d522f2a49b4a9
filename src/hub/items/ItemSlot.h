#pragma once

#include <optional>
#include <string>

#include "data/Item.h"
#include "engine/Sprite.h"
#include "uikit/pvButton.h"

namespace ovlet {

/// An equip slot, or a tile that shows an item the player owns.
class ItemSlot : public Component {
 public:
  /// The looks that the shop's tiles share: a tile's ground, and the tag in its category's colour.
  static const char* GroundSprite(bool selected) { return selected ? "text_area_sel" : "text_area_back"; }
  static std::string TagSprite(int categoryId);

  Event<ItemSlot&> OnClick;

  /// Optional: without it the slot is only for show.
  Ref<pvButton> slotBtn;
  Ref<Sprite> btnImg;
  Ref<Sprite> itemTypeBack;
  /// Optional.
  Ref<TextMesh> itemType;
  Ref<TextMesh> itemLevel;
  Ref<Sprite> itemImg;
  Ref<Sprite> noItemImg;
  Ref<Sprite> lockImg;

  /// The category that an equip slot takes; 0 for a tile.
  int SlotId() const { return slotId_; }
  void SetSlotId(int slotId) { slotId_ = slotId; }
  /// As last loaded.
  bool IsUnlocked() const { return isUnlocked_; }
  const std::optional<Item>& CurrItem() const { return currItem_; }
  void SetCurrItem(std::optional<Item> item) { currItem_ = item; }

  /// A locked slot loads as empty, whatever is stored for it.
  void LoadItemFromDB();
  void Refresh();

  /// Takes the item and redraws.
  void Show(const Item& item);
  /// Loads and redraws a row of equip slots, the first being slot 1.
  static void ShowEquipped(const std::vector<Ref<ItemSlot>>& slots);

 protected:
  void OnEnable() override;

 private:
  int slotId_ = 0;
  bool isUnlocked_ = false;
  std::optional<Item> currItem_;
};

}  // namespace ovlet
