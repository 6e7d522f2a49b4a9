/*
 * Teaches tapping and then rubbing on the real egg. The spoken steps move on when they are read,
 * while steps 3 and 5 wait for the egg: OnEggHPChanged measures the damage and starts step 4 or 6
 * once there is enough. OfferEgg opens those two steps and WithdrawEgg ends them, so the egg is
 * out of play while the doctor speaks.
 */
#include "tutorials/Tutorial_HowToBreakEgg.h"

#include "data/OvletDB.h"
#include "egg_screen/Egg.h"
#include "egg_screen/EggTouchController.h"
#include "egg_screen/OvletScene.h"

namespace ovlet {
namespace {

constexpr int DAMAGE_BY_TAPS = 10;
// Both limits count from full HP, so about 20 of these 30 are left for rubbing.
constexpr int DAMAGE_BY_TAPS_AND_RUBS = 30;

/// Brings the egg in front of the barrier, for one kind of touch.
void OfferEgg(bool EggTouchController::*kind) {
  EggTouchController& touch = *EggTouchController::Instance;
  // Sets just the flag that `kind` points to and leaves the other alone, so it relies on the
  // SetTouchEnabled(false) made earlier by Play or WithdrawEgg.
  touch.*kind = true;
  touch.Owner().SetLocalPosition({0, 0, -4});
}

void WithdrawEgg() {
  EggTouchController::Instance->SetTouchEnabled(false);
  EggTouchController::Instance->Owner().SetLocalPosition({});
}

}  // namespace

void Tutorial_HowToBreakEgg::OnCreate() {
  instance = this;
  Lesson::OnCreate();
}

bool Tutorial_HowToBreakEgg::CanPlay() const { return !IsTutorialCompleted() && OvletDB::EggBreakCount() <= 0; }

void Tutorial_HowToBreakEgg::Play() {
  OvletScene::Instance->GameState = OvletScene::GameStates::Tutorial;
  watchingEgg_ = Egg::Instance->OnHPChanged.Add(*this, Bind(&Tutorial_HowToBreakEgg::OnEggHPChanged));
  EggTouchController::Instance->SetTouchEnabled(false);
  mentBox->SetLocalPosition({0, 2.6f});
  touchBarrier->Show();
  Step1();
}

void Tutorial_HowToBreakEgg::Step1() {
  Step(1, SMILE);
  Say();
  OnceRead(&Tutorial_HowToBreakEgg::Step2);
}

void Tutorial_HowToBreakEgg::Step2() {
  Step(2, NORM);
  finger->PlayClick(Vec3{0.3f, -0.9f});
  Say();
  OnceRead(&Tutorial_HowToBreakEgg::Step3);
}

void Tutorial_HowToBreakEgg::Step3() {
  Step(3);
  finger->Hide();
  OfferEgg(&EggTouchController::TapEnabled);
}

void Tutorial_HowToBreakEgg::Step4() {
  Step(4, SMILE, Arm::GRAB_GLASS);
  WithdrawEgg();
  finger->PlayRub({-0.3f, -2}, {0.9f, -1.5f});
  Say();
  OnceRead(&Tutorial_HowToBreakEgg::Step5);
}

void Tutorial_HowToBreakEgg::Step5() {
  Step(5);
  finger->Hide();
  OfferEgg(&EggTouchController::RubEnabled);
}

void Tutorial_HowToBreakEgg::Step6() {
  Step(6, SMILE);
  WithdrawEgg();
  Say();
  OnceRead(&Tutorial_HowToBreakEgg::Finish);
}

void Tutorial_HowToBreakEgg::Finish() {
  Close();
  MarkCompleted();
  watchingEgg_.Disconnect();
  // A broken egg can end the lesson in step 3 or 5, while the egg is still in front. This also
  // turns touch off, so touch must be enabled after it.
  WithdrawEgg();
  EggTouchController::Instance->SetTouchEnabled(true);
  OvletScene::Instance->GameState = OvletScene::GameStates::OvletGame;
}

void Tutorial_HowToBreakEgg::OnEggHPChanged() {
  const Egg& egg = *Egg::Instance;
  // An egg that was left half broken may not last the lesson.
  if (egg.CurrHp() == 0) return Finish();

  // With 100 full HP, step 3 ends at 89 HP or less and step 5 at 69 or less. The step is checked
  // too, so each limit counts in its own step.
  const int damage = egg.FullHp() - egg.CurrHp();
  if (currStep() == 3 && damage > DAMAGE_BY_TAPS) return Step4();
  if (currStep() == 5 && damage > DAMAGE_BY_TAPS_AND_RUBS) Step6();
}

}  // namespace ovlet
