/*
 * Rewrites what an older save holds so that the present item code can use it. The steps pass
 * nothing to each other directly; they meet only in the save, so each sees what the ones before it
 * stored. Three steps raise their own flag before working, while the equipment step has no flag
 * and relies on writes that come out the same when repeated.
 */
#include "data/DBMigration.h"

#include <algorithm>

#include "data/IntConf.h"
#include "data/Item.h"
#include "data/ItemDB.h"
#include "data/MonHelper.h"
#include "data/UserResourceDB.h"
#include "data/pvDB.h"
#include "engine/Log.h"
#include "text/Format.h"

namespace ovlet {
namespace {

constexpr int OLD_EQUIPMENT_SLOTS = 3;
// An item's category number is also its slot number, so these match the 1 and 2 in
// ItemCategoryConf.
constexpr int DOLL_SLOT = 1;
constexpr int GLOVE_SLOT = 2;

/// True once in the life of a save. The flag is set first, so an interrupted step never pays twice.
bool IsFirstRun(std::string_view flag) {
  if (pvDB::ReadBool(flag, false)) return false;
  pvDB::Write(flag, true);
  return true;
}

// Leaves the slot alone unless it holds a listed item. With id 3 (ID_GoldBox, category 3) in slot
// 2, slot 2 becomes 0, then slot 3 takes id 3, replacing what it held, and is unlocked.
void MoveToOwnSlot(int oldSlotId, std::initializer_list<ItemConf::rowIds> movedItems) {
  const auto item = Item::GetItem(ItemDB::ReadItemId(oldSlotId));
  if (!item || std::ranges::none_of(movedItems, [&](ItemConf::rowIds id) { return item->Is(id); })) return;
  ItemDB::WriteItemId(oldSlotId, 0);
  item->SetIsEquipped(true);
  ItemDB::WriteIsUnlockedSlot(item->CategoryId(), true);
  Log::Info(Format("#Migration# item{0} migration ok.", item->ItemId()));
}

}  // namespace

void DBMigration::Migrate() {
  MigrateEquipmentToItem();
  UnlockSlotToOldUser();
  MigrateOptionCoupon();
  v503_MigrateItemCategory();
}

void DBMigration::MigrateEquipmentToItem() {
  for (int slot = 1; slot <= OLD_EQUIPMENT_SLOTS; ++slot) {
    const int itemId = pvDB::ReadInt(Format("user_equip_{0}_opt_id", slot), 0);
    if (itemId == 0) continue;
    const auto item = Item::GetItem(itemId);
    if (!item) {
      Log::Error(Format("#Migration# equipment {0} is the unknown item {1}", slot, itemId));
      continue;
    }
    item->SetIsPaid(true);
    const int level = pvDB::ReadInt(Format("user_equip_{0}_enchant_level", slot), 0);
    // Only ever raises the level: an old 3 lifts an item at 1 but leaves one at 5, so a repeated
    // run keeps later enchants.
    if (item->EnchantLevel() < level) item->SetEnchantLevel(level);
  }
}

void DBMigration::UnlockSlotToOldUser() {
  // The flag is raised even for a player with no captures, so one who starts after this step has
  // run never gets the slots free.
  if (!IsFirstRun("is_unlock_slot_migration_done") || MonHelper::CalcCaptured_Norm_MonCount() <= 0) return;
  for (int slotId = 1; slotId <= IntConf::Value(IntConf::ID_MaxSlot); ++slotId)
    ItemDB::WriteIsUnlockedSlot(slotId, true);
}

void DBMigration::MigrateOptionCoupon() {
  if (!IsFirstRun("is_option_coupon_migration_done")) return;
  const int coupons = UserResourceDB::option_change_coupon_();
  Log::Info(Format("#Migration# MigrateOptionCoupon: optCoupon={0}", coupons));
  UserResourceDB::AddGemCount(coupons);
}

void DBMigration::v503_MigrateItemCategory() {
  if (!IsFirstRun("is_v503_item_category_migration_done")) return;
  // The badges leave the glove slot before the glove enters it.
  MoveToOwnSlot(GLOVE_SLOT,
                {ItemConf::ID_GoldBox, ItemConf::ID_EnchantStone, ItemConf::ID_EvoFruit, ItemConf::ID_DigestPotion});
  // In the other order, a glove from slot 1 would overwrite the badge in slot 2 before it could
  // move to slot 3.
  MoveToOwnSlot(DOLL_SLOT, {ItemConf::ID_MissilePower});
}

}  // namespace ovlet
