#pragma once

#include <string_view>

namespace ovlet {

/// The value is also the number of stars a monster shows.
enum class MonRank { COMMON = 1, UNCOMMON = 2, RARE = 3, LEGEND = 4 };

constexpr std::string_view ToString(MonRank rank) {
  switch (rank) {
    case MonRank::COMMON: return "COMMON";
    case MonRank::UNCOMMON: return "UNCOMMON";
    case MonRank::RARE: return "RARE";
    case MonRank::LEGEND: return "LEGEND";
  }
  return "";
}

}  // namespace ovlet
