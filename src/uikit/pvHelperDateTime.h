#pragma once

#include <chrono>
#include <string>

#include "engine/Device.h"

namespace ovlet {

/// For daily limits and countdown labels.
struct pvHelperDateTime {
  static constexpr bool IsSameDay(DateTime d1, DateTime d2) {
    return std::chrono::floor<std::chrono::days>(d1) == std::chrono::floor<std::chrono::days>(d2);
  }
  /// "MM:SS". The minutes run on past the hour: "100:00".
  static std::string ToTimeString(int second);
};

}  // namespace ovlet
