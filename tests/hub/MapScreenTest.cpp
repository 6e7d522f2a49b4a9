/*
 * The map scene is started from prepared saves, handled as a player would with drags, taps and the
 * Back key, and then read through its live objects. The fixture chooses a save before a test body
 * runs, and a test that needs another progress names it before Start. From then on the checks go
 * through MapScene::instance and the popup instances, so they make sense only after Start.
 */
#include "data/MonHelper.h"
#include "data/MonsterDB.h"
#include "hub/map/MapScene.h"
#include "hub/popups/NoticeBox.h"
#include "hub/popups/QuickMenuBox.h"
#include "support/GameTest.h"
#include "text/pvLang.h"
#include "uikit/pvAudioPlayer.h"

namespace ovlet {
namespace {

class MapScreenTest : public GameTest {
 protected:
  MapScreenTest() { UseSave("lessons_done"); }

  // Reads the live scene, so a test must call Start first.
  static float MapX() { return MapScene::instance->mapDragTransform->Position().x; }
  // The drag is centred on x = 0: DragBy(-2) goes from x = 1 to x = -1, and a positive amount
  // moves the finger to the right.
  void DragBy(float units) { game.Drag({-units / 2, 2.9f}, {units / 2, 2.9f}, 0.2); }
};

TEST_F(MapScreenTest, OpensOnTheLastOpenStageAndFollowsTheFingerBetweenItsEnds) {
  UseSave("cleared_7");
  Start("MapScene");
  EXPECT_FLOAT_EQ(MapX(), MapScene::DRAG_MAP_MIN_X);
  EXPECT_TRUE(inspect::ReachablePoint("stageBtns[7]"));

  // The map already rests at its lower limit, so a drag to the left must leave it there. The drag
  // back then counts in full from the limit, which shows that the blocked 2 units were not stored
  // up.
  DragBy(-2);
  EXPECT_FLOAT_EQ(MapX(), MapScene::DRAG_MAP_MIN_X);
  DragBy(2);
  EXPECT_NEAR(MapX(), MapScene::DRAG_MAP_MIN_X + 2, 1e-3);

  const MapScene& map = *MapScene::instance;
  // The arrow is measured against the button, not the screen, so the check holds wherever the map
  // stands: same x, and 0.75 to 1.25 units higher.
  const Vec3 above = map.stageFocusArrow->Owner().Position() - map.stageBtns[7]->Owner().Position();
  EXPECT_NEAR(above.x, 0, 1e-3);
  EXPECT_NEAR(above.y, 1, 0.25);

  // With the 2 units from before, these drags ask for 14 in all, and the map must stop exactly at
  // 0, its other end.
  DragBy(6);
  DragBy(6);
  EXPECT_FLOAT_EQ(MapX(), 0);
}

TEST_F(MapScreenTest, FindsTheLastOpenStageAgainFromWhereverItWasDragged) {
  UseSave("cleared_3");
  Start("MapScene");
  // Moves the stage away from the centre first, so that FocusCurrStage has something to put right.
  DragBy(-2);
  MapScene::instance->FocusCurrStage();
  EXPECT_NEAR(MapScene::instance->stageBtns[3]->Owner().Position().x, 0, 1e-3);
}

TEST_F(MapScreenTest, StaysPutBehindAWindowAndWhileItsSwitchesAreOff) {
  Start("MapScene");
  Tap("showMainBtn");
  // The map stands at 0, its upper limit, so a drag to the left is the one that would show if the
  // window let it through.
  DragBy(-2);
  EXPECT_FLOAT_EQ(MapX(), 0);
  game.Press(Key::Back);

  MapScene::instance->SetIsMapDraggable(false);
  MapScene::instance->SetIs_HardwareKeyEnabled(false);
  DragBy(-2);
  game.Press(Key::Back);
  EXPECT_FLOAT_EQ(MapX(), 0);
  EXPECT_FALSE(MapScene::instance->quitDialog->rootWindow->IsShown());
}

TEST_F(MapScreenTest, AStageReadsClearOnlyWithBothFormsOfAllItsMonsters) {
  UseSave("cleared_2");
  // Both forms of a monster are counted under ids of their own, so each needs its own entry before
  // stage 1 can read as clear.
  for (const MonsterPtr& monster : MonHelper::GetMonstersByStageId(1)) {
    MonsterDB::Write_CaptureCount(monster->monsterId(), 1);
    MonsterDB::Write_CaptureCount(monster->GetEvoMonster()->monsterId(), 1);
  }
  Start("MapScene");

  const auto& stages = MapScene::instance->stageBtns;
  EXPECT_EQ(stages[0]->progressBarValue->Text(), "Clear");
  // Stage 2 keeps what the save gave it: 9 forms of 20 fill the bar to 0.45. The total of 29 is
  // the 20 of stage 1 plus these 9.
  EXPECT_EQ(stages[1]->progressBarValue->Text(), "9");
  EXPECT_FLOAT_EQ(stages[1]->progressBar->Value(), 0.45f);
  EXPECT_TRUE(inspect::ShowsText("29/160"));
}

TEST_F(MapScreenTest, TheQuitQuestionKeepsItsTitleAfterAnAnswer) {
  Start("MapScene");
  game.Press(Key::Back);
  // The dialog has to be answered and opened a second time, since the title is checked on the
  // reopened one.
  Tap("noBtn");
  game.Press(Key::Back);
  EXPECT_THAT(inspect::ShownTexts(), testing::Contains(pvLang::Get("QUIT")));
}

TEST_F(MapScreenTest, TheNoticeIsNewUntilThisReleasesNotesWereShown) {
  // A mark for 5.6.0 must not count for the present notice. The first showing has to leave its own
  // mark, because the second call is expected to do nothing.
  NoticeBox::Write_IsReadNotice("5.6.0", true);
  Start("MapScene");
  NoticeBox& notice = *NoticeBox::Instance;
  notice.Show_IfNewNotice();
  EXPECT_TRUE(notice.root->IsShown());
  notice.Hide();
  notice.Show_IfNewNotice();
  EXPECT_FALSE(notice.root->IsShown());
}

TEST_F(MapScreenTest, EachSliderShowsAndSetsItsOwnVolume) {
  // Two different volumes, so that a slider tied to the wrong one is noticed.
  game.preferences.SetFloat("audio_player_music_volume", 0.25f);
  game.preferences.SetFloat("audio_player_sound_volume", 0.75f);
  Start("MapScene");
  Tap("openBtn");
  game.Wait(0.3);
  const QuickMenuBox& menu = *QuickMenuBox::Instance;
  EXPECT_FLOAT_EQ(menu.musicSlider->Value(), 0.25f);
  EXPECT_FLOAT_EQ(menu.soundSlider->Value(), 0.75f);

  // The tap lands on the slider's middle and gives 0.5. The drag runs on to x = -3.5, near the
  // screen's left edge, so the sound must stop at 0, and ending out there must not close the menu.
  Tap("musicSlider");
  const Vec2 sound = menu.soundSlider->Owner().Position().XY();
  game.Drag(sound, {-3.5f, sound.y}, 0.2);
  EXPECT_NEAR(game.audio.musicVolume, 0.5f, 1e-3);
  EXPECT_FLOAT_EQ(pvAudioPlayer::instance().soundVolume(), 0);
  EXPECT_TRUE(menu.rootWin->IsShown());
}

}  // namespace
}  // namespace ovlet
