/*
 * Moves the picture one step per tick and counts its height: with 20 ticks it climbs 21 steps,
 * then sinks 21.
 */
#include "hub/collection/Hover.h"

#include "uikit/Pace.h"

namespace ovlet {

Routine Hover(Ref<Object> picture, float step, int ticks) {
  int direction = 1;
  for (int height = 0; picture && picture->IsShown(); height += direction) {
    if (height > ticks) direction = -1;
    if (height <= 0) direction = 1;
    picture->Translate({0, step * static_cast<float>(direction)});
    co_await ANIMATION_TICK;
  }
}

}  // namespace ovlet
