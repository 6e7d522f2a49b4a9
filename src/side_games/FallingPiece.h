#pragma once

#include "engine/Touchable.h"

namespace ovlet {

/// Something that falls through the screen to be caught by a finger: the base of the pieces of both catching
/// games. Its object needs a `BoxCollider`.
class FallingPiece : public Component {
 public:
  /// Parks the piece above the view, at a random place from which it will fall next.
  void StandBy();
  /// Ends the fall where it is; the piece does not arrive.
  void StopDrop() { falling_.Stop(); }
  bool TouchJudgement(Vec2 point) const { return collider_->WorldBounds().Contains(point); }

 protected:
  /// Where a game's pieces fall, in world units.
  struct Course {
    float minX;
    float maxX;
    float startY;
    float destY;
  };

  explicit FallingPiece(Course course) : course_(course) {}

  void OnCreate() override { collider_ = Owner().Get<BoxCollider>(); }

  /// `speed` is in world units a tick. `onArrival` runs when the piece has passed the bottom of the view.
  void Fall(float speed, Callback onArrival);

 private:
  Routine FallRoutine(float speed, Callback onArrival);

  Course course_;
  Ref<BoxCollider> collider_;
  Job falling_;
};

}  // namespace ovlet
