#include "engine/Input.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Renderer.h"

namespace ovlet {

Event<const Gesture&>& Touch::OnStart() { return Engine::Current().input.onStart; }
Event<const Gesture&>& Touch::OnDown() { return Engine::Current().input.onDown; }
Event<const Gesture&>& Touch::OnUp() { return Engine::Current().input.onUp; }

bool Keys::WasPressed(Key key) { return Engine::Current().input.WasPressed(key); }

BoxCollider* Input::Pick(Vec2 worldPoint) const {
  BoxCollider* nearest = nullptr;
  Engine::Current().world.ForEachShown([&](const Object& object) {
    for (const auto& component : object.Components()) {
      // Asked of every shown component in every step of a rub, where a `dynamic_cast` costs more than the hit.
      if (Component& candidate = *component; typeid(candidate) != typeid(BoxCollider)) continue;
      auto* collider = static_cast<BoxCollider*>(component.get());
      if (!collider->enabled || !collider->WorldBounds().Contains(worldPoint)) continue;
      if (!VisibleArea(object).Contains(worldPoint)) continue;
      if (!nearest || object.Depth() <= nearest->Owner().Depth()) nearest = collider;
    }
  });
  return nearest;
}

void Input::Step() {
  pressedKey_.reset();
  if (!queuedKeys_.empty()) {
    pressedKey_ = queuedKeys_.front();
    queuedKeys_.pop_front();
  }

  TakeReports();
  for (Finger& finger : fingers_) Dispatch(finger);
  std::erase_if(fingers_, [](const Finger& finger) { return finger.lifted; });
}

/// Stops at a report that would undo one of this same step, so that even the quickest tap is down
/// for one step, at the point where it landed.
void Input::TakeReports() {
  for (; !queue_.empty(); queue_.pop_front()) {
    const Report& report = queue_.front();
    const auto finger = std::ranges::find(fingers_, report.finger, &Finger::id);
    if (finger == fingers_.end()) {
      if (report.kind == Report::Down) fingers_.push_back({report.finger, report.point, report.point, true, false, {}});
    } else if (finger->isNew || finger->lifted) {
      return;
    } else if (report.kind == Report::Up) {
      finger->lifted = true;
    } else {
      finger->point = report.point;
    }
  }
}

void Input::Dispatch(Finger& finger) {
  const BoxCollider* collider = Pick(finger.point);
  const Vec2 moved = finger.point - std::exchange(finger.lastPoint, finger.point);
  const Gesture gesture{finger.id, collider ? &collider->Owner() : nullptr, finger.point,
                        moved * Camera::PIXELS_PER_UNIT};

  if (std::exchange(finger.isNew, false)) {
    onStart(gesture);
    UIItem* item = collider && collider->IsTouchable() ? collider->Owner().Find<UIItem>() : nullptr;
    if (item && !item->IsPressed()) {
      finger.held = item;
      item->finger_ = finger.id;
      item->OnDown();
    }
  }
  // A finger's last stretch counts too, when it comes in the step of the release.
  if (!finger.lifted || moved != Vec2{}) onDown(gesture);
  if (finger.lifted) onUp(gesture);
  // After the gestures, since a drag may have carried the item along with the finger.
  FollowHeldItem(finger);
}

void Input::FollowHeldItem(Finger& finger) {
  UIItem* item = finger.held.Get();
  if (!item || item->finger_ != finger.id) return;

  const bool over = item->Owner().Get<BoxCollider>().IsTouchable() && IsOver(*item, finger.point);
  if (over && !finger.lifted) return;
  item->CancelPress();
  item->OnUp();
  if (over) item->OnClick();
}

/// A pressed button shrinks a little; a finger near its edge must not count as having slid off.
bool Input::IsOver(const UIItem& item, Vec2 point) const {
  constexpr float HELD_MARGIN = 1.1f;
  const BoxCollider* picked = Pick(point);
  if (picked && &picked->Owner() == &item.Owner()) return true;

  const Bounds box = item.Owner().Get<BoxCollider>().WorldBounds();
  const bool covered = picked && picked->Owner().Depth() < item.Owner().Depth();
  return !covered && !box.Contains(point) && Bounds::Around(box.Center(), box.Size() * HELD_MARGIN).Contains(point);
}

}  // namespace ovlet
