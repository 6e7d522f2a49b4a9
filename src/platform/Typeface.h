#pragma once

#include <filesystem>
#include <memory>

#include "engine/Font.h"
#include "engine/Math.h"
#include "platform/Bitmap.h"

namespace ovlet {

/// A font file: measures for the engine, pixels for the renderer.
class Typeface final : public Font {
 public:
  struct Glyph {
    /// White.
    Bitmap bitmap;
    /// From the pen to the bitmap's upper left corner, in pixels, y down.
    Vec2 offset;
  };

  /// Throws when the file cannot be read.
  explicit Typeface(const std::filesystem::path& file);
  ~Typeface() override;

  std::optional<float> Advance(char32_t character) const override;
  /// Trimmed to its ink. With an outline, the whole shape grown by that much, to go under the plain one.
  Glyph Rasterize(char32_t character, int pixelSize, int outlinePixels) const;

 private:
  struct Faces;
  std::unique_ptr<Faces> faces_;
};

}  // namespace ovlet
