/*
 * Plays through the collection screen from a saved game and checks its bars, tiles, monster view
 * and way back. Tests first change monsters or preferences, then start the screen, because some of
 * what it shows is worked out when it opens. After that they tap controls by name and read the
 * widgets through the screens' shared instances.
 */
#include "data/MonConfig.h"
#include "data/MonHelper.h"
#include "data/MonsterImageManager.h"
#include "data/OvletHelper.h"
#include "egg_screen/OvletScene.h"
#include "hub/collection/CollectionScene.h"
#include "hub/collection/EvoDialog.h"
#include "hub/collection/MonsterScene.h"
#include "support/GameTest.h"
#include "uikit/TopGIB.h"

namespace ovlet {
namespace {

class CollectionTest : public GameTest {
 protected:
  CollectionTest() { UseSave("cleared_1"); }
};

TEST_F(CollectionTest, TheBarsCountTheLegendOnlyOnceTheStageIsCleared) {
  // Four captures of one monster still count as one kind, as the text "1" shows further down.
  MonHelper::GetMonsterByStageIdAndIdx(2, 0)->SetCaptureCount(4);
  MonHelper::GetMonsterByStageIdAndIdx(1, 0)->GetEvoMonster()->SetCaptureCount(1);
  Start("CollectionScene");
  const CollectionScene& page = *CollectionScene::Instance;
  // The first stage is cleared and has ten to collect, so one evolved form fills a tenth. The
  // second is not, so its legend is left out and one monster fills a ninth.
  EXPECT_FLOAT_EQ(page.normCollBar->Value(), 0.9f);
  EXPECT_FLOAT_EQ(page.evoCollBar->Value(), 0.1f);

  Tap("nextBtn");
  EXPECT_FLOAT_EQ(page.normCollBar->Value(), 1.0f / 9);
  EXPECT_EQ(page.normCollBarValue->Text(), "1");
}

TEST_F(CollectionTest, ATileKeepsItsSilhouetteWhenPressedAndItsPlaceWhenRedrawn) {
  Start("CollectionScene");
  const CollectionScene& page = *CollectionScene::Instance;
  Tap("legendSlot");
  // Black is the silhouette. A button that tints its picture when pressed would give the monster
  // away by resetting the colour.
  EXPECT_EQ(page.legendSlot->monImg->color, Color::Black());

  for (int redraw = 0; redraw < 20; ++redraw) {
    Tap("normCollBtn");
    game.Wait(1);
  }
  // A small offset left by each redraw would add up over twenty of them and push the picture past
  // this limit.
  EXPECT_LT(page.monSlots[0]->monImg->Owner().LocalPosition().y, 0.05f);
}

TEST_F(CollectionTest, ALevelGainedAfterTheViewWasClosedShowsOnTheTileAndInTheTopBar) {
  const MonsterPtr mon = MonHelper::GetMonsterByStageIdAndIdx(1, 0);
  mon->SetLevel(4);
  mon->SetCurrExp(2);
  game.preferences.SetInt("gold", 1000);
  // Taken after the level is set and before the feeding, so that the one level gained accounts for
  // the whole difference.
  const int power = OvletHelper::CalcTouchPower();
  Start("CollectionScene");
  EXPECT_EQ(TopGIB::Instance->touchPowerTxt->Text(), std::to_string(power));

  Tap("monSlots[0]");
  Tap("foodBtn");
  // The view is closed right after feeding, and the half second leaves the gain time to arrive.
  // The tile and the bar must then be refreshed although the view is no longer open.
  game.Press(Key::Back);
  game.Wait(0.5);
  EXPECT_EQ(CollectionScene::Instance->monSlots[0]->level->Text(), "Lv.5");
  EXPECT_EQ(TopGIB::Instance->touchPowerTxt->Text(), std::to_string(power + 1));
}

TEST_F(CollectionTest, LeadsBackToTheStageItWasEnteredFromWhateverPageIsShown) {
  CollectionScene::LoadScene(2, SceneTable{{"prev_scene_name", "OvletScene"}, {"prev_scene_stage_id", 2}});
  game.Step(3);
  // This turns to the first stage's page. The way back must use the stage passed in with the
  // previous screen's name and not the page on view.
  Tap("prevBtn");
  game.Press(Key::Back);
  EXPECT_EQ(Screens::LoadedName(), "OvletScene");
  EXPECT_EQ(OvletScene::STAGE_ID, 2);
}

// A text that bursts its box, or a picture that is missing, is a fault and fails the test.
TEST_F(CollectionTest, EveryMonsterFitsItsViewInBothLanguages) {
  Start("CollectionScene");
  for (const SystemLanguage language : {SystemLanguage::English, SystemLanguage::Korean}) {
    game.device.language = language;
    for (const auto& [stageId, monsters] : MonConfig::monsters()) {
      for (const MonsterPtr& mon : monsters) {
        // The evolved form goes first, so that the base form is the one on view when the evolution
        // dialog opens.
        MonsterScene::Instance->Show(mon->GetEvoMonster());
        MonsterScene::Instance->Show(mon);
        EvoDialog::Instance->Show(nullptr);
        EvoDialog::Instance->Hide();
      }
    }
  }
}

TEST_F(CollectionTest, AnEvolutionCutShortLeavesThePooledPicturesClean) {
  const MonsterPtr mon = MonHelper::GetMonsterByStageIdAndIdx(1, 0);
  mon->SetLevel(10);
  game.preferences.SetInt("evo_potion_count", 1);
  Start("CollectionScene");
  for (const char* name : {"monSlots[0]", "evoBtn", "yesBtn"}) Tap(name);
  game.Wait(3);
  // Makes sure that the evolution really is under way, with the picture blackened. Otherwise the
  // checks after the restart would pass without testing anything.
  ASSERT_EQ(MonsterImageManager::GetMonsterImage(mon).Get<Sprite>().color, Color::Black());

  Start("CollectionScene");
  // The pictures are shared and outlive the screen, so a colour or visibility left over from the
  // interrupted evolution would show up wherever they are used next.
  for (const MonsterPtr& form : {mon, mon->GetEvoMonster()}) {
    const Object& picture = MonsterImageManager::GetMonsterImage(form);
    EXPECT_FALSE(picture.IsShown());
    EXPECT_EQ(picture.Get<Sprite>().color, Color::White());
  }
}

}  // namespace
}  // namespace ovlet
