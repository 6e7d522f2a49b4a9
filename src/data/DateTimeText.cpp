/*
 * Turns date-times into fixed-width text and back, and keeps them in the save singly or as a
 * comma-joined list. Both writers go through ToString. Both readers go through ParseStored, and so
 * through Parse, which checks the shape of the whole text before it picks out numbers by position.
 */
#include "data/DateTimeText.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/Parsing.h"
#include "data/pvDB.h"
#include "engine/Log.h"

namespace ovlet {
namespace {

using namespace std::chrono;

// In a shape, 0 stands for any digit and every other character for itself.
constexpr std::string_view DATE_SHAPE = "0000/00/00";
constexpr std::string_view DATE_TIME_SHAPE = "0000/00/00 00:00:00";

// The lengths must agree too, so "2024/1/05" fails, and a text that passes is long enough for the
// fixed offsets in Parse.
bool HasShape(std::string_view text, std::string_view shape) {
  return std::ranges::equal(text, shape,
                            [](char c, char wanted) { return wanted == '0' ? c >= '0' && c <= '9' : c == wanted; });
}

std::optional<DateTime> ParseStored(std::string_view key, std::string_view text) {
  // Empty text means that nothing was stored, which is no error and is not logged.
  if (text.empty()) return std::nullopt;
  const auto time = DateTimeText::Parse(text);
  if (!time) Log::Error(fmt::format("The saved \"{}\" is not a date: {}", key, text));
  return time;
}

}  // namespace

std::string DateTimeText::ToString(DateTime time) {
  // floor rounds towards the past, so the time of day is not negative even before 1970.
  const hh_mm_ss clock{time - floor<days>(time)};
  return fmt::format("{} {:02}:{:02}:{:02}", ShortDate(time), clock.hours().count(), clock.minutes().count(),
                     clock.seconds().count());
}

std::string DateTimeText::ShortDate(DateTime time) {
  const year_month_day date{floor<days>(time)};
  return fmt::format("{:04}/{:02}/{:02}", int{date.year()}, unsigned{date.month()}, unsigned{date.day()});
}

std::optional<DateTime> DateTimeText::Parse(std::string_view text) {
  text = Trim(text);
  const bool hasTime = HasShape(text, DATE_TIME_SHAPE);
  if (!hasTime && !HasShape(text, DATE_SHAPE)) return std::nullopt;
  const auto field = [text](std::size_t at, std::size_t digits) {
    return ParseNumber<int>(text.substr(at, digits)).value_or(0);
  };

  const year_month_day date = year{field(0, 4)} / field(5, 2) / field(8, 2);
  // The shape lets through days that do not exist, such as 2023/02/29; this turns them away.
  if (!date.ok()) return std::nullopt;
  if (!hasTime) return local_days{date};

  const hours hour{field(11, 2)};
  const minutes minute{field(14, 2)};
  const seconds second{field(17, 2)};
  // Midnight has to be written 00:00:00 on the new day, since 24:00:00 is refused, as is a leap
  // second's 60.
  if (hour >= 24h || minute >= 60min || second >= 60s) return std::nullopt;
  return local_days{date} + hour + minute + second;
}

std::optional<DateTime> DateTimeText::Read(std::string_view key) { return ParseStored(key, pvDB::ReadString(key)); }

void DateTimeText::Write(std::string_view key, DateTime time) { pvDB::Write(key, ToString(time)); }

std::vector<DateTime> DateTimeText::ReadList(std::string_view key) {
  const std::string list = pvDB::ReadString(key);
  std::vector<DateTime> times;
  for (std::size_t begin = 0; begin < list.size();) {
    // Without a further comma, find gives npos and min makes the end of the list the end of the
    // entry. Two 19-character entries are cut at 0 to 19 and 20 to 39; begin then becomes 40, past
    // the size of 39, and the loop stops.
    const std::size_t end = std::min(list.find(',', begin), list.size());
    if (const auto time = ParseStored(key, list.substr(begin, end - begin))) times.push_back(*time);
    begin = end + 1;
  }
  return times;
}

void DateTimeText::WriteList(std::string_view key, std::span<const DateTime> times) {
  std::string list;
  // An empty span stores empty text, which ReadList turns back into an empty list.
  for (const DateTime time : times) list.append(list.empty() ? "" : ",").append(ToString(time));
  pvDB::Write(key, list);
}

}  // namespace ovlet
