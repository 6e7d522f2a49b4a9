/*
 * Turns a string into positioned glyphs inside a box centred on 0. The text is parsed into
 * characters and colours, measured once at size 1, then wrapped at smaller and smaller sizes until
 * it fits or the least size is reached. The lines that result are aligned and each glyph gets its
 * pen position, with y upwards.
 */
#include "engine/TextLayout.h"

#include <limits>
#include <span>

#include "engine/Utf8.h"

namespace ovlet {
namespace {

using Glyph = TextLayout::Glyph;

/// Capitals and Hangul look centred on a line whose middle is this far above the baseline.
constexpr float MIDDLE_ABOVE_BASELINE = 0.35f;
constexpr float SHRINK_STEP = 0.01f;
constexpr float FIT_SLACK = 1e-4f;
// Stands for the limit of a box side that is 0 or less, so nothing wraps or overflows there.
constexpr float OPEN = std::numeric_limits<float>::infinity();

int HexDigit(char32_t c) {
  if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
  // Setting this bit turns 'A' to 'F' into lower case.
  const char32_t lower = c | 0x20;
  return lower >= 'a' && lower <= 'f' ? static_cast<int>(lower - 'a') + 10 : -1;
}

/// Takes a colour code off the front of `text`, when one stands there.
std::optional<Color> TakeColorCode(std::u32string_view& text) {
  const std::size_t perChannel = text.starts_with(U"^c") ? 1 : text.starts_with(U"^C") ? 2 : 0;
  // Two characters of mark and four channels: 6 characters for `^c`, 10 for `^C`.
  const std::size_t length = 2 + 4 * perChannel;
  if (perChannel == 0 || text.size() < length) return std::nullopt;

  std::uint8_t channels[4];
  for (std::size_t i = 0; i < 4; ++i) {
    const int high = HexDigit(text[2 + i * perChannel]);
    // With one digit per channel both indices meet on the same character, so "f" reads as ff, or
    // 255. With two, channel 1 reads characters 4 and 5.
    const int low = HexDigit(text[1 + (i + 1) * perChannel]);
    // `text` is still untouched here, so a malformed code is shown as plain characters.
    if (high < 0 || low < 0) return std::nullopt;
    channels[i] = static_cast<std::uint8_t>(high * 16 + low);
  }
  text.remove_prefix(length);
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::vector<Glyph> Parse(std::string_view text) {
  const std::u32string characters = DecodeUtf8(text);
  std::vector<Glyph> glyphs;
  std::optional<Color> color;
  for (std::u32string_view rest = characters; !rest.empty();) {
    if (const auto code = TakeColorCode(rest)) {
      // Holds for all glyphs up to the next code.
      color = code;
    } else {
      glyphs.push_back({rest.front(), {}, color});
      rest.remove_prefix(1);
    }
  }
  return glyphs;
}

/// Widths here are shares of the text's size.
struct Line {
  std::size_t begin;
  std::size_t end;
  /// Without the blanks at its end.
  float width;
};

struct Wrapped {
  std::vector<Line> lines;
  float width = 0;
  bool cutsWord = false;
};

/// Breaks at line feeds and blanks, and inside a word only when it is wider than a whole line.
Wrapped Wrap(std::span<const Glyph> glyphs, std::span<const float> advances, float maxWidth) {
  Wrapped wrapped;
  // The `<=` gives an empty text one line, and a text that ends in a line feed an empty last one.
  // The end preset to one past the size is what lets the loop finish.
  for (std::size_t begin = 0; begin <= glyphs.size();) {
    Line line{begin, glyphs.size() + 1, 0};
    std::optional<Line> upToBlank;
    float pen = 0;
    for (std::size_t i = begin; i < glyphs.size(); ++i) {
      if (glyphs[i].character == '\n') {
        line.end = i + 1;
        break;
      }
      pen += advances[i];
      if (glyphs[i].character == ' ') {
        // The width leaves out this blank, but the range keeps it, so the next line starts on the
        // character after it. Blanks skip the width test and may stick out of the box.
        upToBlank = Line{begin, i + 1, line.width};
      } else if (pen > maxWidth && i > begin) {
        // Needing `i > begin` puts at least one glyph on each line, without which a very narrow
        // box would loop for ever.
        wrapped.cutsWord |= !upToBlank;
        line = upToBlank.value_or(Line{begin, i, line.width});
        break;
      } else {
        line.width = pen;
      }
    }
    begin = line.end;
    line.end = std::min(line.end, glyphs.size());
    wrapped.lines.push_back(line);
    wrapped.width = std::max(wrapped.width, line.width);
  }
  return wrapped;
}

/// Where something `length` long begins in a box centred on 0: at its low end, middle or high end.
float AlignedStart(float length, float boxLength, float towardsHigh) {
  // A length of 2 in a box of 6 starts at -3, -1 or 1 for shares of 0, 0.5 and 1.
  return -boxLength / 2 + (boxLength - length) * towardsHigh;
}

}  // namespace

TextLayout TextLayout::Of(std::string_view text, const TextFormat& format, const Font& font) {
  TextLayout layout;
  layout.glyphs = Parse(text);
  std::vector<float> advances;
  for (const Glyph& glyph : layout.glyphs) {
    // Control characters take no width and are not looked up, so a line feed is not reported as
    // missing.
    const auto advance = glyph.character < ' ' ? 0.0f : font.Advance(glyph.character);
    if (!advance && layout.missing == 0) layout.missing = glyph.character;
    advances.push_back(advance.value_or(0));
  }

  const float maxWidth = format.box.x > 0 ? format.box.x + FIT_SLACK : OPEN;
  const float maxHeight = format.box.y > 0 ? format.box.y + FIT_SLACK : OPEN;
  Wrapped wrapped;
  float height = 0;
  for (layout.size = format.size;; layout.size -= SHRINK_STEP) {
    // The advances are for size 1, so the limit is scaled instead of measuring again.
    wrapped = Wrap(layout.glyphs, advances, maxWidth / layout.size);
    // Three lines at size 2 with a line height of 1.5 are 2 * (1 + 1.5 * 2) = 8 high.
    height = layout.size * (1 + format.lineHeight * static_cast<float>(wrapped.lines.size() - 1));
    layout.overflows = height > maxHeight || wrapped.width * layout.size > maxWidth;
    // The slack absorbs the rounding of repeated subtraction, so the least size itself is still
    // tried.
    const bool canShrink = layout.size - SHRINK_STEP >= format.minSize - FIT_SLACK;
    if (!canShrink || !(layout.overflows || wrapped.cutsWord)) break;
  }

  const float towardsRight = static_cast<float>(format.align) / 2;
  // Turned round because y goes up: a `valign` of 0 gives a share of 1, the top of the box.
  const float bottom = AlignedStart(height, format.box.y, 1 - static_cast<float>(format.valign) / 2);
  const float left = AlignedStart(wrapped.width * layout.size, format.box.x, towardsRight);
  layout.bounds = {{left, bottom}, {left + wrapped.width * layout.size, bottom + height}};

  // The first line's middle is half a size below the top, and its baseline 0.35 of a size below
  // that.
  float baseline = bottom + height - (0.5f + MIDDLE_ABOVE_BASELINE) * layout.size;
  for (const Line& line : wrapped.lines) {
    // Each line is aligned by its own width.
    float pen = AlignedStart(line.width * layout.size, format.box.x, towardsRight);
    for (std::size_t i = line.begin; i < line.end; ++i) {
      layout.glyphs[i].pen = {pen, baseline};
      pen += advances[i] * layout.size;
    }
    baseline -= format.lineHeight * layout.size;
  }
  return layout;
}

}  // namespace ovlet
