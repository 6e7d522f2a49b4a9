/*
 * Returns the object to its first position before sliding in, so an interrupted slide cannot shift
 * the destination.
 */
#include "uikit/pvUISlideIn.h"

namespace ovlet {

void pvUISlideIn::OnEnable() {
  Owner().SetPosition(initialPosition_);
  Tween::MoveFrom(Owner(), slideFrom_LocalPosition, {.time = slideTime, .ease = easeType});
}

}  // namespace ovlet
