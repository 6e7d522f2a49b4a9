/*
 * Drives the egg scene with taps, drags and rubs and measures the hit points they cost. Enter
 * opens a stage and spends one tap beside the egg; a test then sends touches and asks Damage what
 * they took since the last call. Items, buffs and caught monsters raise the cost of a hit above 1,
 * while switches, the game state and an open window keep touches from hitting at all.
 */
#include "data/Item.h"
#include "data/MonsterDB.h"
#include "data/UserResourceDB.h"
#include "egg_screen/Egg.h"
#include "egg_screen/EggTouchController.h"
#include "egg_screen/OvletScene.h"
#include "engine/Camera.h"
#include "headless/Inspector.h"
#include "support/GameTest.h"
#include "uikit/pvWindowManager.h"

namespace ovlet {
namespace {

constexpr Vec2 ON_EGG = Egg::INIT_POSITION.XY();

/// With no monster caught, a hit takes one hit point.
class EggTouchTest : public GameTest {
 protected:
  EggTouchTest() { UseSave("lessons_done"); }

  void Enter(int stageId = 1) {
    Start("OvletScene", stageId);
    game.Tap({0, 3});
  }

  /// Since the last call.
  int Damage() {
    const int total = Egg::Instance->FullHp() - Egg::Instance->CurrHp();
    // With 1 counted before and a total of 31 now, this returns 30 and keeps 31 for the next call.
    return total - std::exchange(counted_, total);
  }

 private:
  int counted_ = 0;
};

TEST_F(EggTouchTest, AStoredValueIsHeldToWhatTheEggCanHave) {
  // 0 and -5 start a full egg and 9999 is cut to the full 1000, while 250 is taken as stored.
  for (const auto& [stored, hp] : {std::pair{0, 1000}, {250, 250}, {9999, 1000}, {-5, 1000}}) {
    Start("MapScene");
    game.preferences.SetInt("stage_1_egg_hit_count", stored);
    Start("OvletScene");
    EXPECT_EQ(Egg::Instance->CurrHp(), hp);
    EXPECT_FLOAT_EQ(Egg::Instance->LineImg().clipRect.y, static_cast<float>(hp) / 1000);
  }
}

TEST_F(EggTouchTest, APressHitsOnceAndAllRubbingFingersShareOneLimit) {
  Enter();
  game.Drag(ON_EGG, ON_EGG + Vec2{1, 0}, 0.5);
  EXPECT_EQ(Damage(), 1) << "two pixels a step is no rub";
  game.Step(2);
  game.Rub(ON_EGG, 1);
  // Sixty steps give 30 hits, the press among them. Three fingers with a limit of their own would
  // reach about 90 below.
  EXPECT_EQ(Damage(), 30);

  for (int finger : {0, 1, 2}) game.engine.input.FingerDown(finger, ON_EGG);
  for (int step = 0; step < 60; ++step) {
    for (int finger : {0, 1, 2}) game.engine.input.FingerMove(finger, ON_EGG + Vec2{0, step % 2 ? 0.2f : -0.2f});
    game.Step();
  }
  EXPECT_NEAR(Damage(), 30, 1);
}

TEST_F(EggTouchTest, EachSwitchStopsItsOwnKindOfTouch) {
  Enter();
  EggTouchController& touch = *EggTouchController::Instance;
  touch.RubEnabled = false;
  game.Rub(ON_EGG, 0.5);
  EXPECT_EQ(Damage(), 1) << "the press alone";

  touch.RubEnabled = true;
  touch.TapEnabled = false;
  game.Tap(ON_EGG);
  EXPECT_EQ(Damage(), 0);
  game.Rub(ON_EGG, 0.5);
  // Half a second allows 15 hits, and the one made by the press is switched off.
  EXPECT_EQ(Damage(), 14);
}

TEST_F(EggTouchTest, NothingHitsBesideTheEggDuringTheGoldGameOrUnderAWindow) {
  Enter();
  game.Rub({0, 3}, 0.2);
  OvletScene::Instance->GameState = OvletScene::GameStates::GoldGame;
  game.Rub(ON_EGG, 0.2);
  OvletScene::Instance->GameState = OvletScene::GameStates::OvletGame;
  pvWindowManager::OpenWindow(NewObject("a window without a backdrop"));
  game.Rub(ON_EGG, 0.2);
  EXPECT_EQ(Damage(), 0);
}

TEST_F(EggTouchTest, ABonusHitAddsItsPowerButCannotBreakTheEggTwice) {
  Item::GetItem(ItemConf::ID_BonusHit).SetIsEquipped(true);
  Enter();
  const auto luckyTap = [&] {
    for (int draw = 0; draw < 3; ++draw) game.dice.Force(0);
    game.Tap(ON_EGG);
  };
  luckyTap();
  EXPECT_EQ(Damage(), 11);
  EXPECT_TRUE(inspect::ShowsText("Bonus 10"));

  // The hit itself takes the last point, so the bonus of 10 meets a broken egg and must not count
  // a second break or catch.
  Egg::Instance->SetCurrHp(1);
  luckyTap();
  EXPECT_EQ(Pref("egg_break_count"), 1);
  EXPECT_EQ(Pref("monster_capture_count_1"), 1);
}

TEST_F(EggTouchTest, GlovesPayByTheStageAndNoTouchCreatesAnObject) {
  UseSave("cleared_3");
  for (const auto& [glove, pay] :
       {std::pair{ItemConf::ID_BonusHit, 0}, {ItemConf::ID_BonusGold, 18}, {ItemConf::ID_BonusSilver, 9}}) {
    // Putting on the silver glove must push out the gold one: it pays 9 a hit, not 27.
    Item::GetItem(glove).SetIsEquipped(true);
    UserResourceDB::SetGoldCount(0);
    Enter(3);
    const auto made = Tracked::MadeCount();
    // Every roll is lucky, which also runs the pools dry.
    for (int draw = 0; draw < 200; ++draw) game.dice.Force(0);
    game.Rub(ON_EGG, 1);
    // A second of rubbing is 30 hits, so the gold glove earns 540 on stage 3 and the silver one
    // 270.
    EXPECT_EQ(UserResourceDB::GoldCount(), 30 * pay);
    EXPECT_EQ(Tracked::MadeCount(), made);
  }
}

TEST_F(EggTouchTest, TheNumbersOfARubFanOutAndStayOnTheScreen) {
  Enter();
  game.Rub(ON_EGG + Vec2{1.8f, 0}, 0.4);
  const auto numbers = inspect::ShownObjects("text_effect_");
  ASSERT_GE(numbers.size(), 7u);
  for (const Object* number : numbers) {
    EXPECT_TRUE(Camera::VIEW.Contains(number->Get<TextMesh>().WorldBounds().max));
    for (const Object* other : numbers) {
      if (other != number) {
        EXPECT_GT((other->Position() - number->Position()).XY().Length(), 0.25f);
      }
    }
  }
}

TEST_F(EggTouchTest, ABuffedPowerIsRoundedToEvenAndLastsOneEgg) {
  // These six raise the power to 7, and 7 times 1.5 is 10.5. Rounding half to even takes 10
  // points; rounding up would take 11.
  for (int monsterId : {1, 2, 57, 58, 59, 54}) MonsterDB::Write_CaptureCount(monsterId, 1);
  Enter();
  EggTouchController::Instance->StartTouchPowerBuff(1.5f);
  game.Tap(ON_EGG);
  EXPECT_EQ(Egg::Instance->CurrHp(), 990);
  // The new egg ends the buff: 1000 less the plain 7 is 993.
  OvletScene::Instance->NewGame();
  game.Tap(ON_EGG);
  EXPECT_EQ(Egg::Instance->CurrHp(), 993);
}

}  // namespace

}  // namespace ovlet
