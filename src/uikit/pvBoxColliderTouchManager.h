#pragma once

#include "engine/Input.h"

namespace ovlet {

/// Reports each finger that comes down on one collider which is no button.
class pvBoxColliderTouchManager : public Component {
 public:
  /// With the collider's object and the world point.
  Event<Object&, Vec2> OnObjectTouched;
  Ref<BoxCollider> targetCollider;
  bool isTouchEnabled = false;

  /// Where the latest touch landed when it was reported, else the origin.
  Vec2 touchedPoint() const { return touchedPoint_; }

 protected:
  void OnEnable() override;

 private:
  void OnTouchStart(const Gesture& gesture);

  Vec2 touchedPoint_;
};

}  // namespace ovlet
