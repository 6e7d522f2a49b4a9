/*
 * Converts between UTF-8 and code points. The decoder reads a length from the lead byte, checks
 * the sequence and steps one byte past a bad one; the encoder picks the length from the size of
 * the code point.
 */
#include "engine/Utf8.h"

#include <bit>

namespace ovlet {

std::u32string DecodeUtf8(std::string_view text) {
  // Indexed by sequence length, to refuse overlong forms: C0 80 decodes to 0, below 0x80. `valid`
  // is tested before the lookup, as a lead byte can give lengths beyond the table.
  constexpr char32_t SMALLEST_BY_LENGTH[] = {0, 0, 0x80, 0x800, 0x10000};
  std::u32string characters;
  while (!text.empty()) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = std::countl_one(lead);
    char32_t character = lead & (0x7Fu >> length);
    bool valid = length == 0 || (length >= 2 && length <= 4 && length <= text.size());
    for (std::size_t i = 1; valid && i < length; ++i) {
      valid = (text[i] & 0xC0) == 0x80;
      character = character << 6 | (text[i] & 0x3F);
    }
    const bool surrogate = character >= 0xD800 && character < 0xE000;
    valid = valid && character >= SMALLEST_BY_LENGTH[length] && character <= 0x10FFFF && !surrogate;
    characters += valid ? character : REPLACEMENT_CHARACTER;
    text.remove_prefix(valid && length > 0 ? length : 1);
  }
  return characters;
}

void AppendUtf8(std::string& text, char32_t character) {
  const int trailing = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
  constexpr unsigned LEAD_BY_TRAILING[] = {0x00, 0xC0, 0xE0, 0xF0};
  // U+00E9 has one trailing byte: 0xC0 | 3 gives C3, then 0x80 | 0x29 gives A9.
  text += static_cast<char>(LEAD_BY_TRAILING[trailing] | character >> 6 * trailing);
  for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
}

}  // namespace ovlet
