#pragma once

#include "engine/Object.h"

namespace ovlet {

/// The box in which a finger picks this object. The nearest one under a finger takes the touch, so
/// a collider alone is enough to shield what lies behind it.
class BoxCollider final : public Component {
 public:
  explicit BoxCollider(Vec2 boxSize = {1, 1}, Vec2 boxCenter = {}) : size(boxSize), center(boxCenter) {}

  Vec2 size;
  Vec2 center;
  bool enabled = true;

  Bounds WorldBounds() const { return Owner().LocalToWorld().Box(Bounds::Around(center, size)); }
  bool IsTouchable() const { return enabled && Owner().IsShown(); }
};

/// Reports presses on the `BoxCollider` of its object, one finger at a time.
class UIItem : public Component {
 public:
  Event<> OnDown;
  /// The finger was lifted or slid off, or the collider was disabled under it.
  Event<> OnUp;
  /// Follows `OnUp` when the finger was lifted over the item.
  Event<> OnClick;

  bool IsPressed() const { return finger_.has_value(); }
  /// Forgets the press under way: its release reports nothing. Hiding the object does the same.
  void CancelPress() { finger_.reset(); }

 protected:
  void OnDisable() override { CancelPress(); }

 private:
  friend class Input;

  std::optional<int> finger_;
};

}  // namespace ovlet
