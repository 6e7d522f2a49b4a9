#pragma once

#include <string>
#include <string_view>

namespace ovlet {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

/// Each byte that begins no valid sequence becomes the replacement character.
std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& text, char32_t character);

}  // namespace ovlet
