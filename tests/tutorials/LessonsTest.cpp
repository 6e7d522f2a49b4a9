/*
 * Checks that two lessons end properly where they cannot run their usual course, and give the
 * screen back: the lesson counts as completed, the hardware key works again and a finger reaches
 * the controls.
 */
#include "data/MonHelper.h"
#include "data/MonsterDB.h"
#include "data/pvDB.h"
#include "hub/collection/CollectionScene.h"
#include "hub/item_box/ItemBoxScene.h"
#include "support/GameTest.h"
#include "tutorials/Tutorial_Feed.h"
#include "tutorials/Tutorial_ItemGift.h"

namespace ovlet {
namespace {

using LessonsTest = GameTest;

TEST_F(LessonsTest, FeedingEndsAtOnceForAMonsterThatNoTileOpens) {
  constexpr int NOT_CAUGHT = 2;
  constexpr int UNKNOWN = 999;
  const int ofAnotherStage = MonHelper::GetMonsterByStageIdAndIdx(2, 0)->monsterId();
  MonsterDB::Write_CaptureCount(1, 1);
  MonsterDB::Write_CaptureCount(ofAnotherStage, 1);
  Start("CollectionScene");

  // One monster is not caught, one does not exist, and one is caught but belongs to stage 2 while
  // the screen shows stage 1.
  for (const int monsterId : {NOT_CAUGHT, UNKNOWN, ofAnotherStage}) {
    // Each round completes the lesson, so it has to be marked as open again.
    pvDB::Write("feed_tutorial_completed", false);
    CollectionScene::LoadScene(1, SceneTable{{"show_feed_tutorial", true}, {"feed_tutorial_monster_id", monsterId}});
    game.Step(3);
    EXPECT_TRUE(Tutorial_Feed::Instance->IsTutorialCompleted()) << monsterId;
    EXPECT_TRUE(CollectionScene::Instance->IsHardwareKeyEnabled()) << monsterId;
    EXPECT_TRUE(inspect::ReachablePoint("exitBtn")) << monsterId;
  }
}

TEST_F(LessonsTest, TheItemGiftGivesBackAScreenThatHasNoItemBoxButton) {
  pvDB::Write("unlock_slot_tutorial_completed", true);
  Start("ItemBoxScene");
  Tutorial_ItemGift& lesson = Tutorial_ItemGift::InstantiateTutorial();
  int completions = 0;
  lesson.OnTutorialCompleted.Add(lesson, [&] { ++completions; });

  lesson.Play();
  // The lesson has two lines here, each tapped away after 4 seconds, and must report its end once.
  for (int line = 0; line < 2; ++line) {
    game.Wait(4);
    Tap("screenBtn");
  }
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(ItemBoxScene::GetInstance()->Is_HardwareKeyEnabled());
  EXPECT_TRUE(inspect::ReachablePoint("displayItemSlots[0]"));
}

}  // namespace
}  // namespace ovlet
