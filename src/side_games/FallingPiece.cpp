/*
 * Lowers a piece by a fixed step each tick until it is at or below its course's end, then calls
 * back once.
 */
#include "side_games/FallingPiece.h"

#include "engine/Random.h"
#include "uikit/Pace.h"
#include "uikit/pvTransformHelper.h"

namespace ovlet {

void FallingPiece::StandBy() {
  pvTransformHelper::SetXY(Owner(), Random::Range(course_.minX, course_.maxX), course_.startY);
}

void FallingPiece::Fall(float speed, Callback onArrival) {
  // Otherwise an earlier fall would go on beside the new one and move the piece twice a tick.
  StopDrop();
  StartOnScreen(FallRoutine(speed, std::move(onArrival)), falling_);
}

Routine FallingPiece::FallRoutine(float speed, Callback onArrival) {
  while (Owner().Position().y > course_.destY) {
    Owner().Translate({0, -speed});
    co_await ANIMATION_TICK;
  }
  onArrival();
}

}  // namespace ovlet
