#pragma once

#include "engine/Object.h"

namespace ovlet {

/// Jerks an object away and back again, `shakeCount` times.
class pvAnimShake : public Component {
 public:
  Ref<Object> targetTransform;
  /// Each shake goes by the opposite of this, then back.
  Vec2 shakeDistance;
  int shakeCount = 0;
  /// Of one shake, there and back.
  float shakeSecond = 0;

  /// Does nothing while a shake is under way.
  void Shake();

 protected:
  void OnDisable() override { MoveBack(); }

 private:
  Routine ShakeRoutine();
  void MoveBack();

  Job shaking_;
  bool isAway_ = false;
};

}  // namespace ovlet
