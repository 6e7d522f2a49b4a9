/*
 * Works out what to buy, unlock and wear, and what gold is free, afresh from the save at each
 * call. The shopping list drives it all: its first unpaid entry is the wish, the wish limits which
 * slots are worth opening, and the list read backwards gives the best item owned for a slot.
 */
#include "playtest/autoplay/Plans.h"

#include <ranges>

#include "data/IntConf.h"
#include "data/ItemDB.h"
#include "data/UserResourceDB.h"
#include "data/pvDB.h"
#include "hub/lab/MissileCompoundConfig.h"

namespace ovlet::autoplay::plans {
namespace {

/// In the order of buying; a later item is better than an earlier one of its slot. The first is a present.
constexpr std::array SHOPPING_LIST{ItemConf::ID_FlyingMissile, ItemConf::ID_FlyGold, ItemConf::ID_MissilePower,
                                   ItemConf::ID_BonusHit, ItemConf::ID_Rare};

int SlotPrice(int slotId) {
  constexpr std::array PRICES{IntConf::ID_SlotUnlockGem_1, IntConf::ID_SlotUnlockGem_2, IntConf::ID_SlotUnlockGem_3};
  // The lesson pays for the first slot.
  if (slotId == 1 && !pvDB::ReadBool("unlock_slot_tutorial_completed", false)) return 0;
  // Slots count from 1. One beyond the three prices makes at() throw.
  return IntConf::Value(PRICES.at(slotId - 1));
}

}  // namespace

std::optional<Item> Wish() {
  for (const auto row : SHOPPING_LIST) {
    if (const Item item = Item::GetItem(row); !item.IsPaid()) return item;
  }
  return std::nullopt;
}

std::optional<int> SlotToUnlock() {
  const auto wish = Wish();
  // Goes up to the wish's slot, or to the last one when nothing is left to wish for. The first
  // locked slot decides: with a wish in slot 3 and slot 2 locked, the answer is 2 or, if the gems
  // are short, none.
  for (int slotId = 1; slotId <= (wish ? wish->CategoryId() : IntConf::Value(IntConf::ID_MaxSlot)); ++slotId) {
    if (ItemDB::Read_IsUnlockedSlot(slotId)) continue;
    return UserResourceDB::GemCount() >= SlotPrice(slotId) ? std::optional(slotId) : std::nullopt;
  }
  return std::nullopt;
}

std::optional<Item> Favourite(int slotId) {
  if (!ItemDB::Read_IsUnlockedSlot(slotId)) return std::nullopt;
  for (const auto row : SHOPPING_LIST | std::views::reverse) {
    if (const Item item = Item::GetItem(row); item.CategoryId() == slotId && item.IsPaid()) return item;
  }
  return std::nullopt;
}

int SpareGold() {
  const auto wish = Wish();
  // Gold is held for the wish only once its gems are there, since it could not be bought before.
  // With 1000 gold, a wish at 600 and a compound at 300, 100 is spare with the gems and 700
  // without. The result may be negative.
  const int forWish = wish && UserResourceDB::GemCount() >= wish->PriceGem() ? wish->PriceGold() : 0;
  return UserResourceDB::GoldCount() - forWish - MissileCompoundConfig::COST_GOLD_COUNT;
}

}  // namespace ovlet::autoplay::plans
