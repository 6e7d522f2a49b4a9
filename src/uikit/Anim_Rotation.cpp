/*
 * Turns the object by a fixed angle each tick in an endless routine; its job handle keeps a second
 * `Play` from doubling the speed.
 */
#include "uikit/Anim_Rotation.h"

#include "uikit/Pace.h"

namespace ovlet {

void Anim_Rotation::OnEnable() {
  if (play_on_enable_) Play();
}

void Anim_Rotation::Play() {
  if (!turning_.IsRunning()) Start(PlayRoutine(), turning_);
}

Routine Anim_Rotation::PlayRoutine() {
  for (;;) {
    Owner().Rotate(RotationAngle());
    co_await ANIMATION_TICK;
  }
}

}  // namespace ovlet
