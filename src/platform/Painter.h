#pragma once

#include "engine/Math.h"
#include "platform/Bitmap.h"

namespace ovlet {

/// Whole pixels, y down; `right` and `bottom` lie just outside.
struct PixelBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool operator==(const PixelBox&) const = default;
};

/// A part of a bitmap, laid on a parallelogram of the target.
struct Stroke {
  const Bitmap& bitmap;
  /// In the bitmap's pixels, y down.
  Bounds part;
  /// Takes the unit square, (0, 0) being the part's upper left corner, to the target's pixels.
  Affine placement;
  /// Premultiplied, like the bitmap.
  Color tint;
  PixelBox clip;
};

/// The one thing that a GPU and the software path do differently.
class Painter {
 public:
  virtual ~Painter() = default;

  /// Starts a black frame of that size.
  virtual void Begin(int width, int height) = 0;
  virtual void Paint(const Stroke& stroke) = 0;
};

}  // namespace ovlet
