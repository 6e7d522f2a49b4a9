#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace ovlet {

/// At most seven significant digits and no trailing zeros, with the device's decimal mark: 0.90000004 is "0.9".
std::string FloatText(float value);

/// With the device's mark between the thousands, as gold is shown: "1,234,567".
std::string Grouped(std::int64_t value);

/// How `Format` writes each kind of argument.
inline std::string ToText(std::string_view text) { return std::string(text); }
inline std::string ToText(char character) { return {character}; }
std::string ToText(std::integral auto number) { return std::to_string(number); }
std::string ToText(std::floating_point auto number) { return FloatText(static_cast<float>(number)); }

/// Puts text n in the place of each "{n}". A placeholder without a text is a fault, and stays as it is.
std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string> texts);

/// `Format("{0} x{1}", name, 3)`. A pattern may use its arguments in any order, or leave some out.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  return FillPlaceholders(pattern, {ToText(args)...});
}

}  // namespace ovlet
