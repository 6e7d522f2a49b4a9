#pragma once

#include <string_view>

#include "engine/Renderer.h"

namespace ovlet {

/// Beams of light all around its object, tinted by `color`. They are drawn one by one: as a single picture,
/// most of a sunburst is the gaps between its beams, and a painter without a GPU pays for those too.
class Sunburst : public Renderer {
 public:
  /// `beamSprite` is a square with the beam along its diagonal, from the lower left.
  Sunburst(std::string_view beamSprite, float diameter)
      : beam_(PictureCatalog::Current().Require(beamSprite)), diameter_(diameter) {}

  Bounds LocalBounds() const override { return Bounds::Around({}, {diameter_, diameter_}); }
  void Draw(DrawList& list, const Bounds& clip) const override;

 private:
  const Picture* beam_;
  float diameter_;
};

}  // namespace ovlet
