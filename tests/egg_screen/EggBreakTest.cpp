/*
 * Plays the breaking of an egg from the last hit to the reward windows and checks pictures,
 * counters and buttons at given moments. The fixture opens stage 6 from a save; BreakEggWith
 * begins a new egg, forces its reward and sets its hit points to zero, which starts the show. A
 * test then moves the clock on with Wait or Step and looks at the screen through the inspector.
 * Several tests disturb this path, with a replay, an evolution still running or a second finger.
 */
#include "data/Item.h"
#include "data/MonConfig.h"
#include "data/MonsterImageManager.h"
#include "egg_screen/Egg.h"
#include "egg_screen/EggEvoAnimPlayer.h"
#include "egg_screen/EggTouchController.h"
#include "egg_screen/NewMonsterDialog.h"
#include "egg_screen/OvletEndingScene.h"
#include "egg_screen/OvletRewardManager.h"
#include "egg_screen/OvletScene.h"
#include "egg_screen/StageBackgroundManager.h"
#include "egg_screen/StageClearDialog.h"
#include "headless/Inspector.h"
#include "support/GameTest.h"
#include "text/pvLang.h"

namespace ovlet {
namespace {

using inspect::IsShown;

/// Where the draw falls for each reward.
constexpr double RARE = 0.55, LEGEND = 0.585, STONE = 0.6, FRUIT = 0.7, POTION = 0.75, MISSILE = 0.9, GOLD = 0.95;

class EggBreakTest : public GameTest {
 protected:
  EggBreakTest() {
    UseSave("cleared_6");
    Start("OvletScene", 6);
  }

  /// A monster is the first of its rank.
  void BreakEggWith(double draw) {
    // NewGame rolls for a reward too, so the draws are forced after it.
    OvletScene::Instance->NewGame();
    // The draw falls on the running total of the weights. With 28, 24, 6 and 1 for the four ranks,
    // 0.55 lies between 52 and 58, a rare, and 0.585 between 58 and 59, a legend.
    game.dice.Force(draw);
    // A monster needs a second draw that chooses within its rank.
    if (draw < STONE) game.dice.Force(0);
    OvletRewardManager::PickRandomReward(6);
    Egg::Instance->SetCurrHp(0);
  }

  static Object& Picture() { return MonsterImageManager::GetMonsterImage(OvletRewardManager::PickedMonster()); }
};

TEST_F(EggBreakTest, ANewLegendKeepsTheTimeline) {
  BreakEggWith(LEGEND);
  const Egg& egg = *Egg::Instance;
  game.Wait(0.4);
  EXPECT_TRUE(IsShown("evoWhite") && IsShown("razor_"));
  game.Wait(0.3);
  EXPECT_FALSE(IsShown("evoWhite") || IsShown("razor_"));
  // The 0.7 s so far are 42 steps; 107 more make 149, one short of the moment the monster appears.
  game.Step(107);
  EXPECT_TRUE(IsShown("evoBody"));
  EXPECT_FALSE(IsShown("legend_congrat_title_") || Picture().IsShown());

  game.Step();  // 2.5 s
  EXPECT_FALSE(IsShown("evoBody"));
  EXPECT_TRUE(IsShown("flash_screen_") && IsShown("legend_congrat_title_") && Picture().IsShown());
  EXPECT_TRUE(OvletEndingScene::instance->legend_only_effect_->IsEmitting());
  EXPECT_EQ(game.audio.music, "get_new_monster");

  game.Wait(1);
  EXPECT_FALSE(IsShown("flash_screen_"));
  EXPECT_THAT(egg.LeftImg().Owner().Position().XY(), IsAt(-3, -1.64));
  EXPECT_THAT(egg.RightImg().Owner().Position().XY(), IsAt(3, -1.64));
  EXPECT_NEAR(Picture().Position().y, -0.64, 0.04);

  game.Wait(1.1);
  EXPECT_FALSE(IsShown("bottomButtonBar"));
  game.Wait(0.1);
  EXPECT_TRUE(IsShown("bottomButtonBar") && IsShown("reward_back_light_"));
  EXPECT_FALSE(IsShown("razor_") || IsShown("defaultRoot"));
  const NewMonsterDialog& dialog = *NewMonsterDialog::instance;
  EXPECT_TRUE(dialog.root->IsShown());
  EXPECT_EQ(std::stoi(dialog.currPower->Text()) - std::stoi(dialog.prevPower->Text()), 3);

  game.Wait(10);
  EXPECT_NEAR(Picture().Position().y, 0.62, 0.12) << "it bobs, but does not drift";
}

TEST_F(EggBreakTest, EachItemIsPaidIntoItsOwnCounterAndNamed) {
  const struct {
    double draw;
    const char* counter;
    int amount;
    int rewardId;
  } cases[] = {{STONE, "enchant_stone_count", 3, 5},
               {FRUIT, "evo_potion_count", 1, 6},
               {POTION, "digest_potion_count", 1, 7},
               {MISSILE, "missile_count", 1, 8},
               {GOLD, "gold", 6000, 11}};
  // Counters are compared with the amount itself, not with a rise, so the save must start them at
  // zero.
  for (const auto& [draw, counter, amount, rewardId] : cases) {
    BreakEggWith(draw);
    game.Wait(5);
    EXPECT_EQ(Pref(counter), amount);
    EXPECT_EQ(OvletEndingScene::instance->item_image_->SpriteName(), Format("reward{0}", rewardId));
    EXPECT_TRUE(inspect::ShowsText(pvLang::Format(Format("OVLET_REWARD_{0}_EARN_MSG", rewardId), amount)));
  }
  EXPECT_TRUE(inspect::ShowsText("6,000"));
}

TEST_F(EggBreakTest, AReplayAtTheFirstMomentLeavesNothingOfTheShow) {
  BreakEggWith(RARE);
  game.Wait(2.5);
  ASSERT_TRUE(IsShown("rare_congrat_title_"));
  Tap("replayBtn");
  // Watches a whole second, since a timer left over from the show could bring a part back later.
  for (int step = 0; step < 60; ++step) {
    game.Step();
    for (const char* part :
         {"evoWhite", "evoLeft", "flash_screen_", "razor_", "rare_congrat_title_", "reward_back_light_"}) {
      ASSERT_FALSE(IsShown(part)) << part;
    }
  }
  EXPECT_THAT(Egg::Instance->BodyImg().Owner().Position().XY(), IsAt(0, -1.64));
  // The left half flies to -3 during the show and must be back in the middle for the next egg.
  EXPECT_THAT(Egg::Instance->LeftImg().Owner().Position().XY(), IsAt(0, -1.64));
}

TEST_F(EggBreakTest, EveryGreetingFitsInBothLanguages) {
  for (const auto language : {SystemLanguage::English, SystemLanguage::Korean}) {
    game.device.language = language;
    for (const auto& [stageId, monsters] : MonConfig::monsters()) {
      for (const MonsterPtr& monster : monsters) {
        // Nothing is compared here: the texts are set one after another, and the log must hold no
        // faults at the end.
        OvletEndingScene::instance->message_typewriter_->msgTxt->SetText(monster->MonsterName() + " : " +
                                                                         monster->GreetMessage());
        NewMonsterDialog::instance->Show(monster);
      }
    }
  }
  EXPECT_THAT(log.TakeFaults(), testing::IsEmpty());
}

TEST_F(EggBreakTest, AnEggBrokenDuringItsEvolutionStaysBroken) {
  // Marks the evolution as not yet played, so that the new egg starts with it and the break falls
  // in its midst.
  EggEvoAnimPlayer::WriteIsPlayed(6, false);
  BreakEggWith(GOLD);
  game.Wait(4);
  ASSERT_TRUE(EggEvoAnimPlayer::ReadIsPlayed(6));
  // The evolution ends after the break and must neither return the scene to play nor switch taps
  // on again.
  EXPECT_EQ(OvletScene::Instance->GameState, OvletScene::GameStates::Ending);
  EXPECT_FALSE(EggTouchController::Instance->TapEnabled);
  Tap("replayBtn");
  EXPECT_TRUE(OvletScene::Instance->IsPlayingOvletGame());
}

TEST_F(EggBreakTest, ASecondFingerCannotReplayOnceTheNextStageIsChosen) {
  BreakEggWith(GOLD);
  game.Wait(3);
  StageClearDialog& dialog = *StageClearDialog::instance;
  dialog.Show(6);
  game.Wait(0.5);
  // Both buttons are held down before either is released, and the finger on the next stage is
  // lifted first.
  game.engine.input.FingerDown(0, dialog.nextStageBtn->Owner().Position().XY());
  game.engine.input.FingerDown(1, dialog.replayBtn->Owner().Position().XY());
  game.Step(3);
  for (const int finger : {0, 1}) game.engine.input.FingerUp(finger);
  game.Step(3);
  EXPECT_EQ(Egg::Instance->EggId(), 7);
  EXPECT_EQ(Pref("stage_6_egg_hit_count"), 0) << "no new egg was begun on the stage that was left";
}

TEST_F(EggBreakTest, ABackgroundLeftInMidBlastComesBackInItsPlace) {
  // Stands for a shake cut short. The background outlives the scene, so an offset left on it would
  // show in the next one.
  StageBackgroundManager::CurrBackground()->Translate({0.1f, 0});
  Start("OvletScene", 6);
  EXPECT_THAT(StageBackgroundManager::CurrBackground()->Position().XY(), IsAt(0, 0));
}

TEST_F(EggBreakTest, TheLegendBadgeComesOffOnAnUnclearedStageOnly) {
  const Item badge = Item::GetItem(ItemConf::ID_Legend);
  badge.SetIsEquipped(true);
  // Stage 6 must come first: stage 7 takes the badge off, and nothing in the loop puts it on
  // again.
  for (const int stageId : {6, 7}) {
    Start("OvletScene", stageId);
    const bool cleared = stageId == 6;
    EXPECT_EQ(badge.IsEquipped(), cleared);
    EXPECT_EQ(OvletRewardManager::GetReward(OvletRewardConf::ID_LegendMon)->AppliedItemAbility > 0, cleared);
    EXPECT_NE(inspect::ShowsText(pvLang::Get("NOT_AVAILABLE_LEGEND_ITEM_MSG")), cleared);
  }
}

}  // namespace

}  // namespace ovlet
