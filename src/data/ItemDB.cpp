/*
 * Turns each saved fact about an item or an equip slot into one pvDB entry whose key is built from
 * the id. No copy is held here, so every call goes to pvDB, and an entry that was never written
 * reads as 0 or false.
 */
#include "data/ItemDB.h"

#include <algorithm>

#include "data/ItemConf.h"
#include "data/Numbers.h"
#include "data/pvDB.h"
#include "text/Format.h"

namespace ovlet {
namespace {

// The id sits inside the key, so item 9 uses item_9_enchant_level. Changing a pattern cuts players
// off from what was saved under the old one.
std::string EnchantLevelKey(int itemId) { return Format("item_{0}_enchant_level", itemId); }
std::string PaidKey(int itemId) { return Format("is_item_{0}_paid", itemId); }
std::string BuyOrderKey(int itemId) { return Format("item_{0}_buy_order", itemId); }
std::string SlotItemKey(int slotId) { return Format("item_slot_{0}_item_id", slotId); }
std::string SlotUnlockedKey(int slotId) { return Format("item_slot_{0}_unlocked", slotId); }

}  // namespace

int ItemDB::ReadEnchantLevel(int itemId) { return pvDB::ReadInt(EnchantLevelKey(itemId), 0); }

void ItemDB::WriteEnchantLevel(int itemId, int level) { pvDB::Write(EnchantLevelKey(itemId), level); }

bool ItemDB::ReadIsPaidItem(int itemId) { return pvDB::ReadBool(PaidKey(itemId), false); }

void ItemDB::WriteIsPaidItem(int itemId, bool isPaid) { pvDB::Write(PaidKey(itemId), isPaid); }

int ItemDB::Read_BuyOrder(int itemId) { return pvDB::ReadInt(BuyOrderKey(itemId), 0); }

void ItemDB::Write_BuyOrder(int itemId, int order) { pvDB::Write(BuyOrderKey(itemId), order); }

int ItemDB::Get_NextBuyOrder() {
  int latest = 0;
  // The whole catalogue is scanned instead of keeping a counter: saved orders 1, 2 and 5 give 6,
  // and 1 comes out when nothing is owned. The number is not reserved, so write it before asking
  // for another.
  for (const ItemConfRow& row : ItemConf::Instance().Rows) latest = std::max(latest, Read_BuyOrder(row.Id));
  return SaturatingAdd(latest, 1);
}

int ItemDB::ReadItemId(int slotId) { return pvDB::ReadInt(SlotItemKey(slotId), 0); }

void ItemDB::WriteItemId(int slotId, int itemId) { pvDB::Write(SlotItemKey(slotId), itemId); }

bool ItemDB::Read_IsUnlockedSlot(int slotId) { return pvDB::ReadBool(SlotUnlockedKey(slotId), false); }

void ItemDB::WriteIsUnlockedSlot(int slotId, bool unlocked) { pvDB::Write(SlotUnlockedKey(slotId), unlocked); }

}  // namespace ovlet
