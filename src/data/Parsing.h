#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace ovlet {

constexpr std::string_view Trim(std::string_view text) {
  constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";
  const auto first = text.find_first_not_of(WHITE_SPACE);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

/// The whole text as one decimal number, whatever the device's language; none if it is anything else.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

}  // namespace ovlet
