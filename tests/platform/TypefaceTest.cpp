/*
 * Glyphs rasterized from the real font are measured pixel by pixel, without reference pictures.
 * The first test checks where the ink lies relative to the pen, the second compares an outlined
 * glyph with the plain one.
 */
#include "platform/Assets.h"
#include "support/EngineTest.h"

namespace ovlet {
namespace {

/// Whether the pixel that far from the pen is mostly covered.
bool Covers(const Typeface::Glyph& glyph, int x, int y) {
  // The offset leads from the pen to the bitmap's upper left corner. Places outside the bitmap
  // count as bare, so callers may scan freely around the pen.
  x -= static_cast<int>(glyph.offset.x);
  y -= static_cast<int>(glyph.offset.y);
  return x >= 0 && y >= 0 && x < glyph.bitmap.width && y < glyph.bitmap.height && glyph.bitmap.Row(y)[x] >> 24 >= 128;
}

TEST(TypefaceTest, AGlyphIsTrimmedToItsInkAndStandsOnTheBaseline) {
  const Assets assets;
  for (const int size : {12, 23, 90}) {
    const Typeface::Glyph glyph = assets.font.Rasterize('H', size, 0);
    // Leaves out a margin of one pixel around the ink. With y running down, the letter ends near
    // 0, the baseline, and begins about 0.72 of the size above it, near -65 at size 90.
    const Bounds ink{glyph.offset + Vec2(1, 1), glyph.offset + Vec2(glyph.bitmap.width - 1, glyph.bitmap.height - 1)};
    EXPECT_NEAR(ink.max.y, 0, 1);
    EXPECT_NEAR(ink.min.y, -0.72 * size, 1.5);
    // The advance is a fraction of the size, and an H has its ink in the middle of it.
    EXPECT_NEAR(ink.Center().x, assets.font.Advance('H').value() * size / 2, 1);
  }
}

TEST(TypefaceTest, AnOutlineSurroundsItsGlyphEvenlyAndWithoutHoles) {
  const Assets assets;
  for (const auto& [size, outline] : {std::pair{14, 1}, {23, 3}, {60, 9}}) {
    for (const char32_t character : std::u32string_view(U"j.(_W알뷁")) {
      const Typeface::Glyph plain = assets.font.Rasterize(character, size, 0);
      const Typeface::Glyph grown = assets.font.Rasterize(character, size, outline);
      // The outline widens the glyph to the left and upwards by its full width, so the origin
      // moves by just that much.
      EXPECT_EQ(plain.offset - grown.offset, Vec2(outline, outline));
      for (int y = -size; y < size; ++y) {
        for (int x = -size; x < size; ++x) {
          // From a covered pixel the outlined glyph must be covered at every distance up to the
          // outline's width, left, right, up and down. At d = 0 the pixel itself is tested, which
          // finds holes.
          for (int d = -outline; d <= outline && Covers(plain, x, y); ++d) {
            ASSERT_TRUE(Covers(grown, x + d, y) && Covers(grown, x, y + d)) << int(character) << " at size " << size;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace ovlet
