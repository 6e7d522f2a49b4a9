#pragma once

#include "engine/Object.h"

namespace ovlet {

/// Sets some of an object's world coordinates and keeps the others.
struct pvTransformHelper {
  static void SetX(Object& obj, float x);
  static void SetXY(Object& obj, float x, float y);
  static void SetXY(Object& obj, Vec2 vec) { SetXY(obj, vec.x, vec.y); }
  /// The vector's z is ignored.
  static void SetXY(Object& obj, Vec3 vec) { SetXY(obj, vec.x, vec.y); }
  static void SetZ(Object& obj, float z);

  /// Scales `obj` so that its longer side is the container's shorter side times `scaleRate`. Both need a renderer.
  static void SetScaleByContainer(Object& obj, const Object& container, float scaleRate);
};

}  // namespace ovlet
