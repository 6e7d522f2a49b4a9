/*
 * Steps the object up and down by `floatingSpeed` each tick around the height read at the start.
 */
#include "uikit/pvAnimFloating.h"

#include "uikit/Pace.h"

namespace ovlet {

void pvAnimFloating::OnEnable() {
  if (floatingOnEnable) PlayFloating();
}

void pvAnimFloating::PlayFloating() {
  if (!floating_.IsRunning()) StartOnScreen(PlayFloatingRoutine(), floating_);
}

Routine pvAnimFloating::PlayFloatingRoutine() {
  const float restY = Owner().Position().y;
  for (float direction = 1;;) {
    // Multiplying by `direction` lets one test serve both ends. Height 0.3 and speed 0.3 give
    // offsets 0.3, 0, -0.3, 0.
    if ((Owner().Position().y - restY) * direction + BOUND_SLACK >= floatingHeight) direction = -direction;
    Owner().Translate({0, floatingSpeed * direction});
    co_await ANIMATION_TICK;
  }
}

}  // namespace ovlet
