/*
 * Moves the gauge up and down between 0 and 1, one step a tick, until its job is stopped.
 */
#include "egg_screen/missiles/MissileGaugeBar.h"

#include "uikit/Pace.h"

namespace ovlet {
namespace {

/// The gauge hurries through its best stretch.
float StepFrom(float value) {
  if (value > 0.75f) return 0.15f;
  return value > 0.5f ? 0.12f : 0.08f;
}

}  // namespace

void MissileGaugeBar::OnCreate() {
  SetValue(0);
  Hide();
}

void MissileGaugeBar::MoveGaugeBar() {
  StopGaugeBar();
  StartOnScreen(MoveGaugeBarRoutine(), sweep_);
}

Routine MissileGaugeBar::MoveGaugeBarRoutine() {
  for (float value = 0, direction = 1;;) {
    value = std::clamp(value + StepFrom(value) * direction, 0.0f, 1.0f);
    SetValue(value);
    // The clamp makes both ends exact, so == is enough: from 0.95 a step of 0.15 lands on 1.
    if (value == 0 || value == 1) direction = -direction;
    co_await ANIMATION_TICK;
  }
}

}  // namespace ovlet
