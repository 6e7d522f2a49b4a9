/*
 * Turns numbers into text with the device's own marks and fills the numbered placeholders of a
 * pattern. `Format` in the header converts its arguments with `ToText` and hands the results to
 * `FillPlaceholders`, so floating-point arguments pass through `FloatText`, while integers stay
 * without group marks unless the caller runs them through `Grouped` first. The marks are read from
 * the current device on each call, and nothing is kept between calls.
 */
#include "text/Format.h"

#include <fmt/core.h>

#include "engine/Device.h"
#include "engine/Log.h"

namespace ovlet {
namespace {

// An opening brace, one digit and a closing brace. The single digit limits a pattern to the
// arguments 0 to 9.
constexpr std::size_t PLACEHOLDER_LENGTH = 3;

// The length is tested first because the other tests read three characters. "{10}" or "{a}" does
// not match and is copied like ordinary text, without a fault.
bool StartsWithPlaceholder(std::string_view text) {
  return text.size() >= PLACEHOLDER_LENGTH && text[0] == '{' && text[1] >= '0' && text[1] <= '9' && text[2] == '}';
}

}  // namespace

std::string FloatText(float value) {
  if (value == 0) return "0";  // Never "-0".
  // The G format changes to an exponent once the whole part needs more than seven digits: 1234567
  // stays as it is, but 12345678 becomes "1.234568E+07".
  std::string text = fmt::format("{:.7G}", value);
  // fmt writes a plain point whatever the locale, so there is at most one to swap. A whole number
  // such as 3 has none and is left alone.
  if (const auto point = text.find('.'); point != std::string::npos) {
    text.replace(point, 1, Device::Current().Marks().decimal);
  }
  return text;
}

std::string Grouped(std::int64_t value) {
  const std::string mark = Device::Current().Marks().group;
  std::string text = std::to_string(value);
  // A minus sign is no digit and must not count towards a group of three. Without this, -123456
  // would come out as "-,123,456".
  const std::size_t firstDigit = value < 0 ? 1 : 0;
  // Works from the right, so a mark that goes in never shifts the positions still to be visited,
  // however long the mark is. For 1234567 the marks go in at 4 and then at 1, and the loop stops
  // with `end` at 1. The strict comparison keeps a mark from standing before the first digit.
  for (std::size_t end = text.size(); end > firstDigit + 3; end -= 3) text.insert(end - 3, mark);
  return text;
}

std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string> texts) {
  std::string filled;
  // One pass from left to right over the pattern alone. A text that has been put in is not
  // searched again, so an argument that itself contains "{0}" appears literally.
  for (std::string_view rest = pattern; !rest.empty();) {
    if (StartsWithPlaceholder(rest)) {
      if (const auto index = static_cast<std::size_t>(rest[1] - '0'); index < texts.size()) {
        filled += texts.begin()[index];
        rest.remove_prefix(PLACEHOLDER_LENGTH);
        continue;
      }
      // Runs on into the plain copy below, which takes only the brace. What is left, such as "2}",
      // no longer looks like a placeholder, so the rest follows unchanged and the fault is logged
      // once for each such placeholder.
      Log::Fault(fmt::format("too few arguments for the text \"{}\"", pattern));
    }
    // Copies a single byte. In UTF-8 no byte of a Hangul syllable equals a brace, so a syllable
    // passes through whole without being decoded.
    filled += rest.front();
    rest.remove_prefix(1);
  }
  return filled;
}

}  // namespace ovlet
