/*
 * Turns the object endlessly; the negated angle makes it clockwise.
 */
#include "uikit/pvAnimRotate.h"

namespace ovlet {

Routine pvAnimRotate::PlayRoutine() {
  for (;;) {
    Owner().Rotate(-unitAngle);
    co_await Seconds(tickTime);
  }
}

}  // namespace ovlet
