/*
 * Moves a cloud by `speed` each tick and wraps it around the sky. Both extents are measured once,
 * on creation.
 */
#include "uikit/CloudAnimation.h"

#include "engine/Renderer.h"
#include "uikit/Pace.h"
#include "uikit/pvTransformHelper.h"

namespace ovlet {
namespace {

Bounds FirstDrawnBounds(const Object& root) { return Ref(root.FindInTree<Renderer>())->WorldBounds(); }

}  // namespace

void CloudAnimation::OnCreate() {
  cloud_bounds_ = FirstDrawnBounds(Owner());
  sky_bounds_ = FirstDrawnBounds(*sky);
}

Routine CloudAnimation::Drift() {
  const float halfWidth = cloud_bounds_.Size().x / 2;
  for (;;) {
    if (Owner().Position().x - halfWidth < sky_bounds_.max.x) {
      Owner().Translate({speed, 0});
    } else {
      // With a half width of 1 and a sky from -5 to 5, the cloud leaves at 6 and re-enters at -6,
      // out of sight both times.
      pvTransformHelper::SetX(Owner(), sky_bounds_.min.x - halfWidth);
    }
    co_await ANIMATION_TICK;
  }
}

}  // namespace ovlet
