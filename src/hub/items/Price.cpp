/*
 * Tests a price against the player's balances and deducts it, in two separate steps, so the check
 * has to come before the payment.
 */
#include "hub/items/Price.h"

#include "data/UserResourceDB.h"
#include "text/pvLang.h"
#include "uikit/pvToast.h"

namespace ovlet {
namespace {

bool Refuse(std::string_view messageKey) {
  pvToast::ShowMessage(pvLang::Get(messageKey));
  return false;
}

// Saturates because a plain minus overflows on the lowest int.
int Negated(int amount) { return SaturatingMultiply(amount, -1); }

}  // namespace

// Gems come before stones and stones before gold; a balance equal to the price is enough.
bool Price::CheckAffordable() const {
  if (UserResourceDB::GemCount() < gems) return Refuse("NOT_ENOUGH_GEM_MSG");
  if (stones && UserResourceDB::StoneCount() < *stones) return Refuse("NOT_ENOUGH_ENCHANT_STONE_MSG");
  if (UserResourceDB::GoldCount() < gold) return Refuse("NOT_ENOUGH_GOLD_MSG");
  return true;
}

void Price::Pay() const {
  UserResourceDB::AddGemCount(Negated(gems));
  if (stones) UserResourceDB::AddStoneCount(Negated(*stones));
  if (gold != 0) UserResourceDB::AddGoldCount(Negated(gold));
}

}  // namespace ovlet
