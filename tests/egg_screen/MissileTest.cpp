/*
 * Holds, releases and taps the missile button and follows the gauge, the stock of missiles and the
 * egg. The fixture gives two missiles and opens the egg scene. Holding the button runs the gauge
 * and letting go fires, so HoldButton and Release each add a step in which the engine can see the
 * finger. Between the two, tests empty the stock or break the egg.
 */
#include "data/UserResourceDB.h"
#include "egg_screen/Egg.h"
#include "egg_screen/StageBackgroundManager.h"
#include "egg_screen/missiles/MissileController.h"
#include "engine/Time.h"
#include "support/GameTest.h"

namespace ovlet {
namespace {

class MissileTest : public GameTest {
 protected:
  MissileTest() {
    UseSave("lessons_done");
    UserResourceDB::SetMissileCount(2);
    Start("OvletScene");
  }

  void HoldButton() {
    game.engine.input.FingerDown(0, *inspect::ReachablePoint("missileBtn"));
    game.Step();
  }

  void Release() {
    game.engine.input.FingerUp(0);
    game.Step();
  }
};

TEST_F(MissileTest, TheGaugeSweepsUpAndDownAndStartsOver) {
  const MissileGaugeBar& gauge = *MissileController::instance->missileGaugeBar;
  std::vector<long> percents;
  for (HoldButton(); percents.size() < 22 && Time::Now() < 2; game.Step()) {
    const long percent = std::lround(gauge.Value() * 100);
    // Repeats are dropped, so the list shows the values of the gauge and not how long it rests on
    // each.
    if (percents.empty() || percents.back() != percent) percents.push_back(percent);
  }
  // The stride depends on the level: 8 near the bottom, 12 from 56 and 15 from 80. The ends are
  // clamped, so 95 goes to 100 and 6 to 0.
  EXPECT_THAT(percents, testing::ElementsAre(8, 16, 24, 32, 40, 48, 56, 68, 80, 95, 100, 85, 70, 58, 46, 38, 30, 22, 14,
                                             6, 0, 8));
}

TEST_F(MissileTest, AReleaseNeverSpendsFromNothing) {
  HoldButton();
  // Emptied while the button is down: a check made at the press alone would let the count fall
  // below zero.
  UserResourceDB::SetMissileCount(0);
  Release();
  game.Wait(1);
  EXPECT_EQ(UserResourceDB::MissileCount(), 0);
  EXPECT_EQ(Egg::Instance->CurrHp(), 1000);
}

TEST_F(MissileTest, AnEggThatBreaksUnderTheHeldButtonStopsTheGauge) {
  HoldButton();
  Egg::Instance->SetCurrHp(0);
  game.Wait(0.1);
  // Read after the break, so the comparison covers the release alone.
  const int owned = UserResourceDB::MissileCount();
  const MissileGaugeBar& gauge = *MissileController::instance->missileGaugeBar;
  const float stoppedAt = gauge.Value();
  Release();
  game.Wait(0.2);
  EXPECT_EQ(gauge.Value(), stoppedAt);
  EXPECT_FALSE(gauge.Owner().IsActive());
  EXPECT_EQ(UserResourceDB::MissileCount(), owned);
}

TEST_F(MissileTest, EveryMissileReportsEvenAfterTheEggHasBroken) {
  std::vector<int> powers;
  MissileController::instance->OnEachMissileExploded.Add(*Egg::Instance, [&](int power) { powers.push_back(power); });
  // The third missile takes the last 5 points; the fourth and fifth must still report.
  Egg::Instance->SetCurrHp(25);
  Tap("missileBtn");
  game.Wait(1);
  EXPECT_THAT(powers, testing::ElementsAre(10, 10, 10, 10, 10));
  EXPECT_EQ(Pref("egg_break_count"), 1);
}

TEST_F(MissileTest, LeavingInMidShakeDoesNotShiftTheKeptBackground) {
  const Ref<Object> background = StageBackgroundManager::CurrBackground();
  Tap("missileBtn");
  while (background->Position().x == 0 && Time::Now() < 1) game.Step();
  ASSERT_THAT(background->Position(), IsAt(-0.2, 0));
  // The background is kept from screen to screen, so leaving must take back the offset of -0.2.
  LoadScreen("Elsewhere");
  EXPECT_THAT(background->Position(), IsAt(0, 0));
}

}  // namespace
}  // namespace ovlet
