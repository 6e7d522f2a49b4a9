#pragma once

#include "engine/Touchable.h"

namespace ovlet {

/// Something that falls through the screen to be caught by a finger: the base of the pieces of both catching
/// games. Its object needs a `BoxCollider`.
class FallingPiece : public Component {
 public:
  /// World units a tick.
  static constexpr float DROP_SPEED = 0.5f;
  static constexpr float STANDBY_MIN_X = -2.42f;
  static constexpr float STANDBY_MAX_X = 3.02f;
  static constexpr float STANDBY_Y = 7.12f;
  static constexpr float DROP_DEST_Y = -8.5f;

  /// Parks the piece above the view, at a random place from which it will fall next.
  void StandBy();
  /// Ends the fall where it is; the piece does not arrive.
  void StopDrop() { falling_.Stop(); }
  bool TouchJudgement(Vec2 point) const { return collider_->WorldBounds().Contains(point); }

 protected:
  void OnCreate() override { collider_ = Owner().Get<BoxCollider>(); }

  /// `onArrival` runs when the piece has passed the bottom of the view.
  void Fall(float speed, Callback onArrival);

 private:
  Routine FallRoutine(float speed, Callback onArrival);

  Ref<BoxCollider> collider_;
  Job falling_;
};

}  // namespace ovlet
