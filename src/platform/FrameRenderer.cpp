#include "platform/FrameRenderer.h"

#include "engine/Camera.h"
#include "engine/Log.h"

namespace ovlet {
namespace {

constexpr int MOST_HALVINGS = 4;
constexpr float MOST_GLYPH_ENLARGEMENT = 3;

int Rounded(float value) { return static_cast<int>(std::lround(value)); }

Color Premultiplied(Color color, bool additive) {
  return color * Color{color.a, color.a, color.a, static_cast<std::uint8_t>(additive ? 0 : 255)};
}

/// How often a picture can be halved and still have a pixel for each of the screen's. Filtering alone
/// makes a picture jagged once it is shown at less than half its size.
int Halvings(const PictureDraw& draw, const Letterbox& view) {
  // A sliced picture is stretched in places; it is its corners, at their own size, that must be sharp.
  const Vec2 part = draw.part.Size();
  const float magnified = draw.picture->slice > 0
                              ? 1
                              : std::max(draw.placement.axisX.Length() / (part.x * draw.picture->size.x),
                                         draw.placement.axisY.Length() / (part.y * draw.picture->size.y));
  constexpr float TOLERANCE = 0.98f;
  const float needed = view.pixelsPerUnit * magnified * TOLERANCE;
  int halvings = 0;
  for (float left = Assets::PIXELS_PER_UNIT / 2; left >= needed && halvings < MOST_HALVINGS; left /= 2) ++halvings;
  return halvings;
}

/// A backdrop shown at its own size goes onto whole pixels, where it is sharp and quick to paint.
Affine SnappedIfOwnSize(const Affine& placed, Vec2 size) {
  const bool ownSize = (placed.axisX - Vec2{size.x, 0}).Length() <= 1 && (placed.axisY - Vec2{0, size.y}).Length() <= 1;
  return ownSize ? Affine{{std::round(placed.origin.x), std::round(placed.origin.y)}, {size.x, 0}, {0, size.y}}
                 : placed;
}

}  // namespace

Letterbox::Letterbox(int width, int height) {
  const Vec2 target(static_cast<float>(width), static_cast<float>(height));
  pixelsPerUnit = std::min(target.x / Camera::SIZE.x, target.y / Camera::SIZE.y);
  worldToPixels = {target / 2, {pixelsPerUnit, 0}, {0, -pixelsPerUnit}};
}

void FrameRenderer::Render(const DrawList& list, int width, int height) {
  const Letterbox view(width, height);
  painter_.Begin(width, height);
  for (const DrawItem& item : list) {
    if (item.clip.IsEmpty()) continue;
    const Bounds box = view.worldToPixels.Box(item.clip);
    const PixelBox clip{std::max(0, Rounded(box.min.x)), std::max(0, Rounded(box.min.y)),
                        std::min(width, Rounded(box.max.x)), std::min(height, Rounded(box.max.y))};
    if (clip.Width() <= 0 || clip.Height() <= 0) continue;
    std::visit([&](const auto& shape) { Paint(shape, view, item.color, clip); }, item.shape);
  }
  pictures_.EndFrame();
  glyphs_.EndFrame();
}

Bitmap FrameRenderer::Load(const Picture& picture, int halvings) const {
  Bitmap bitmap = Bitmap::Blank(1, 1);
  Guarded([&] { bitmap = Bitmap::LoadPng(assets_.PictureFile(picture.name, halvings > 0)); });
  for (int done = 1; done < halvings; ++done) bitmap = bitmap.Halved();
  return bitmap;
}

void FrameRenderer::Paint(const PictureDraw& draw, const Letterbox& view, Color color, const PixelBox& clip) {
  const int halvings = Halvings(draw, view);
  const Bitmap& bitmap =
      pictures_.Get({draw.picture, halvings}, [&] { return LoadedPicture{Load(*draw.picture, halvings)}; }).bitmap;

  // Pictures count from the bottom, bitmaps from the top.
  const Affine flipped{{0, 1}, {1, 0}, {0, -1}};
  const Vec2 size(static_cast<float>(bitmap.width), static_cast<float>(bitmap.height));
  const Bounds part = (Affine::Onto({{}, size}) * flipped).Box(draw.part);
  Affine placement = view.worldToPixels * draw.placement * flipped;
  if (bitmap.opaque && part.Size() == size) placement = SnappedIfOwnSize(placement, size);
  painter_.Paint({bitmap, part, placement, Premultiplied(color, draw.additive), clip});
}

void FrameRenderer::Paint(const GlyphDraw& draw, const Letterbox& view, Color color, const PixelBox& clip) {
  // An enlarged text gets finer glyphs, in whole multiples, so that a swelling one needs few of them.
  const float enlarged = std::clamp(std::round(draw.placement.axisY.Length()), 1.0f, MOST_GLYPH_ENLARGEMENT);
  const float pixelsPerUnit = view.pixelsPerUnit * enlarged;
  const int size = std::max(1, Rounded(draw.size * pixelsPerUnit));
  const int outline = draw.outline > 0 ? std::max(1, Rounded(draw.outline * pixelsPerUnit)) : 0;
  const Typeface::Glyph& glyph = glyphs_.Get({draw.character, size, outline},
                                             [&] { return assets_.font.Rasterize(draw.character, size, outline); });

  const float unit = 1 / pixelsPerUnit;
  Affine pen = view.worldToPixels * draw.placement * Affine{{}, {unit, 0}, {0, -unit}};
  // A text at rest goes pixel for pixel onto the screen.
  if ((pen.axisX - Vec2{1, 0}).Length() + (pen.axisY - Vec2{0, 1}).Length() < 0.002f) {
    pen = Affine{{std::round(pen.origin.x), std::round(pen.origin.y)}};
  }
  const Vec2 extent(static_cast<float>(glyph.bitmap.width), static_cast<float>(glyph.bitmap.height));
  const Affine placement = pen * Affine::Onto({glyph.offset, glyph.offset + extent});
  painter_.Paint({glyph.bitmap, {{}, extent}, placement, Premultiplied(color, false), clip});
}

}  // namespace ovlet
