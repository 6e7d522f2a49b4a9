/*
 * Draws the item box from two pieces of state, the selected category and the selected item. Clicks
 * that change either end in RefreshAll, which reloads the equip slots, marks the tab, fills the
 * grid and updates the detail view. Equip and Unequip change the selected item first and redraw
 * afterwards, so that the slots and the grid show the new state.
 */
#include "hub/item_box/ItemBoxDisplay.h"

#include "hub/item_box/ItemSlotUnlockDialog.h"
#include "hub/items/ItemText.h"
#include "hub/smithy/SmithyScene.h"
#include "uikit/pvAudioPlayer.h"

namespace ovlet {
namespace {

constexpr float EQUIP_FX_SECONDS = 1;

}  // namespace

void ItemBoxDisplay::OnCreate() {
  Instance = this;
  selectedItemViewRoot->Hide();
  equipFxRoot->Hide();
}

void ItemBoxDisplay::OnEnable() {
  ListenToTabs(categoryBtns);
  for (const auto& tile : displayItemSlots) Listen(tile->OnClick, &ItemBoxDisplay::OnTileClick);
  for (const auto& slot : equipItemSlots) Listen(slot->OnClick, &ItemBoxDisplay::OnEquipSlotClick);
  Listen(equipBtn->OnClick, &ItemBoxDisplay::Equip);
  Listen(cancelEquipBtn->OnClick, &ItemBoxDisplay::Unequip);
  Listen(smithyBtn->OnClick, [this] { SmithyScene::LoadScene(selItem_, SceneTable::From("ItemBoxScene")); });
}

void ItemBoxDisplay::Setup() { pvAudioPlayer::instance().Load(EQUIP_SOUND); }

void ItemBoxDisplay::RefreshAll() {
  ItemSlot::ShowEquipped(equipItemSlots);
  ShowTabs(categoryBtnImgs, selCategoryId_);
  const bool ownsAny = ShowBoughtItems(displayItemSlots, selCategoryId_, selItem_);
  noItemMsg->SetActive(!ownsAny);
  RefreshSelectedItem();
}

void ItemBoxDisplay::RefreshSelectedItem() {
  noSelectionRoot->SetActive(!selItem_);
  selectedItemViewRoot->SetActive(selItem_.has_value());
  // Everything below reads the item, so an empty selection stops here with only the placeholder
  // shown.
  if (!selItem_) return;

  const Item& item = *selItem_;
  selItemSlot->Show(item);
  selItemName->SetText(ItemText::Title(item, item.EnchantLevel()));
  selItemDesc->SetText(ItemText::AbilityAndGain(item.CurrAbilityDesc(), item));
  equipBtn->Owner().SetActive(!item.IsEquipped());
  cancelEquipBtn->Owner().SetActive(item.IsEquipped());
}

void ItemBoxDisplay::OnCategoryClick(int categoryId) {
  if (categoryId == selCategoryId_) return;
  selCategoryId_ = categoryId;
  // The selected item belongs to the category being left, so it cannot stay selected under the new
  // tab.
  selItem_.reset();
  RefreshAll();
}

void ItemBoxDisplay::OnTileClick(ItemSlot& slot) {
  selItem_ = slot.CurrItem();
  // An item brings its own category. An empty equip slot has none, so its slot number serves,
  // being the category it takes: a click on empty slot 2 opens tab 2 with nothing selected.
  selCategoryId_ = selItem_ ? selItem_->CategoryId() : slot.SlotId();
  RefreshAll();
}

void ItemBoxDisplay::OnEquipSlotClick(ItemSlot& slot) {
  // The flag dates from the last redraw. A click on a locked slot leaves the selection alone and
  // opens the dialog only if the slot before it is unlocked.
  if (slot.IsUnlocked()) return OnTileClick(slot);
  if (ItemSlotUnlockDialog::CheckPrevSlotUnlocked(slot.SlotId())) {
    ItemSlotUnlockDialog::Instance->Show(slot.SlotId(), nullptr);
  }
}

void ItemBoxDisplay::Equip() {
  if (!selItem_ || selItem_->IsEquipped()) return;
  pvAudioPlayer::instance().Play(EQUIP_SOUND);
  equipFxRoot->Show();
  equipFx_itemImg->SetSprite(ItemText::SpriteName(*selItem_));
  Invoke(EQUIP_FX_SECONDS, [this] { Hide_EquipFx(); });

  selItem_->SetIsEquipped(true);
  RefreshAll();
}

void ItemBoxDisplay::Unequip() {
  // Calling value() on an empty selection would throw. RefreshSelectedItem turns this button on
  // only for an item that is equipped.
  selItem_.value().SetIsEquipped(false);
  RefreshAll();
}

}  // namespace ovlet
