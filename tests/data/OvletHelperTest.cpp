/*
 * Checks the player's touch, bonus hit and missile power against monsters and gloves written to
 * the save, from an empty collection up to damaged levels that would overflow an int.
 */
#include <climits>
#include <string>

#include "data/Item.h"
#include "data/MonsterDB.h"
#include "data/OvletHelper.h"
#include "data/pvDB.h"
#include "support/EngineTest.h"

namespace ovlet {
namespace {

using OvletHelperTest = EngineTest;

void Wear(ItemConf::rowIds glove, int level) {
  Item::GetItem(glove).SetIsEquipped(true);
  Item::GetItem(glove).SetEnchantLevel(level);
}

TEST_F(OvletHelperTest, TouchPowerGrowsWithTheCollection) {
  EXPECT_EQ(OvletHelper::CalcTouchPower(), 1);
  // The base of 1, plus 2 each for monster 60 and its evolved form, makes 5.
  MonsterDB::Write_CaptureCount(60, 3);
  MonsterDB::Write_CaptureCount(1060, 1);
  EXPECT_EQ(OvletHelper::CalcTouchPower(), 5) << "copies add nothing";

  Wear(ItemConf::ID_EvoPower, 0);
  EXPECT_EQ(OvletHelper::CalcTouchPower(), 6);
  // The glove adds half the evolved power: 2 gave 1, and 3 now gives 1.5, so the total rises only
  // by the 1 of monster 1001 itself.
  MonsterDB::Write_CaptureCount(1001, 1);
  EXPECT_EQ(OvletHelper::CalcTouchPower(), 7) << "the glove's 1.5 counts as 1";

  // Monster 60 goes from 2 to 2 + 10 / 5 = 4, while monster 2 was not caught.
  for (const int id : {60, 1060, 2}) MonsterDB::Write_Level(id, 10);
  EXPECT_EQ(OvletHelper::CalcTouchPower(), 9) << "only the level of a captured normal form counts";
}

TEST_F(OvletHelperTest, BonusHitsNeedTheirGlove) {
  Wear(ItemConf::ID_BonusGold, 10);
  EXPECT_EQ(OvletHelper::CalcBonusHitPower(1000), 0);
  EXPECT_EQ(OvletHelper::CalcBonusHitInvoke(), 0);

  struct Case {
    int level, eggHp, power;
    float chance;
  };
  // Power is 1% + 0.1% a level of the egg's HP, and the chance 1 + 0.5 a level: at level 3, 1.3%
  // of 1000 is 13 and the chance is 2.5.
  for (const Case c : {Case{0, 1000, 10, 1}, {3, 1000, 13, 2.5f}, {8, 5000, 90, 5}, {10, 200000, 4000, 6}}) {
    Wear(ItemConf::ID_BonusHit, c.level);
    EXPECT_EQ(OvletHelper::CalcBonusHitPower(c.eggHp), c.power);
    EXPECT_EQ(OvletHelper::CalcBonusHitInvoke(), c.chance);
  }
}

TEST_F(OvletHelperTest, MissilesRoundHalvesToEven) {
  EXPECT_EQ(OvletHelper::CalcMissilePower(200000), 2000);
  EXPECT_EQ(OvletHelper::CalcNucleusPower(200000), 20000);

  struct Case {
    int level, missile, nucleus;
  };
  // The missile's share is 1.5% + 0.05% a level, and the nucleus has ten times that. Level 1 gives
  // 15.5, which rounds to 16; level 3 gives 16.5, which also rounds to 16.
  for (const Case c : {Case{0, 15, 150}, {1, 16, 155}, {3, 16, 165}, {5, 18, 175}, {7, 18, 185}, {10, 20, 200}}) {
    Wear(ItemConf::ID_MissilePower, c.level);
    EXPECT_EQ(OvletHelper::CalcMissilePower(1000), c.missile) << c.level;
    EXPECT_EQ(OvletHelper::CalcNucleusPower(1000), c.nucleus) << c.level;
  }
}

TEST_F(OvletHelperTest, AnAbsurdSaveNeitherWrapsAPowerNorMakesTouchesHarmless) {
  for (int id = 1; id <= 80; ++id) {
    MonsterDB::Write_CaptureCount(id, 1);
    pvDB::Write("monster_level_" + std::to_string(id), INT_MAX);
  }
  EXPECT_EQ(OvletHelper::CalcTouchPower(), INT_MAX);
  // At -100 / 5 = -20 a monster the sum falls far below zero, and the result is raised to 1.
  for (int id = 1; id <= 80; ++id) pvDB::Write("monster_level_" + std::to_string(id), -100);
  EXPECT_EQ(OvletHelper::CalcTouchPower(), 1);
  // The level is not held at 10 here; only the result is held at INT_MAX.
  Wear(ItemConf::ID_MissilePower, INT_MAX);
  EXPECT_EQ(OvletHelper::CalcNucleusPower(200000), INT_MAX);
  Wear(ItemConf::ID_BonusHit, INT_MAX);
  EXPECT_EQ(OvletHelper::CalcBonusHitPower(200000), INT_MAX);
}

}  // namespace
}  // namespace ovlet
