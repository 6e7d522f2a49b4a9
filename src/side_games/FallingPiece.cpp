#include "side_games/FallingPiece.h"

#include "engine/Random.h"
#include "uikit/Pace.h"
#include "uikit/pvTransformHelper.h"

namespace ovlet {

void FallingPiece::StandBy() {
  pvTransformHelper::SetXY(Owner(), Random::Range(STANDBY_MIN_X, STANDBY_MAX_X), STANDBY_Y);
}

void FallingPiece::Fall(float speed, Callback onArrival) {
  StopDrop();
  StartOnScreen(FallRoutine(speed, std::move(onArrival)), falling_);
}

Routine FallingPiece::FallRoutine(float speed, Callback onArrival) {
  while (Owner().Position().y > DROP_DEST_Y) {
    Owner().Translate({0, -speed});
    co_await ANIMATION_TICK;
  }
  onArrival();
}

}  // namespace ovlet
