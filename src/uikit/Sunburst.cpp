#include "uikit/Sunburst.h"

namespace ovlet {
namespace {

constexpr int BEAM_COUNT = 12;
/// Degrees from a beam's middle to either edge.
constexpr float HALF_SPREAD = 7.5f;
/// The side of a beam's diamond, as a share of the diameter. Its tip has faded away before it would stick out.
constexpr float SIDE = 0.32f;

}  // namespace

void Sunburst::Draw(DrawList& list, const Bounds& clip) const {
  if (!beam_) return;
  const Affine toWorld = Owner().LocalToWorld();
  const float side = SIDE * diameter_;
  for (int beam = 0; beam < BEAM_COUNT; ++beam) {
    const float heading = 360.0f * static_cast<float>(beam) / BEAM_COUNT;
    const Affine diamond{{}, Direction(heading - HALF_SPREAD) * side, Direction(heading + HALF_SPREAD) * side};
    list.push_back({PictureDraw{beam_, {{0, 0}, {1, 1}}, toWorld * diamond}, color, clip});
  }
}

}  // namespace ovlet
