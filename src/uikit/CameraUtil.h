#pragma once

#include "engine/Camera.h"

namespace ovlet {

struct CameraUtil {
  /// The part of the world that the one camera shows.
  static constexpr Bounds GetWorldBounds() { return Camera::VIEW; }
};

}  // namespace ovlet
