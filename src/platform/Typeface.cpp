#include "platform/Typeface.h"

#include <SDL_ttf.h>

#include <unordered_map>

#include "platform/Sdl.h"

namespace ovlet {
namespace {

/// Large enough that whole pixels measure finely.
constexpr int MEASURING_SIZE = 1000;

using Face = Owned<TTF_Font, TTF_CloseFont>;

Face Open(const void* bytes, std::size_t size, std::string_view failure) {
  Face face(OrThrow(TTF_OpenFontRW(SDL_RWFromConstMem(bytes, static_cast<int>(size)), 1, MEASURING_SIZE), failure));
  TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
  return face;
}

std::uint32_t AlphaAt(const SDL_Surface& surface, int x, int y) {
  const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
  return reinterpret_cast<const std::uint32_t*>(row)[x] >> 24;
}

/// The smallest box around the pixels that are not clear; empty when all are.
SDL_Rect InkOf(const SDL_Surface& surface) {
  SDL_Point first{surface.w, surface.h};
  SDL_Point last{-1, -1};
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      if (AlphaAt(surface, x, y) == 0) continue;
      first = {std::min(first.x, x), std::min(first.y, y)};
      last = {std::max(last.x, x), y};
    }
  }
  return last.x < 0 ? SDL_Rect{} : SDL_Rect{first.x, first.y, last.x - first.x + 1, last.y - first.y + 1};
}

constexpr std::uint32_t White(std::uint32_t alpha) { return alpha * 0x01010101; }

/// `shape` with a round brush drawn along its edge, which must lie further than `radius` inside the
/// bitmap. The library's own outlines have pinholes wherever they are thicker than a dot is wide.
Bitmap Grown(const Bitmap& shape, int radius) {
  struct Bristle {
    int offset;
    /// How far inside the brush's rim, in 255ths of a pixel.
    int depth;
  };
  std::vector<Bristle> brush;
  for (int y = -radius; y <= radius; ++y) {
    for (int x = -radius; x <= radius; ++x) {
      brush.push_back({y * shape.width + x, static_cast<int>((radius - std::hypot(x, y)) * 255)});
    }
  }

  Bitmap grown = shape;
  for (int at = 0; at < std::ssize(shape.pixels); ++at) {
    const std::uint32_t* p = &shape.pixels[at];
    if (*p == 0 || (*p & p[-1] & p[1] & p[-shape.width] & p[shape.width]) == White(255)) continue;
    // The fuller a pixel, the further out the true edge runs.
    const int reach = static_cast<int>(*p >> 24);
    for (const auto& [offset, depth] : brush) {
      std::uint32_t& target = grown.pixels[at + offset];
      target = std::max(target, White(std::clamp(depth + reach, 0, 255)));
    }
  }
  return grown;
}

}  // namespace

struct Typeface::Faces {
  struct Library {
    Library() { TTF_Init(); }
    ~Library() { TTF_Quit(); }
  } library;
  /// The whole file, or every new glyph would cost a dozen small reads.
  Owned<void, SDL_free> bytes;
  Face measuring;
  Face drawing;
  std::unordered_map<char32_t, std::optional<float>> advances;
};

Typeface::Typeface(const std::filesystem::path& file) : faces_(std::make_unique<Faces>()) {
  const std::string failure = fmt::format("cannot read the font {}", file.string());
  std::size_t size = 0;
  faces_->bytes.reset(OrThrow(SDL_LoadFile(file.c_str(), &size), failure));
  faces_->measuring = Open(faces_->bytes.get(), size, failure);
  faces_->drawing = Open(faces_->bytes.get(), size, failure);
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
  const Surface line(TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255}));
  if (!line) return {Bitmap::Blank(1, 1), {}};

  // The library draws a whole line, moved right and down as far as the character sticks out of it.
  int minX = 0;
  int maxY = 0;
  TTF_GlyphMetrics32(face, character, &minX, nullptr, nullptr, &maxY, nullptr);
  const SDL_Point pen{std::max(0, -minX), std::max(TTF_FontAscent(face), maxY)};

  // Room for the outline, and one clear pixel all round for the filter to fade into.
  const int margin = outlinePixels + 1;
  const SDL_Rect ink = InkOf(*line);
  Bitmap shape = Bitmap::Blank(ink.w + 2 * margin, ink.h + 2 * margin);
  for (int y = 0; y < ink.h; ++y) {
    for (int x = 0; x < ink.w; ++x) shape.Row(y + margin)[x + margin] = White(AlphaAt(*line, ink.x + x, ink.y + y));
  }
  return {outlinePixels > 0 ? Grown(shape, outlinePixels) : std::move(shape),
          {static_cast<float>(ink.x - pen.x - margin), static_cast<float>(ink.y - pen.y - margin)}};
}

}  // namespace ovlet
