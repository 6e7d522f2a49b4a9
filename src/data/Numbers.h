#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace ovlet {

// A save can hold any number at all, so whatever is worked out from one stops at the 32-bit limits
// rather than wrapping round.

constexpr int Saturate(std::int64_t value) {
  return static_cast<int>(
      std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int SaturatingAdd(int a, int b) { return Saturate(std::int64_t{a} + b); }

constexpr int SaturatingMultiply(int a, int b) { return Saturate(std::int64_t{a} * b); }

/// Drops the fraction. Not-a-number gives 0.
inline int Truncate(double value) {
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// The nearest integer; a half goes to the even neighbour, so 15.5 and 16.5 both give 16.
inline int RoundHalfEven(double value) { return Truncate(std::nearbyint(value)); }

}  // namespace ovlet
