/*
 * Drives the tutorial finger in three ways: a routine rocks it for a tap, a looping tween slides
 * it for a rub, and a routine bobs it after a lead-in. Each Play method first stops the routine or
 * tween already running, so that two never move the object together.
 */
#include "uikit/pvTutorialFinger.h"

#include "engine/Renderer.h"
#include "engine/Tween.h"
#include "uikit/Pace.h"
#include "uikit/pvTransformHelper.h"

namespace ovlet {

void pvTutorialFinger::OnCreate() {
  size_ = Owner().Get<Renderer>().WorldBounds().Size();
  Hide();
}

void pvTutorialFinger::StopAnimations() {
  StopRoutines();
  Tween::Stop(Owner());
}

void pvTutorialFinger::PlayClick(const Object& target) { PlayClick(target.Position() + Vec3(size_ / 2, -1)); }

void pvTutorialFinger::PlayClick(Vec3 position) {
  Owner().Show();
  StopAnimations();
  Start(PlayClickRoutine(position), click_);
}

Routine pvTutorialFinger::PlayClickRoutine(Vec3 position) {
  Owner().SetPosition(position);
  for (bool pressing = true;; pressing = !pressing) {
    Owner().SetRotation(pressing ? 60 : 90);
    co_await Seconds(0.25f);
  }
}

void pvTutorialFinger::PlayRub(Vec2 from, Vec2 to) {
  Owner().Show();
  StopAnimations();
  Owner().SetPosition(Vec3(from));
  Owner().SetRotation(0);
  Tween::MoveToXY(Owner(), to, {.time = 0.25f, .ease = Ease::Linear, .loop = Loop::PingPong});
}

void pvTutorialFinger::StopRub() { Tween::Stop(Owner()); }

void pvTutorialFinger::PlayFloat(Vec2 pos) {
  StopAnimations();
  Start(PlayFloatRoutine(pos), float_);
}

Routine pvTutorialFinger::PlayFloatRoutine(Vec2 pos) {
  constexpr int TICKS_EACH_WAY = 11;
  constexpr float STRIDE = 0.02f;
  co_await LEAD_IN;
  // A tween begun on the object during the lead-in would fight the bobbing, so tweens are stopped
  // once more.
  Tween::Stop(Owner());
  pvTransformHelper::SetXY(Owner(), pos);
  Owner().SetRotation(0);
  // Eleven ticks of 0.02 take it 0.22 down and eleven more bring it back, so it does not drift.
  for (float stride = -STRIDE;; stride = -stride) {
    for (int tick = 0; tick < TICKS_EACH_WAY; ++tick) {
      Owner().Translate({0, stride});
      co_await ANIMATION_TICK;
    }
  }
}

}  // namespace ovlet
