/*
 * Asks about a purchase, carries it out on yes, and then thanks the player. The first dialog keeps
 * the item from `Show` until the answer, and its `OnYes` opens the second with the same item.
 */
#include "hub/shop/ShopDialogs.h"

#include "data/ItemDB.h"
#include "hub/items/ItemText.h"
#include "hub/items/Price.h"
#include "hub/shop/ShopItemsDisplay.h"
#include "hub/shop/ShopNpcUI.h"
#include "text/pvLang.h"
#include "uikit/TopGIB.h"
#include "uikit/pvAudioPlayer.h"

namespace ovlet {

void ShopBuyDialog::Setup() {
  pvAudioPlayer::instance().Load(PAY_SOUND);
  root->Hide();
}

void ShopBuyDialog::Show(const Item& item) {
  currItem_ = item;
  Open();
  itemImg->SetSprite(ItemText::SpriteName(item));
  msgTxt->SetText(Format("[{0}] {1}", item.ItemName(), pvLang::Get("DO_YOU_WANT_TO_BUY_MSG")));
  priceGem->SetText(ToText(item.PriceGem()));
  priceGold->SetText(Grouped(item.PriceGold()));
}

void ShopBuyDialog::OnYes() {
  // Throws if no item was ever shown.
  const Item item = currItem_.value();
  // `Pay` does not check, so the price must be known to be affordable by now.
  Price::ToBuy(item).Pay();
  item.SetIsPaid(true);
  // The item's state is complete before the shop's display is refreshed below.
  item.SetBuyOrder(ItemDB::Get_NextBuyOrder());

  pvAudioPlayer::instance().Play(PAY_SOUND);
  ShopThanksDialog::Instance->Show(item);
  TopGIB::Instance->Refresh();
  ShopItemsDisplay::Instance->Refresh();
  ShopNpcUI::Instance->ShowThanks();
}

void ShopThanksDialog::Setup() {
  pvAudioPlayer::instance().Load(EQUIP_SOUND);
  root->Hide();
}

void ShopThanksDialog::Show(const Item& item) {
  currItem_ = item;
  Open();
  itemImg->SetSprite(ItemText::SpriteName(item));
  itemName->SetText(item.ItemName());
}

}  // namespace ovlet
