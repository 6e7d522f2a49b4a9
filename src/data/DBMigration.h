#pragma once

namespace ovlet {

/// Brings a save of an earlier build up to date. Every step may be run again without harm, and none
/// deletes an old key. The game does not run it by itself.
struct DBMigration {
  /// The four steps, in the order below.
  static void Migrate();

  /// What was once equipment becomes bought items, which keep their enchants.
  static void MigrateEquipmentToItem();
  /// Players from before slots had to be unlocked get them all.
  static void UnlockSlotToOldUser();
  /// One gem for each coupon.
  static void MigrateOptionCoupon();
  /// Moves the items whose category changed to the slot of their new one.
  static void v503_MigrateItemCategory();
};

}  // namespace ovlet
