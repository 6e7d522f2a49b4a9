/*
 * Shifts the target away and back in two halves of `shakeSecond`, with `isAway_` recording which
 * half is running.
 */
#include "uikit/pvAnimShake.h"

#include <utility>

namespace ovlet {

void pvAnimShake::Shake() {
  if (!shaking_.IsRunning()) Start(ShakeRoutine(), shaking_);
}

Routine pvAnimShake::ShakeRoutine() {
  for (int i = 0; i < shakeCount; ++i) {
    targetTransform->Translate(-shakeDistance);
    isAway_ = true;
    co_await Seconds(shakeSecond / 2);
    MoveBack();
    co_await Seconds(shakeSecond / 2);
  }
}

void pvAnimShake::MoveBack() {
  // Clearing the flag as it is read allows one return per shift, whether the routine or
  // `OnDisable` asks first.
  if (std::exchange(isAway_, false) && targetTransform) targetTransform->Translate(shakeDistance);
}

}  // namespace ovlet
