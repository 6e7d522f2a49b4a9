#pragma once

#include "engine/Tween.h"

namespace ovlet {

/// Moves its object from one local position to another.
class pvAnimMove : public Component {
 public:
  /// Raised `moveTime` after the start, looping or not; the object then goes back to `localMoveFrom`. With
  /// no listener it stays where it arrives.
  Event<pvAnimMove&> OnMoveDone;
  Vec3 localMoveFrom;
  Vec3 localMoveTo;
  float moveTime = 1;
  Ease easeType = Ease::Linear;
  Loop loopType = Loop::None;
  bool playOnEnable = false;

  void PlayMove();
  /// The object stays where it is, and `OnMoveDone` is not raised.
  void StopMove();

 protected:
  void OnEnable() override;

 private:
  Routine PlayMoveRoutine();

  Job move_;
};

}  // namespace ovlet
