/*
 * Checks the save migrations by filling the preferences, migrating, and comparing everything saved
 * with a full expected set. ExpectChanges builds that set from the changes, the done flags and the
 * old keys, which must survive.
 */
#include "data/DBMigration.h"
#include "data/pvDB.h"
#include "support/EngineTest.h"

namespace ovlet {
namespace {

using testing::ElementsAre;
using Save = StringMap<PreferenceValue>;

class DBMigrationTest : public EngineTest {
 protected:
  /// Migrates `before` twice, and expects the three flags and `changes` but nothing else.
  void ExpectChanges(const Save& before, Save changes) {
    for (const auto& [key, value] : before) game.preferences.Set(key, value);
    changes.insert({{"is_unlock_slot_migration_done", 1},
                    {"is_option_coupon_migration_done", 1},
                    {"is_v503_item_category_migration_done", 1}});
    // insert keeps a key that is already there, so a value in changes wins over the one in before:
    // gem is expected as 7 although before has -3.
    changes.insert(before.begin(), before.end());
    // The second run finds the flags set and must leave the save as it is.
    for (int run = 0; run < 2; ++run) {
      DBMigration::Migrate();
      EXPECT_EQ(storage.saved, changes);
    }
  }
};

TEST_F(DBMigrationTest, ANewPlayerGetsNothingEvenAfterCatchingAMonster) {
  ExpectChanges({}, {{"gem", 0}});
  // The first run has set the flags, so a monster caught later does not make the player count as
  // an old one.
  pvDB::Write("monster_capture_count_1", 1);
  DBMigration::Migrate();
  EXPECT_FALSE(pvDB::ReadBool("item_slot_1_unlocked", false));
}

TEST_F(DBMigrationTest, AnOldPlayerGetsTheSlotsAndAGemForEachCoupon) {
  // A balance below zero counts as zero: 7 coupons on -3 gems give 7, not 4.
  ExpectChanges({{"monster_capture_count_1", 1}, {"change_option_coupon_count", 7}, {"gem", -3}},
                {{"gem", 7}, {"item_slot_1_unlocked", 1}, {"item_slot_2_unlocked", 1}, {"item_slot_3_unlocked", 1}});
}

TEST_F(DBMigrationTest, EquipmentKeepsTheHigherEnchantAndAnUnknownPieceIsSkipped) {
  // Piece 2 offers item 4 level 7, but the saved 9 stays; piece 3 gives item 5 its 7.
  ExpectChanges({{"user_equip_1_opt_id", 99},
                 {"user_equip_2_opt_id", 4},
                 {"user_equip_2_enchant_level", 7},
                 {"item_4_enchant_level", 9},
                 {"user_equip_3_opt_id", 5},
                 {"user_equip_3_enchant_level", 7}},
                {{"is_item_4_paid", 1}, {"is_item_5_paid", 1}, {"item_5_enchant_level", 7}, {"gem", 0}});
  EXPECT_THAT(log.errors, testing::Contains(testing::HasSubstr("99")));
}

TEST_F(DBMigrationTest, TheBadgeLeavesTheGloveSlotBeforeTheGloveArrives) {
  ExpectChanges({{"item_slot_1_item_id", 6}, {"item_slot_2_item_id", 12}}, {{"item_slot_1_item_id", 0},
                                                                            {"item_slot_2_item_id", 6},
                                                                            {"item_slot_3_item_id", 12},
                                                                            {"item_slot_2_unlocked", 1},
                                                                            {"item_slot_3_unlocked", 1},
                                                                            {"gem", 0}});
  // Item 6 moves into slot 2, where item 12 stood, so 12 has to move on to slot 3 first.
  EXPECT_THAT(log.infos, ElementsAre("#Migration# MigrateOptionCoupon: optCoupon=0", "#Migration# item12 migration ok.",
                                     "#Migration# item6 migration ok."));
}

}  // namespace
}  // namespace ovlet
