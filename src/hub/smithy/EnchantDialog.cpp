/*
 * Previews an item one level up and, on yes, hands that item to EnchantController. Show must come
 * first, since OnYes throws without a stored item.
 */
#include "hub/smithy/EnchantDialog.h"

#include "hub/items/ItemText.h"
#include "hub/smithy/EnchantController.h"
#include "text/Format.h"

namespace ovlet {

void EnchantDialog::OnCreate() {
  Instance = this;
  root->Hide();
}

void EnchantDialog::Show(const Item& item) {
  currItem_ = item;
  Open();
  // For display only: an item at level 3 is titled as level 4, while it stays at 3 itself.
  const int nextLevel = item.EnchantLevel() + 1;
  itemName->SetText(ItemText::Title(item, nextLevel));
  itemImg->SetSprite(ItemText::SpriteName(item));
  itemLevel->SetText(ItemText::Level(nextLevel));
  itemInfo->SetText(ItemText::Ability(item.NextAbilityDesc()));
  costGem->SetText(ToText(item.EnchantCostGem()));
  costStone->SetText(ToText(item.EnchantCostStone()));
  costGold->SetText(Grouped(item.EnchantCostGold()));
}

void EnchantDialog::OnYes() { EnchantController::Instance->Enchant(currItem_.value()); }

}  // namespace ovlet
