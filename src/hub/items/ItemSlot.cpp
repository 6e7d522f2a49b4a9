/*
 * Draws a slot or tile from its slot number, its lock flag and its item. Equip slots load the last
 * two from the save through ShowEquipped, while tiles are handed an item through Show. Refresh
 * only reads these fields, so it has to follow whatever changed them.
 */
#include "hub/items/ItemSlot.h"

#include "data/ItemDB.h"
#include "data/ItemHelper.h"
#include "hub/items/ItemText.h"
#include "text/Format.h"

namespace ovlet {

std::string ItemSlot::TagSprite(int categoryId) {
  return categoryId == 0 ? "item_slot_type_back" : Format("item_slot_type_back_{0}", categoryId);
}

void ItemSlot::OnEnable() {
  if (slotBtn) Listen(slotBtn->OnButtonClick, [this] { OnClick(*this); });
}

void ItemSlot::LoadItemFromDB() {
  isUnlocked_ = ItemDB::Read_IsUnlockedSlot(slotId_);
  currItem_ = isUnlocked_ ? ItemHelper::GetItemInSlot(slotId_) : std::nullopt;
}

void ItemSlot::Refresh() {
  // The item's category wins over the slot number. With neither the result is 0, which gives an
  // empty label and the plain tag.
  const int categoryId = currItem_ ? currItem_->CategoryId() : slotId_;
  if (itemType) itemType->SetText(categoryId == 0 ? "" : ItemText::TypeName(categoryId));
  itemTypeBack->SetSprite(TagSprite(categoryId));

  itemLevel->SetText(currItem_ ? ItemText::Level(currItem_->EnchantLevel()) : "");
  itemImg->Owner().SetActive(currItem_.has_value());
  if (currItem_) itemImg->SetSprite(ItemText::SpriteName(*currItem_));

  // An item rules out the lock, since a tile filled through Show never loads the flag and would
  // otherwise look locked.
  const bool locked = !currItem_ && !isUnlocked_;
  noItemImg->Owner().SetActive(locked);
  lockImg->Owner().SetActive(locked);
}

void ItemSlot::Show(const Item& item) {
  SetCurrItem(item);
  Refresh();
}

void ItemSlot::ShowEquipped(const std::vector<Ref<ItemSlot>>& slots) {
  int slotId = 0;
  for (const auto& slot : slots) {
    // The number must be set before the load, which uses it to find the slot.
    slot->SetSlotId(++slotId);
    slot->LoadItemFromDB();
    slot->Refresh();
  }
}

}  // namespace ovlet
