#include "platform/Typeface.h"

#include <SDL_ttf.h>

#include <unordered_map>

#include "platform/Sdl.h"

namespace ovlet {
namespace {

/// Large enough that whole pixels measure finely.
constexpr int MEASURING_SIZE = 1000;

using Face = Owned<TTF_Font, TTF_CloseFont>;

Face Open(const std::filesystem::path& file) {
  Face face(OrThrow(TTF_OpenFont(file.c_str(), MEASURING_SIZE), fmt::format("cannot read the font {}", file.string())));
  TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
  return face;
}

std::uint32_t AlphaAt(const SDL_Surface& surface, int x, int y) {
  const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
  return reinterpret_cast<const std::uint32_t*>(row)[x] >> 24;
}

}  // namespace

struct Typeface::Faces {
  struct Library {
    Library() { TTF_Init(); }
    ~Library() { TTF_Quit(); }
  } library;
  Face measuring;
  Face drawing;
  std::unordered_map<char32_t, std::optional<float>> advances;
};

Typeface::Typeface(const std::filesystem::path& file) : faces_(std::make_unique<Faces>()) {
  faces_->measuring = Open(file);
  faces_->drawing = Open(file);
}

Typeface::~Typeface() = default;

std::optional<float> Typeface::Advance(char32_t character) const {
  const auto [known, isNew] = faces_->advances.try_emplace(character);
  TTF_Font* face = faces_->measuring.get();
  int advance = 0;
  if (isNew && TTF_GlyphIsProvided32(face, character) &&
      TTF_GlyphMetrics32(face, character, nullptr, nullptr, nullptr, nullptr, &advance) == 0) {
    known->second = static_cast<float>(advance) / MEASURING_SIZE;
  }
  return known->second;
}

Typeface::Glyph Typeface::Rasterize(char32_t character, int pixelSize, int outlinePixels) const {
  TTF_Font* face = faces_->drawing.get();
  TTF_SetFontSize(face, pixelSize);
  TTF_SetFontOutline(face, outlinePixels);
  const Surface line(TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255}));
  if (!line) return {Bitmap::Blank(1, 1), {}};

  // The library draws a whole line, moved right and down as far as the character sticks out of it.
  int minX = 0;
  int maxY = 0;
  TTF_GlyphMetrics32(face, character, &minX, nullptr, nullptr, &maxY, nullptr);
  const int penX = std::max(0, -minX) + outlinePixels;
  const int penY = std::max(TTF_FontAscent(face) - 2 * outlinePixels, maxY - 2 * outlinePixels) + outlinePixels;

  // One clear pixel all round, for the filter to fade into.
  Glyph glyph{Bitmap::Blank(line->w + 2, line->h + 2), {static_cast<float>(-penX - 1), static_cast<float>(-penY - 1)}};
  for (int y = 0; y < line->h; ++y) {
    for (int x = 0; x < line->w; ++x) glyph.bitmap.Row(y + 1)[x + 1] = AlphaAt(*line, x, y) * 0x01010101;
  }
  return glyph;
}

}  // namespace ovlet
