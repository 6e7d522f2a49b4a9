/*
 * Shows an item as it stands and, below the top level, the price of the next one. The enchant
 * button leads to the dialog only when the player can pay.
 */
#include "hub/smithy/SmithyNpcUI.h"

#include "hub/items/ItemText.h"
#include "hub/items/Price.h"
#include "hub/smithy/EnchantDialog.h"
#include "text/Format.h"

namespace ovlet {

void SmithyNpcUI::OnCreate() {
  Instance = this;
  itemInfoRoot->Hide();
  noItemRoot->Hide();
}

void SmithyNpcUI::Describe(const Item& item) {
  const bool atMax = item.IsMaxEnchanted();
  const std::string ability = item.CurrAbilityDesc();
  itemImg->SetSprite(ItemText::SpriteName(item));
  itemLevel->SetText(ItemText::Level(item.EnchantLevel()));
  itemName->SetText(ItemText::Title(item, item.EnchantLevel()));
  currAbility->SetText(atMax ? ItemText::Ability(ability) : ItemText::AbilityAndGain(ability, item));

  costRoot->SetActive(!atMax);
  // Hiding the button is what keeps a finished item from being enchanted again: neither
  // OnEnchantClick nor EnchantController compares the level.
  enchantBtn->Owner().SetActive(!atMax);
  maxEnchantedMsg->SetActive(atMax);
  if (atMax) return;
  costGem->SetText(ToText(item.EnchantCostGem()));
  costStone->SetText(ToText(item.EnchantCostStone()));
  costGold->SetText(Grouped(item.EnchantCostGold()) + "G");
}

void SmithyNpcUI::OnEnchantClick() {
  // Meets the dialog's condition that the price has been checked.
  if (Price::ToEnchant(currItem.value()).CheckAffordable()) EnchantDialog::Instance->Show(*currItem);
}

}  // namespace ovlet
