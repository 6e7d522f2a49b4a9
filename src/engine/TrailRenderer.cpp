/*
 * Records where the object has been and draws each pair of neighbouring points as a stretched
 * strip with a disc at the newer end. Updates drop points older than `time`, and enabling starts
 * over with an empty path.
 */
#include "engine/TrailRenderer.h"

#include "engine/Time.h"

namespace ovlet {
namespace {

/// After a longer pause the object was put somewhere else, not drawn there: no streak joins the two.
constexpr double LONGEST_PAUSE = 0.08;

}  // namespace

void TrailRenderer::OnEnable() {
  path_.clear();
  lastPosition_ = Owner().Position().XY();
}

void TrailRenderer::OnUpdate() {
  const double now = Time::Now();
  while (!path_.empty() && now - path_.front().at >= time) path_.pop_front();

  const Vec2 position = Owner().Position().XY();
  // A point is added only when the position changed. Neighbours therefore differ, which `Draw`
  // relies on when it divides by their distance.
  if (position != std::exchange(lastPosition_, position)) path_.push_back({position, now});
}

void TrailRenderer::Draw(DrawList& list, const Bounds& clip) const {
  if (!dot_) return;
  for (std::size_t i = 1; i < path_.size(); ++i) {
    const Point& from = path_[i - 1];
    const Point& to = path_[i];
    if (to.at - from.at > LONGEST_PAUSE) continue;

    // With `time` and `width` both 0.2, a point 0.05 s old is 0.15 thick.
    const float thickness = width * (1 - static_cast<float>(Time::Now() - to.at) / time);
    const Vec2 along = to.position - from.position;
    const Vec2 across = Vec2{-along.y, along.x} * (thickness / along.Length());
    const Affine streak{from.position - across / 2, along, across};
    const Affine joint = Affine::Onto(Bounds::Around(to.position, {thickness, thickness}));
    list.push_back({PictureDraw{dot_, {{0.49f, 0}, {0.51f, 1}}, streak}, color, clip});
    list.push_back({PictureDraw{dot_, {{0, 0}, {1, 1}}, joint}, color, clip});
  }
}

}  // namespace ovlet
