/*
 * Turns touch steps on the target collider's object into `OnRubbed`, after a time gate and then a
 * distance gate.
 */
#include "uikit/pvBoxColliderRubManager.h"

#include "engine/Time.h"

namespace ovlet {

void pvBoxColliderRubManager::OnEnable() { Listen(Touch::OnDown(), &pvBoxColliderRubManager::OnTouchDown); }

void pvBoxColliderRubManager::OnTouchDown(const Gesture& gesture) {
  if (!isRubEnabled || !targetCollider || gesture.picked != targetCollider->Owner()) return;
  if (Time::Now() - lastTouchDownTime_ + Time::SLACK < minRubSec) return;
  // Set before the distance test, so a step that is too short also starts a new wait.
  lastTouchDownTime_ = Time::Now();
  if (std::max(std::abs(gesture.delta.x), std::abs(gesture.delta.y)) > minRubDistance) {
    OnRubbed(*gesture.picked, gesture.worldPoint);
  }
}

}  // namespace ovlet
