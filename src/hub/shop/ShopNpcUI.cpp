/*
 * Fills the shop-keeper's panel, either with a line of speech or with an item and what can be done
 * about it. Describe chooses between buying, already paid and locked, and the press handlers then
 * open the matching dialog.
 */
#include "hub/shop/ShopNpcUI.h"

#include "data/ItemDB.h"
#include "hub/item_box/ItemBoxScene.h"
#include "hub/items/ItemText.h"
#include "hub/items/Price.h"
#include "hub/shop/ShopDialogs.h"
#include "text/pvLang.h"
#include "uikit/pvAudioPlayer.h"
#include "uikit/pvDialog.h"

namespace ovlet {

void ShopNpcUI::OnEnable() {
  Listen(buyBtn->OnButtonClick, &ShopNpcUI::OnBuyClick);
  Listen(unlockBtn->OnButtonClick, &ShopNpcUI::OnUnlockClick);
}

void ShopNpcUI::Setup() {
  pvAudioPlayer::instance().Load(PAY_SOUND);
  pvAudioPlayer::instance().Load(EQUIP_SOUND);
}

void ShopNpcUI::Say(std::string_view key) {
  ShowView(greetMentRoot);
  greetTypewriter->msgTxt->SetText(pvLang::Get(key));
}

void ShopNpcUI::Describe(const Item& item) {
  shopItemSlot->Show(item);
  itemName->SetText(item.ItemName());
  priceGem->SetText(ToText(item.PriceGem()));
  priceGold->SetText(Grouped(item.PriceGold()));
  itemDescTypewriter->msgTxt->SetText(ItemText::AbilityAndGain(item.BaseAbilityDesc(), item));
  detailDesc->SetText(item.DetailDesc());

  // The lock belongs to the category and comes first: a paid item in a locked category shows the
  // unlock button, not the paid message.
  const bool unlocked = ItemDB::Read_IsUnlockedSlot(item.CategoryId());
  buyBtn->Owner().SetActive(unlocked && !item.IsPaid());
  paidMsg->SetActive(unlocked && item.IsPaid());
  unlockBtn->Owner().SetActive(!unlocked);
  if (!unlocked) {
    unlockBtn->buttonName->SetText(pvLang::Format("LOCKED_SLOT_MSG", ItemText::TypeName(item.CategoryId())));
  }
}

void ShopNpcUI::OnBuyClick() {
  // ShopBuyDialog does not check the price, so it must be done here. value() throws when no item
  // is current, so the dereference is reached only with one.
  if (Price::ToBuy(currItem.value()).CheckAffordable()) ShopBuyDialog::Instance->Show(*currItem);
}

void ShopNpcUI::OnUnlockClick() {
  pvDialog::ShowYesNo(pvLang::Get("UNLOCK"), pvLang::Get("GO_TO_ITEM_SCENE_TO_UNLOCK_SLOT_MSG"),
                      [] { ItemBoxScene::LoadScene(SceneTable::From("ShopScene")); });
}

}  // namespace ovlet
