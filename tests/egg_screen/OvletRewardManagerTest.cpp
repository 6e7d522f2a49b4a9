/*
 * Tests how an egg's reward is drawn from nine weights. Setup works out the weights from the table
 * and the equipped badge, a buff may then shift them, and PickRandomReward lets a draw fall on
 * their running total. One test compares thousands of draws with the weights; the others force
 * single draws or look at the weights alone. Calling Setup again discards a buff.
 */
#include <array>
#include <map>
#include <set>

#include "data/Item.h"
#include "data/ItemDB.h"
#include "data/MonHelper.h"
#include "data/OvletDB.h"
#include "egg_screen/OvletRewardManager.h"
#include "support/GameTest.h"

namespace ovlet {
namespace {

using Manager = OvletRewardManager;
using Weights = std::array<float, 9>;

// The sum is 100, and it stays 100 with a badge, whose gain is taken from other rows: the stone
// badge below adds 6.5 to row 4 and takes 3, 3 and 0.5 elsewhere.
constexpr Weights PLAIN{28, 24, 6, 1, 9, 3, 11, 11, 7};

Weights CurrentWeights() {
  Weights weights{};
  for (std::size_t i = 0; i < weights.size(); ++i) weights[i] = Manager::Rewards().at(i).Chance();
  return weights;
}

class OvletRewardManagerTest : public GameTest {};

TEST_F(OvletRewardManagerTest, ManyDrawsFollowTheTableTheBadgeAndTheStage) {
  const struct {
    int stageId;
    ItemConf::rowIds badge;
    int level;
    Weights weights;
  } cases[] = {
      {1, ItemConf::ID_NoItem, 0, PLAIN},
      {2, ItemConf::ID_NoItem, 0, PLAIN},
      {2, ItemConf::ID_EnchantStone, 3, {25, 21, 6, 1, 15.5f, 3, 11, 10.5f, 7}},
      {1, ItemConf::ID_DigestPotion, 10, {25, 21, 6, 1, 8, 2, 21, 10, 6}},
      {1, ItemConf::ID_Legend, 10, {25, 21, 6, 7, 9, 3, 11, 11, 7}},
  };
  constexpr int DRAWS = 10000;
  UseSave("cleared_1");
  // Bound by value, because the legend's weight is changed below. The cases without a badge come
  // first, since nothing here takes a badge off.
  for (auto [stageId, badge, level, weights] : cases) {
    if (badge != ItemConf::ID_NoItem) {
      Item::GetItem(badge).SetIsEquipped(true);
      Item::GetItem(badge).SetEnchantLevel(level);
    }
    Manager::Setup();
    ASSERT_EQ(CurrentWeights(), weights);

    std::map<int, int> paid;
    std::set<int> monsters;
    for (int i = 0; i < DRAWS; ++i) {
      Manager::PickRandomReward(stageId);
      ++paid[Manager::PickedReward().RewardId()];
      const MonsterPtr& monster = Manager::PickedMonster();
      ASSERT_EQ(monster ? static_cast<int>(monster->Rank()) : 0,
                Manager::PickedReward().IsMonsterReward() ? Manager::PickedReward().RewardId() : 0);
      if (monster) monsters.insert(monster->monsterId());
      log.infos.clear();
    }

    const bool cleared = stageId == 1;
    // An uncleared stage gives no legend, so the draw runs over the remaining 99.
    if (!cleared) weights[3] = 0;
    for (std::size_t row = 0; row < weights.size(); ++row) {
      const double expected = DRAWS * weights[row] / (cleared ? 100.0 : 99.0);
      // A weight of 28 expects 2800 and allows about 212 either way. A weight of 0 allows nothing,
      // so a single legend on an uncleared stage fails.
      EXPECT_NEAR(paid[Manager::Rewards()[row].RewardId()], expected, 4 * std::sqrt(expected)) << "row " << row;
    }
    for (const MonsterPtr& monster : MonHelper::GetMonstersByStageId(stageId)) {
      // erase returns 1 for a monster that was drawn, so the whole stage must have turned up, save
      // the legends where they are barred. Anything left in the set would belong to another stage.
      EXPECT_EQ(monsters.erase(monster->monsterId()), cleared || monster->Rank() != MonRank::LEGEND);
    }
    EXPECT_THAT(monsters, testing::IsEmpty());
  }
}

TEST_F(OvletRewardManagerTest, TheFirstEggIgnoresTheDiceAndTheHighestDrawWrapsRound) {
  Manager::Setup();
  game.dice.Force(0.99);
  // Leaves the forced 0.99 unused; the next pick takes it and lands on gold, the last row.
  Manager::PickRandomReward(3);
  EXPECT_EQ(Manager::PickedMonster()->monsterId(), 1);

  OvletDB::SetEggBreakCount(1);
  Manager::PickRandomReward(3);
  EXPECT_TRUE(Manager::PickedReward().IsGoldReward());

  // A draw of 1 lies past the last row and falls back to the first.
  game.dice.Force(1);
  Manager::PickRandomReward(3);
  EXPECT_TRUE(Manager::PickedReward().Is(OvletRewardConf::ID_CommonMon));
}

TEST_F(OvletRewardManagerTest, ABadgeStoredInAnotherKindsSlotCountsForNothing) {
  const Item badge = Item::GetItem(ItemConf::ID_Rare);
  ItemDB::WriteItemId(Item::GetItem(ItemConf::ID_BonusHit).CategoryId(), badge.ItemId());
  Manager::Setup();
  EXPECT_EQ(CurrentWeights(), PLAIN);
}

TEST_F(OvletRewardManagerTest, TheBuffShiftsTheWeightsAtMostOnce) {
  Manager::Setup();
  for (int i = 0; i < 2; ++i) Manager::Start_RewardBuff(OvletRewardConf::ID_RareMon, 5);
  EXPECT_EQ(CurrentWeights(), (Weights{28, 24, 11, 1, 9, 3, 11, 6, 7}));
  for (int i = 0; i < 2; ++i) Manager::Quit_RewardBuff(OvletRewardConf::ID_RareMon, 5);
  EXPECT_EQ(CurrentWeights(), PLAIN);

  Manager::Start_RewardBuff(OvletRewardConf::ID_RareMon, 5);
  // Setup forgets the buff, so the quit that follows must change nothing; otherwise the rare
  // weight would drop from 6 to 1.
  Manager::Setup();
  Manager::Quit_RewardBuff(OvletRewardConf::ID_RareMon, 5);
  EXPECT_EQ(CurrentWeights(), PLAIN);
}

}  // namespace

}  // namespace ovlet
