#pragma once

#include <optional>

namespace ovlet {

/// The measures of the game's one typeface: enough to lay a text out with no pixel drawn.
class Font {
 public:
  virtual ~Font() = default;

  /// How far the pen moves, as a share of the text's size. Nothing when the font lacks the character.
  virtual std::optional<float> Advance(char32_t character) const = 0;
};

}  // namespace ovlet
