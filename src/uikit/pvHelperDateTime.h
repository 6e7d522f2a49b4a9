#pragma once

#include <string>

#include "data/DateTimeText.h"

namespace ovlet {

/// For daily limits and countdown labels.
struct pvHelperDateTime {
  static constexpr bool IsSameDay(DateTime d1, DateTime d2) { return ovlet::IsSameDay(d1, d2); }
  /// "MM:SS". The minutes run on past the hour: "100:00".
  static std::string ToTimeString(int second);
};

}  // namespace ovlet
