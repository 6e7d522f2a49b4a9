#pragma once

#include "engine/Input.h"

namespace ovlet {

/// Reports a finger that moves over one collider, at most once every `minRubSec`.
class pvBoxColliderRubManager : public Component {
 public:
  /// With the collider's object and the world point.
  Event<Object&, Vec2> OnRubbed;
  Ref<BoxCollider> targetCollider;
  bool isRubEnabled = false;
  float minRubSec = 0;
  /// In screen pixels a step, along either axis.
  float minRubDistance = 0;

 protected:
  void OnEnable() override;

 private:
  void OnTouchDown(const Gesture& gesture);

  double lastTouchDownTime_ = 0;
};

}  // namespace ovlet
