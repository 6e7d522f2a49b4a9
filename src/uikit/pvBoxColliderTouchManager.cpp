/*
 * Passes on a touch that starts on the target collider's object and remembers its world point.
 */
#include "uikit/pvBoxColliderTouchManager.h"

namespace ovlet {

void pvBoxColliderTouchManager::OnEnable() { Listen(Touch::OnStart(), &pvBoxColliderTouchManager::OnTouchStart); }

void pvBoxColliderTouchManager::OnTouchStart(const Gesture& gesture) {
  // Cleared first, so a touch that is turned down leaves no old point behind.
  touchedPoint_ = {};
  if (!isTouchEnabled || !targetCollider || gesture.picked != targetCollider->Owner()) return;
  touchedPoint_ = gesture.worldPoint;
  OnObjectTouched(*gesture.picked, touchedPoint_);
}

}  // namespace ovlet
