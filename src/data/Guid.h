#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ovlet {

/// A 128-bit identifier, its bytes in the order they are written.
struct Guid {
  std::array<std::uint8_t, 16> bytes{};

  /// Reads the hyphenated form in either case; anything else throws `std::invalid_argument`.
  static Guid Parse(std::string_view text);
  /// 32 lower-case hexadecimal digits, grouped 8-4-4-4-12.
  std::string ToString() const;

  bool operator==(const Guid&) const = default;
};

}  // namespace ovlet
