/*
 * Checks the monster catalogue, prices, power, levels, feeding, digestion time and the rule that
 * opens stages. Looking up a normal id gives the same shared record each time, while a trip to the
 * evolved form and back gives a separate one; the feed count test depends on that difference.
 */
#include <climits>
#include <set>
#include <stdexcept>

#include "data/MonConfig.h"
#include "data/MonHelper.h"
#include "data/StageConfig.h"
#include "data/StageHelper.h"
#include "data/pvDB.h"
#include "support/EngineTest.h"

namespace ovlet {
namespace {

using enum MonRank;
using MonsterTest = EngineTest;

TEST_F(MonsterTest, TheCatalogueHoldsEightyMonstersEachWithItsTexts) {
  std::set<int> ids;
  for (int stageId = 1; stageId <= StageConfig::StageCount(); ++stageId) {
    for (int index = 0; index < MonConfig::MONSTER_COUNT_PER_STAGE; ++index) {
      const MonsterPtr monster = MonHelper::GetMonsterByStageIdAndIdx(stageId, index);
      ids.insert(monster->monsterId());
      EXPECT_EQ(MonHelper::GetMonsterByMonId(monster->monsterId()), monster);
      EXPECT_EQ(monster->StageId(), stageId);
      EXPECT_EQ(monster->OrderNo(), index + 1);
      // Whole-number division gives three monsters each of ranks 1, 2 and 3, and the tenth, at
      // index 9, rank 4.
      EXPECT_EQ(static_cast<int>(monster->Rank()), index / 3 + 1);
      EXPECT_NE(monster->MonsterName(), monster->GetEvoMonster()->MonsterName());
      EXPECT_NE(monster->GreetMessage(), monster->GetEvoMonster()->GreetMessage());
    }
  }
  // A set drops duplicates, so 80 entries prove that no id repeats.
  EXPECT_EQ(ids.size(), 80u);
  EXPECT_EQ(MonHelper::CalcTotalMonsterCount(), 80);
  EXPECT_EQ(MonHelper::GetLegendMonsterByStageId(1)->monsterId(), 52);
  EXPECT_EQ(MonHelper::GetMonstersByStageIdAndRank(2, RARE).at(2)->monsterId(), 68);
  // 1001 is the id of an evolved form, which this lookup does not cover.
  EXPECT_EQ(MonHelper::GetMonsterByMonId(1001), nullptr);
  EXPECT_THROW(MonHelper::GetMonstersByStageId(9), std::out_of_range);
  EXPECT_THROW(MonHelper::GetMonsterByStageIdAndIdx(1, -1), std::out_of_range);
}

TEST_F(MonsterTest, PricesAndPower) {
  struct Case {
    int id, stage;
    MonRank rank;
    int level, sell, food, power;
  };
  // Monster 77 sells for 4000 plus 400 for each level above 1: 7200 at 9, 7600 at 10, and twice
  // that when evolved. Its power is 2 + level / 5 in whole numbers, 3 at level 9 and 4 at 10. Its
  // prices stop at 0 and INT_MAX, while its power follows a damaged level even below zero.
  const Case cases[] = {
      {1, 1, COMMON, 1, 100, 150, 1},
      {11, 3, COMMON, 4, 390, 585, 1},
      {4, 2, UNCOMMON, 5, 560, 420, 2},
      {77, 8, RARE, 9, 7200, 4320, 3},
      {77, 8, RARE, 10, 7600, 4560, 4},
      {1077, 8, RARE, 10, 15200, 4560, 4},
      {52, 1, LEGEND, 1, 5000, 450, 3},
      {65, 2, LEGEND, 1, 10000, 900, 3},
      {80, 8, LEGEND, 10, 70000, 6840, 5},
      {77, 8, RARE, INT_MAX, INT_MAX, INT_MAX, 2 + INT_MAX / 5},
      {77, 8, RARE, INT_MIN, 0, 0, 2 + INT_MIN / 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "monster " << c.id << " at level " << c.level);
    pvDB::Write("monster_level_" + std::to_string(c.id), c.level);
    const Monster monster(c.id, c.stage, 1, c.rank);
    EXPECT_EQ(monster.SellPrice(), c.sell);
    EXPECT_EQ(monster.FoodPrice(), c.food);
    EXPECT_EQ(monster.Power(), c.power);
  }
}

TEST_F(MonsterTest, ExperienceRaisesOneLevelAtATimeUpToTheTop) {
  Monster& monster = *MonHelper::GetMonsterByMonId(12);
  monster.SetLevel(8);
  monster.SetCurrExp(2);
  EXPECT_EQ(monster.Level(), 8);
  EXPECT_EQ(pvDB::ReadInt("monster_exp_12", 0), 2);

  // Both 2 + 7 and 0 + 7 fill a level and leave 0, so surplus experience is dropped; at level 10
  // nothing more is gathered.
  for (const int level : {9, 10, 10}) {
    monster.AddCurrExp(7);
    EXPECT_EQ(monster.Level(), level);
    EXPECT_EQ(monster.CurrExp(), 0);
    EXPECT_EQ(monster.IsMaxLevel(), level == 10);
  }
}

TEST_F(MonsterTest, TheFeedCountStaysInTheRecordUntilItIsWritten) {
  Monster& monster = *MonHelper::GetMonsterByMonId(12);
  const auto freshRecord = [&] { return monster.GetEvoMonster()->GetNormMonster(); };
  monster.SetFeedCount(4);
  // The count stops at 3, so 4 reads back as 3.
  EXPECT_EQ(MonHelper::GetMonsterByMonId(12)->FeedCount(), 3);
  EXPECT_EQ(freshRecord()->FeedCount(), 0);

  monster.WriteFeedCount();
  freshRecord()->WriteFeedCount();
  EXPECT_EQ(pvDB::ReadInt("mon_12_feed_count", 0), 3) << "a record that never read the count must not spoil it";
}

TEST_F(MonsterTest, ADamagedDigestTimeReadsAsLongAgo) {
  Monster& monster = *MonHelper::GetMonsterByMonId(12);
  monster.SetDigestStartedAt(game.device.Now());
  EXPECT_EQ(monster.DigestStartedAt(), game.device.Now());
  pvDB::Write("mon_12_digest_started_at", "after lunch");
  EXPECT_EQ(DateTimeText::ToString(monster.DigestStartedAt()), "2000/01/01 00:00:00");
}

TEST_F(MonsterTest, AStageIsClearedByItsNineNormalFormsAlone) {
  EXPECT_TRUE(StageHelper::IsAvailable(1));
  for (const MonsterPtr& monster : MonHelper::GetMonstersByStageId(2)) {
    monster->GetEvoMonster()->SetCaptureCount(1);
    // 68 is one of the stage's rares, so nine of its ten normal forms are caught, the legend among
    // them.
    if (monster->monsterId() != 68) monster->AddCaptureCount(2);
  }
  EXPECT_FALSE(StageHelper::IsAvailable(3));
  EXPECT_EQ(MonHelper::CalcCaptured_Norm_MonCount(), 9);
  EXPECT_EQ(MonHelper::CalcCaptured_Evo_MonCount(2), 10);
  EXPECT_EQ(MonHelper::CalcCaptured_Evo_MonCount(1), 0);

  pvDB::Write("monster_capture_count_68", 1);
  // With 68 caught and the legend gone, the nine that matter are complete.
  MonHelper::GetLegendMonsterByStageId(2)->SetCaptureCount(0);
  EXPECT_TRUE(StageHelper::IsAvailable(3));
  // A stage looks only at the one before it: stage 1 was never cleared, so 2 stays shut although 3
  // is open.
  EXPECT_FALSE(StageHelper::IsAvailable(2));
  EXPECT_FALSE(StageHelper::IsAvailable(4));
}

}  // namespace
}  // namespace ovlet
