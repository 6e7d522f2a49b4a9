/*
 * Implements the bar, the slider and the scrolling window. `Draggable` ties a control to one
 * finger and passes that finger's movement to `OnDrag`, where the slider takes the finger's
 * position and the window its movement. Each control clamps its value in one setter, which also
 * moves what is seen, so both always agree.
 */
#include "engine/Controls.h"

#include "engine/Camera.h"

namespace ovlet {
namespace {

/// Also turns what is not a number into 0.
float ClampShare(float value) { return value > 0 ? std::min(value, 1.0f) : 0; }

}  // namespace

void ProgressBar::SetValue(float value) {
  value_ = ClampShare(value);
  fill->clipRect = {0, 0, value_, 1};
}

void Draggable::OnEnable() {
  Listen(Touch::OnStart(), [this](const Gesture& gesture) {
    // A second finger cannot take over while the first still holds the control.
    if (!finger_ && gesture.picked == Owner()) finger_ = gesture.finger;
  });
  Listen(Touch::OnDown(), [this](const Gesture& gesture) {
    if (finger_ == gesture.finger) OnDrag(gesture);
  });
  Listen(Touch::OnUp(), [this](const Gesture& gesture) {
    if (finger_ == gesture.finger) finger_.reset();
  });
}

void Scrollbar::SetValue(float value) {
  value_ = ClampShare(value);
  const Vec3 at = thumb->LocalPosition();
  thumb->SetLocalPosition({(value_ - 0.5f) * length, at.y, at.z});
  if (bar) bar->SetValue(value_);
}

void Scrollbar::OnDrag(const Gesture& gesture) {
  const float before = value_;
  // The inverse of the setter's sum: with a length of 4, a finger at x = 1 gives 0.75, which puts
  // the thumb back at 1. `OnScroll` is raised only here, so setting a value from code does not
  // notify anyone.
  SetValue(Owner().LocalToWorld().Inverse().Point(gesture.worldPoint).x / length + 0.5f);
  if (value_ != before) OnScroll(*this);
}

void ScrollArea::OnCreate() {
  Owner().clip = Bounds::Around({}, Owner().Get<BoxCollider>().size);
  // Measured once. Content that changes later needs another `SetContentLength`.
  SetContentLength(MeasureContentLength());
}

float ScrollArea::MeasureContentLength() const {
  Bounds drawn;
  for (const auto& renderer : content->FindAllInTree<Renderer>()) {
    // Not by way of the world, where a window that is just popping up has no size yet.
    Affine toContent;
    // Stops below `content`, so its own scroll position does not count.
    for (const Object* object = &renderer->Owner(); object != content.Get(); object = object->Parent()) {
      toContent = object->LocalToParent() * toContent;
    }
    drawn = drawn.Union(toContent.Box(renderer->LocalBounds()));
  }
  return drawn.Size().y;
}

void ScrollArea::SetContentLength(float length) {
  contentLength_ = length;
  glide_ = 0;
  ScrollTo(0);
}

void ScrollArea::OnDrag(const Gesture& gesture) {
  // Pixels become world units: 10 pixels move the content by 0.2. The last movement is kept as the
  // speed of the glide after release.
  glide_ = gesture.delta.y / Camera::PIXELS_PER_UNIT;
  ScrollTo(offset_ + glide_);
}

void ScrollArea::OnUpdate() {
  constexpr float GLIDE_KEPT_PER_STEP = 0.92f;
  constexpr float SLOWEST_GLIDE = 0.001f;
  if (IsDragged() || std::abs(glide_) < SLOWEST_GLIDE) return;
  glide_ *= GLIDE_KEPT_PER_STEP;
  ScrollTo(offset_ + glide_);
}

void ScrollArea::ScrollTo(float offset) {
  const float height = Owner().Get<BoxCollider>().size.y;
  const float range = std::max(0.0f, contentLength_ - height);
  // Content shorter than the window has a range of 0 and stays at the top.
  offset_ = std::clamp(offset, 0.0f, range);
  content->SetLocalPosition({content->LocalPosition().x, height / 2 + offset_});

  if (!marker) return;
  marker->SetActive(range > 0);
  const float travel = height - marker->Get<Renderer>().LocalBounds().Size().y;
  // In a window 4 high, a marker 0.5 high travels 3.5: from 1.75 at the top through 0 halfway to
  // -1.75.
  if (range > 0) marker->SetLocalPosition({marker->LocalPosition().x, (0.5f - offset_ / range) * travel});
}

}  // namespace ovlet
