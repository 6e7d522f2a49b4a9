/*
 * Builds item lists and slot lookups afresh at each call. The category lists share one ascending
 * sort and differ only in the key, while the slot functions go from a slot's saved id to the
 * catalogue's item.
 */
#include "data/ItemHelper.h"

#include <algorithm>
#include <utility>

#include "data/IntConf.h"
#include "data/ItemDB.h"
#include "engine/Log.h"
#include "text/Format.h"

namespace ovlet {
namespace {

std::vector<Item> SortedBy(int categoryId, auto key) {
  std::vector<Item> items = Item::GetItems(categoryId);
  std::ranges::stable_sort(items, {}, key);
  return items;
}

}  // namespace

std::vector<Item> ItemHelper::Get_BuyOrder_SortedItems(int categoryId) { return SortedBy(categoryId, &Item::BuyOrder); }

std::vector<Item> ItemHelper::Get_ConfOrderNo_SortedItems(int categoryId) {
  return SortedBy(categoryId, &Item::CategoryOrderNo);
}

std::vector<Item> ItemHelper::GetPriceSortedItems(int categoryId) {
  // Negating turns the ascending sort into dearest first. Gems are compared before gold, so gold
  // decides only between equal gem prices.
  return SortedBy(categoryId, [](const Item& item) { return std::pair(-item.PriceGem(), -item.PriceGold()); });
}

std::vector<Item> ItemHelper::GetEquippedItems() {
  std::vector<Item> items;
  // Slot ids run from 1 up to and including the configured maximum.
  for (int slotId = 1; slotId <= IntConf::Value(IntConf::ID_MaxSlot); ++slotId) {
    if (const auto item = GetItemInSlot(slotId)) items.push_back(*item);
  }
  return items;
}

std::optional<Item> ItemHelper::GetItemInSlot(int slotId) {
  const int itemId = ItemDB::ReadItemId(slotId);
  // An empty slot leaves here, before the lookup, so that it is not logged as an unknown item.
  if (itemId <= 0) return std::nullopt;
  const auto item = Item::GetItem(itemId);
  if (!item) Log::Error(Format("#Item# slot {0} holds the unknown item {1}", slotId, itemId));
  return item;
}

float ItemHelper::EquippedAbility(ItemConf::rowIds rowId) {
  const Item item = Item::GetItem(rowId);
  if (!item.IsEquipped()) return 0;
  // With a base of 10, 2 per enchant and 5 levels, best is 20, so a claimed 50 comes back as 20.
  // The clamp requires best to be no lower than the base.
  const float best = item.BaseAbility() + item.EnchantAbility() * static_cast<float>(item.MaxEnchantLevel());
  return std::clamp(item.CurrAbility(), item.BaseAbility(), best);
}

}  // namespace ovlet
