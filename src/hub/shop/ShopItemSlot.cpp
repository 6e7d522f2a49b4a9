/*
 * Fills one shop tile from an item and reports a press on it with that item's id, so Show must
 * have run before a press arrives.
 */
#include "hub/shop/ShopItemSlot.h"

#include "hub/items/ItemSlot.h"
#include "hub/items/ItemText.h"
#include "uikit/pvTransformHelper.h"

namespace ovlet {

void ShopItemSlot::OnEnable() {
  // The id is read at the press, so a tile that is shown again reports its newest item.
  if (slotBtn) Listen(slotBtn->OnButtonClick, [this] { OnClick(item_.value().ItemId()); });
}

void ShopItemSlot::Show(const Item& item) {
  constexpr float PICTURE_RATE = 0.75f;
  item_ = item;
  displayNo_ = item.CategoryOrderNo();
  itemImg->SetSprite(ItemText::SpriteName(item));
  pvTransformHelper::SetScaleByContainer(itemImg->Owner(), containerImg->Owner(), PICTURE_RATE);
  soldOutImg->Owner().SetActive(item.IsPaid());
  if (displayNoTxt) displayNoTxt->SetText(ItemText::Number(displayNo_));
  if (displayNoBack) displayNoBack->SetSprite(ItemSlot::TagSprite(item.CategoryId()));
}

}  // namespace ovlet
