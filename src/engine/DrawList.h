#pragma once

#include <variant>
#include <vector>

#include "engine/Math.h"
#include "engine/PictureCatalog.h"

namespace ovlet {

/// A part of a picture, laid on a parallelogram.
struct PictureDraw {
  const Picture* picture;
  /// In the picture's unit square, y up.
  Bounds part;
  /// Takes the unit square to the world.
  Affine placement;
  /// Adds light instead of covering.
  bool additive = false;
};

/// One character, or its outline.
struct GlyphDraw {
  char32_t character;
  /// In world units, as the text stands when nothing scales it.
  float size;
  /// How far the shape is grown on every side; 0 is the character itself.
  float outline;
  /// Takes the pen's own space, its origin on the baseline, to the world.
  Affine placement;
};

struct DrawItem {
  std::variant<PictureDraw, GlyphDraw> shape;
  Color color;
  /// Nothing is drawn outside this box of the world.
  Bounds clip;
};

/// One frame, back to front: all that the platform needs to know to draw it.
using DrawList = std::vector<DrawItem>;

}  // namespace ovlet
