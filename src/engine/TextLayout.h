#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/Font.h"
#include "engine/Math.h"

namespace ovlet {

enum class Align { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

/// The shape of a text. Lengths are world units.
struct TextFormat {
  float size = 0.3f;
  /// A text that does not fit its box shrinks, but no further than this.
  float minSize = 0.22f;
  /// Centred on the object. Lines wrap at its width; 0 leaves that direction open, and the text is
  /// then aligned on the object's position.
  Vec2 box{};
  Align align = Align::Center;
  VAlign valign = VAlign::Middle;
  /// From one baseline to the next, as a share of the size.
  float lineHeight = 1.25f;
};

/// A text broken into lines and placed, with its inline colour codes ("^cRGBA", "^CRRGGBBAA") taken out.
struct TextLayout {
  struct Glyph {
    char32_t character;
    /// Where the pen stands, on the baseline.
    Vec2 pen;
    std::optional<Color> color;
  };

  /// One for every character, blanks and line feeds too.
  std::vector<Glyph> glyphs;
  /// After shrinking.
  float size = 0;
  Bounds bounds;
  bool overflows = false;
  /// The first character that the font lacks, or 0.
  char32_t missing = 0;

  static TextLayout Of(std::string_view text, const TextFormat& format, const Font& font);
};

}  // namespace ovlet
