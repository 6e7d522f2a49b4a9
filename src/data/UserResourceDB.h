/*
 * Names the saved counters of what the player owns and forwards every read, set and add to a
 * `SavedCounter`, which works through `pvDB`. No count is held in memory here, so each getter
 * reflects the latest write.
 */
#pragma once

#include "data/SavedCounter.h"

namespace ovlet {

/// What the player owns. To pay or to charge, use `Add...`: `AddGoldCount(-price)`. No change is
/// announced, so the screen that makes one refreshes the top bar itself.
class UserResourceDB {
 public:
  static int GoldCount() { return GOLD.Read(); }
  static void SetGoldCount(int count) { GOLD.Write(count); }
  // The balance is not checked: charging 50 from 30 stores -20, which then reads as 0. The next
  // addition starts from that 0, so adding 20 gives 20. Callers must compare price and balance
  // first.
  static void AddGoldCount(int amount) { GOLD.Add(amount); }

  static int GemCount() { return GEM.Read(); }
  static void SetGemCount(int count) { GEM.Write(count); }
  static void AddGemCount(int amount) { GEM.Add(amount); }

  static int StoneCount() { return STONE.Read(); }
  static void SetStoneCount(int count) { STONE.Write(count); }
  static void AddStoneCount(int amount) { STONE.Add(amount); }

  static int EvoFruitCount() { return EVO_FRUIT.Read(); }
  static void SetEvoFruitCount(int count) { EVO_FRUIT.Write(count); }
  static void AddEvoFruitCount(int amount) { EVO_FRUIT.Add(amount); }

  static int DigestPotionCount() { return DIGEST_POTION.Read(); }
  static void SetDigestPotionCount(int count) { DIGEST_POTION.Write(count); }
  static void AddDigestPotionCount(int amount) { DIGEST_POTION.Add(amount); }

  static int MissileCount() { return MISSILE.Read(); }
  static void SetMissileCount(int count) { MISSILE.Write(count); }
  static void AddMissileCount(int amount) { MISSILE.Add(amount); }

  static int NucleusCount() { return NUCLEUS.Read(); }
  static void SetNucleusCount(int count) { NUCLEUS.Write(count); }
  static void AddNucleusCount(int amount) { NUCLEUS.Add(amount); }

  /// Found only in old saves; `DBMigration` turns them into gems.
  static int option_change_coupon_() { return COUPON.Read(); }
  static void Set_option_change_coupon_(int count) { COUPON.Write(count); }

 private:
  // The keys are the names in existing saves; with a changed key, the old count is no longer found
  // and reads as 0.
  static constexpr SavedCounter GOLD{.key = "gold", .neverReadsNegative = true};
  static constexpr SavedCounter GEM{.key = "gem", .neverReadsNegative = true};
  // Without the flag a negative count is returned as stored, and a later addition starts from it.
  static constexpr SavedCounter STONE{.key = "enchant_stone_count"};
  static constexpr SavedCounter EVO_FRUIT{.key = "evo_potion_count"};
  static constexpr SavedCounter DIGEST_POTION{.key = "digest_potion_count"};
  static constexpr SavedCounter MISSILE{.key = "missile_count"};
  static constexpr SavedCounter NUCLEUS{.key = "nucleus_count"};
  static constexpr SavedCounter COUPON{.key = "change_option_coupon_count"};
};

}  // namespace ovlet
