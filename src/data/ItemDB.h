#pragma once

namespace ovlet {

/// The saved state of the items and the equip slots. Nothing is checked here; the screens do that.
struct ItemDB {
  static int ReadEnchantLevel(int itemId);
  static void WriteEnchantLevel(int itemId, int level);

  static bool ReadIsPaidItem(int itemId);
  static void WriteIsPaidItem(int itemId, bool isPaid);

  /// 1 for the first item obtained, 2 for the second; 0 for one that is not owned.
  static int Read_BuyOrder(int itemId);
  static void Write_BuyOrder(int itemId, int order);
  static int Get_NextBuyOrder();

  /// The item in a slot; 0 when the slot is empty.
  static int ReadItemId(int slotId);
  static void WriteItemId(int slotId, int itemId);

  static bool Read_IsUnlockedSlot(int slotId);
  static void WriteIsUnlockedSlot(int slotId, bool unlocked);
};

}  // namespace ovlet
