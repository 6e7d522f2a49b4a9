/*
 * Checks the gift box that stands on some stages: when it is there, how many hits it takes and
 * which gifts come out. Damage is dealt straight through the manager, and the dice decide first
 * which of the five gifts come and then where they lie.
 */
#include "data/MonHelper.h"
#include "side_games/gift_box/GiftOvletManager.h"
#include "support/GameTest.h"

namespace ovlet {
namespace {

class GiftBoxTest : public GameTest {
 protected:
  static bool IsBoxUp() { return FindShownComponent<GiftOvletBox>() != nullptr; }

  /// Opens the box of stage 2 with these dice, and waits until its gifts can be taken.
  void OpenBox(std::initializer_list<double> dice) {
    UseSave("cleared_1");
    Start("OvletScene", 2);
    Tap("okButton");
    // Queued once the screen is open, just before the blow of 3000 that uses up the box's hit
    // points on this stage and starts the draws.
    for (const double share : dice) game.dice.Force(share);
    GiftOvletManager::instance->ApplyDamageToGiftBox(3000);
    game.Wait(3);
  }
};

TEST_F(GiftBoxTest, WaitsOnFiveStagesUntilAMonsterIsCaughtThere) {
  UseSave("lessons_done");
  const std::map<int, int> hitPoints{{2, 3000}, {3, 6000}, {5, 35000}, {6, 50000}, {8, 50000}};
  for (int stageId = 1; stageId <= 8; ++stageId) {
    SCOPED_TRACE(stageId);
    Start("OvletScene", stageId);
    ASSERT_EQ(IsBoxUp(), hitPoints.contains(stageId));
    if (!IsBoxUp()) continue;

    GiftOvletManager::instance->ApplyDamageToGiftBox(hitPoints.at(stageId) - 1);
    EXPECT_EQ(FindShownComponent<GiftOvletBox>()->currentHp(), 1);
    // Damage is not saved: a box left with 1 hit point is whole again after a restart.
    Start("OvletScene", stageId);
    EXPECT_EQ(FindShownComponent<GiftOvletBox>()->currentHp(), hitPoints.at(stageId));

    MonHelper::GetMonsterByStageIdAndIdx(stageId, 0)->AddCaptureCount(1);
    Start("OvletScene", stageId);
    EXPECT_FALSE(IsBoxUp());
  }
}

TEST_F(GiftBoxTest, AGiftComesWhenItsDrawIsBelowItsChance) {
  // Draws of 99, 79, 20, 29 and 10 against chances of 100, 80, 20, 30 and 10.
  OpenBox({0.995, 0.795, 0.205, 0.295, 0.105});
  for (const auto name : {"gifts[0]", "gifts[1]", "gifts[3]"}) EXPECT_TRUE(inspect::IsShown(name)) << name;
  // A draw equal to the chance misses: 0.205 becomes 20, which is not below 20.
  for (const auto name : {"gifts[2]", "gifts[4]"}) EXPECT_FALSE(inspect::IsShown(name)) << name;
}

TEST_F(GiftBoxTest, GiftsThatDrawOnePlaceStillStandApart) {
  // Two gifts, then the first place three times.
  OpenBox({0, 0, 1, 1, 1, 0, 0, 0});
  const auto touchBox = [](const char* name) {
    return inspect::ShownObjects(name).at(0)->Get<BoxCollider>().WorldBounds();
  };
  // A finger aimed at the middle of one gift must not touch the other.
  EXPECT_FALSE(touchBox("gifts[0]").Contains(touchBox("gifts[1]").Center()));
}

TEST_F(GiftBoxTest, OpensOnlyOnce) {
  OpenBox({0, 1, 1, 1, 1});
  Tap("gifts[0]");
  // The box is already open and its gift taken, so one more hit must neither play the opening
  // again nor bring the gift back.
  GiftOvletManager::instance->ApplyDamageToGiftBox(1);
  game.Wait(3);
  EXPECT_EQ(game.audio.CountOf("gift_box_open"), 1);
  EXPECT_FALSE(inspect::IsShown("gifts[0]"));
}

}  // namespace
}  // namespace ovlet
