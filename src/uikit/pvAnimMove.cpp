#include "uikit/pvAnimMove.h"

#include "uikit/Pace.h"

namespace ovlet {

void pvAnimMove::OnEnable() {
  if (playOnEnable) PlayMove();
}

void pvAnimMove::PlayMove() { Start(PlayMoveRoutine(), move_); }

void pvAnimMove::StopMove() {
  move_.Stop();
  Tween::StopTree(Owner(), Tween::Kind::Move);
}

Routine pvAnimMove::PlayMoveRoutine() {
  Tween::StopTree(Owner(), Tween::Kind::Move);
  // Also before the pause, or one frame would show the object where it was left.
  Owner().SetLocalPosition(localMoveFrom);
  co_await LEAD_IN;
  Owner().SetLocalPosition(localMoveFrom);
  Tween::MoveTo(Owner(), localMoveTo, {.time = moveTime, .ease = easeType, .loop = loopType, .local = true});
  if (!OnMoveDone.HasListeners()) co_return;

  co_await Seconds(moveTime);
  // Its last step is still to come, and would undo the return to the start.
  if (loopType == Loop::None) Tween::Stop(Owner(), Tween::Kind::Move);
  OnMoveDone(*this);
  Owner().SetLocalPosition(localMoveFrom);
}

}  // namespace ovlet
