/*
 * Sells one equip slot at a time. Show records the slot and the callback, and OnYes later charges
 * for that slot, so Show has to come first. OnYes runs its checks, pays, stores the unlock and
 * only then refreshes what is on screen. The base window closes after OnYes even when a check has
 * failed.
 */
#include "hub/item_box/ItemSlotUnlockDialog.h"

#include "data/IntConf.h"
#include "data/ItemDB.h"
#include "hub/item_box/ItemBoxDisplay.h"
#include "hub/items/ItemText.h"
#include "hub/items/Price.h"
#include "text/pvLang.h"
#include "uikit/TopGIB.h"
#include "uikit/pvAudioPlayer.h"
#include "uikit/pvToast.h"

namespace ovlet {

bool ItemSlotUnlockDialog::CheckPrevSlotUnlocked(int slotId) {
  // Slot 1 has none before it and passes at once. For slot 3 the stored state of slot 2 decides,
  // and the toast names the type of slot 2.
  if (slotId < 2 || ItemDB::Read_IsUnlockedSlot(slotId - 1)) return true;
  pvToast::ShowMessage(pvLang::Format("PLEASE_UNLOCK_PREV_ITEM_SLOT_MSG", ItemText::TypeName(slotId - 1)));
  return false;
}

void ItemSlotUnlockDialog::Setup() {
  pvAudioPlayer::instance().Load(PAY_SOUND);
  root->Hide();
}

int ItemSlotUnlockDialog::GetUnlockCost() const {
  constexpr int NOT_FOR_SALE = 9999;
  if (currSlotId_ == 1) return IntConf::Value(IntConf::ID_SlotUnlockGem_1);
  if (currSlotId_ == 2) return IntConf::Value(IntConf::ID_SlotUnlockGem_2);
  if (currSlotId_ == 3) return IntConf::Value(IntConf::ID_SlotUnlockGem_3);
  return NOT_FOR_SALE;
}

void ItemSlotUnlockDialog::Show(int slotId, Callback onUnlockSuccess) {
  // Set before the texts are built, because GetUnlockCost reads it.
  currSlotId_ = slotId;
  OnUnlockSuccess = std::move(onUnlockSuccess);
  Open();
  const std::string& typeName = ItemText::TypeName(slotId);
  itemTypeRibbonTxt->SetText(typeName);
  msgTxt->SetText(pvLang::Format("SLOT_UNLOCK_MSG", typeName));
  priceGem->SetText(pvLang::Format("SLOT_UNLOCK_PRICE_MSG", GetUnlockCost()));
}

void ItemSlotUnlockDialog::OnYes() {
  const Price price{.gems = GetUnlockCost()};
  // Both checks come before Pay, so a refusal costs nothing and leaves the slot locked. The
  // affordability check is skipped when the slot order already fails.
  if (!CheckPrevSlotUnlocked(currSlotId_) || !price.CheckAffordable()) return;

  price.Pay();
  ItemDB::WriteIsUnlockedSlot(currSlotId_, true);
  pvAudioPlayer::instance().Play(PAY_SOUND);
  pvToast::ShowMessage(pvLang::Get("SLOT_UNLOCK_THANKS_MSG"));
  TopGIB::Instance->Refresh();
  // The dialog also works where there is no item box. Where there is one, its slots have to be
  // reloaded to lose the lock.
  if (ItemBoxDisplay::Instance) ItemBoxDisplay::Instance->RefreshAll();
  OnUnlockSuccess();
}

}  // namespace ovlet
