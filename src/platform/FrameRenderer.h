#pragma once

#include <tuple>

#include "engine/DrawList.h"
#include "platform/Assets.h"
#include "platform/FrameCache.h"
#include "platform/Painter.h"

namespace ovlet {

/// Where the camera's view lies in a target: as large as fits, centred.
struct Letterbox {
  Letterbox(int width, int height);

  float pixelsPerUnit;
  Affine worldToPixels;
};

/// Turns draw lists into strokes of a painter, loading pictures and rasterising glyphs on first use.
class FrameRenderer {
 public:
  FrameRenderer(const Assets& assets, Painter& painter) : assets_(assets), painter_(painter) {}

  void Render(const DrawList& list, int width, int height);

 private:
  struct LoadedPicture {
    Bitmap bitmap;
  };

  void Paint(const PictureDraw& draw, const Letterbox& view, Color color, const PixelBox& clip);
  void Paint(const GlyphDraw& draw, const Letterbox& view, Color color, const PixelBox& clip);
  Bitmap Load(const Picture& picture, int halvings) const;

  const Assets& assets_;
  Painter& painter_;
  FrameCache<std::pair<const Picture*, int>, LoadedPicture> pictures_{10 << 20};
  FrameCache<std::tuple<char32_t, int, int>, Typeface::Glyph> glyphs_{2 << 20};
};

}  // namespace ovlet
