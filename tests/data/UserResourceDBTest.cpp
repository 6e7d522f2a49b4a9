/*
 * Checks that eight resource counters keep their preference keys, stop at INT_MAX and treat a debt
 * in one of two ways.
 */
#include <climits>

#include "data/OvletDB.h"
#include "data/UserResourceDB.h"
#include "support/EngineTest.h"

namespace ovlet {
namespace {

using UserResourceDBTest = EngineTest;

TEST_F(UserResourceDBTest, CountersKeepTheirKeysAndStopAtTheLimit) {
  struct Case {
    const char* key;
    void (*add)(int);
    int afterDebt;
  };
  const Case cases[] = {
      {"gold", UserResourceDB::AddGoldCount, 30},
      {"gem", UserResourceDB::AddGemCount, 30},
      {"enchant_stone_count", UserResourceDB::AddStoneCount, 10},
      {"evo_potion_count", UserResourceDB::AddEvoFruitCount, 10},
      {"digest_potion_count", UserResourceDB::AddDigestPotionCount, 10},
      {"missile_count", UserResourceDB::AddMissileCount, 10},
      {"nucleus_count", UserResourceDB::AddNucleusCount, 10},
      {"egg_break_count", OvletDB::AddEggBreakCount, 10},
  };
  for (const auto& [key, add, afterDebt] : cases) {
    // From nothing, -20 is stored as it is. Adding 30 then gives 10 for most counters, but 30 for
    // gold and gem, where a debt counts as zero.
    add(-20);
    EXPECT_EQ(pvDB::ReadInt(key, 0), -20) << key;
    add(30);
    EXPECT_EQ(pvDB::ReadInt(key, 0), afterDebt) << key;
    // The balance is 10 or 30 here, so a plain sum would overflow.
    add(INT_MAX);
    EXPECT_EQ(pvDB::ReadInt(key, 0), INT_MAX) << key;
  }
}

}  // namespace
}  // namespace ovlet
