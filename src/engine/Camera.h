#pragma once

#include "engine/Math.h"

namespace ovlet {

/// The one fixed view: origin at the centre, y up. "Screen pixels" are a fixed grid at any window
/// size, origin at the lower left, so a rub or a drag feels the same everywhere.
struct Camera {
  static constexpr Vec2 SIZE{7.2f, 12.8f};
  static constexpr Vec2 SCREEN_PIXELS{360, 640};
  static constexpr float PIXELS_PER_UNIT = 50;
  static constexpr Bounds VIEW = Bounds::Around({}, SIZE);

  static constexpr Vec2 ScreenToWorld(Vec2 pixel) { return (pixel - SCREEN_PIXELS / 2) / PIXELS_PER_UNIT; }
};

}  // namespace ovlet
