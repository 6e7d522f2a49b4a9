#include "tutorials/Tutorial_Missile.h"

#include "egg_screen/missiles/MissileButtonView.h"
#include "egg_screen/missiles/MissileGaugeBar.h"

namespace ovlet {
namespace {

constexpr Seconds GAUGE_BLINK{0.3f};

bool IsReadyToFire(pvButton& button) {
  return button.Owner().IsShown() && MissileButtonView::INSTANCE->IsMainButton(button);
}

}  // namespace

void Tutorial_Missile::OnCreate() {
  INSTANCE = this;
  visibleRoot->Hide();
  tutorialMessage->Owner().Hide();
}

void Tutorial_Missile::OnUpdate() {
  // The egg may break, a side game begin, or a swap end that was under way. Before the last step nothing is marked
  // as learnt, so the next press starts over.
  if (IsTutorialPlaying() && !IsReadyToFire(*missileBtn_)) Finish();
  Lesson::OnUpdate();
}

void Tutorial_Missile::Play() {
  visibleRoot->Show();
  blackScreen->Show();
  Step1();
}

void Tutorial_Missile::Step1() {
  Step(1);
  Say();
  missileBtn_ = MissileButtonView::INSTANCE->CurrMainButton();
  SetSortingLayerName(missileBtn_->Owner(), Layer::TUTORIAL);
  OnceRead(&Tutorial_Missile::Step2);
}

void Tutorial_Missile::Step2() {
  Step(2);
  Say();
  SetSortingLayerName(gaugeBar->Owner(), Layer::TUTORIAL);
  Start(BlinkGaugeBar(), blink_);
  OnceRead(&Tutorial_Missile::Step3);
}

void Tutorial_Missile::Step3() {
  Step(3);
  StopBlinkGaugeBar();
  tutorialMessage->Owner().Show();
  tutorialMessage->SetText(Line());
  Focus(*missileBtn_, JUST_IN_FRONT);
  MarkCompleted();
  Once(missileBtn_->OnDown, &Tutorial_Missile::Finish);
}

void Tutorial_Missile::Finish() {
  Close();
  StopBlinkGaugeBar();
  SetSortingLayerName(missileBtn_->Owner(), Layer::UI);
  SetSortingLayerName(gaugeBar->Owner(), Layer::UI);
  visibleRoot->Hide();
}

Routine Tutorial_Missile::BlinkGaugeBar() {
  gaugeBar->SetValue(1);
  for (bool visible = true;; visible = !visible) {
    gaugeBar->Owner().SetActive(visible);
    co_await GAUGE_BLINK;
  }
}

void Tutorial_Missile::StopBlinkGaugeBar() {
  if (!blink_.IsRunning()) return;
  // At once: a last blink would hide the gauge of a player who is quick to press.
  blink_.Stop();
  gaugeBar->Hide();
}

}  // namespace ovlet
