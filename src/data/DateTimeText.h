#pragma once

#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Device.h"

namespace ovlet {

/// Date-times in the save. They are "YYYY/MM/DD HH:MM:SS" in every region, so that moving abroad never
/// breaks a save, and a list of them can be joined with commas.
struct DateTimeText {
  /// Stands in for a time that was never stored: `Read(key).value_or(LONG_AGO)`.
  static constexpr DateTime LONG_AGO{std::chrono::local_days{std::chrono::year{2000} / 1 / 1}};

  /// To the whole second.
  static std::string ToString(DateTime time);
  /// "YYYY/MM/DD".
  static std::string ShortDate(DateTime time);
  /// Reads either form; a date alone is its midnight.
  static std::optional<DateTime> Parse(std::string_view text);

  /// None when the key is absent or empty, and when its text does not parse, which is logged.
  static std::optional<DateTime> Read(std::string_view key);
  static void Write(std::string_view key, DateTime time);

  /// An entry that does not parse is logged and left out.
  static std::vector<DateTime> ReadList(std::string_view key);
  static void WriteList(std::string_view key, std::span<const DateTime> times);
};

}  // namespace ovlet
