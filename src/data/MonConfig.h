#pragma once

#include <map>
#include <vector>

#include "data/Monster.h"

namespace ovlet {

/// The monster catalogue and the numbers that all monsters share. `MonHelper` answers questions about it.
struct MonConfig {
  static constexpr int EVO_MON_ID_WEIGHT = 1000;  ///< An evolved form's id is its monster's plus this.
  static constexpr int MAX_LEVEL = 10;
  static constexpr int MAX_EXP = 3;
  static constexpr int MAX_FEED_COUNT = 3;
  static constexpr int DIGEST_TIME_SEC = 120;  ///< For one feeding.
  static constexpr int TOUCH_POWER_INC_UNIT_LEVEL = 5;
  static constexpr int MONSTER_COUNT_PER_STAGE = 10;

  static inline const std::map<MonRank, int> baseSellPrice{
      {MonRank::COMMON, 100}, {MonRank::UNCOMMON, 200}, {MonRank::RARE, 500}, {MonRank::LEGEND, 5000}};
  static inline const std::map<MonRank, int> BASE_TOUCH_POWER{
      {MonRank::COMMON, 1}, {MonRank::UNCOMMON, 1}, {MonRank::RARE, 2}, {MonRank::LEGEND, 3}};

  /// The normal forms by stage id, each stage's legend last. Every screen shares these records.
  static const std::map<int, std::vector<MonsterPtr>>& monsters();

  static constexpr bool IsEvoId(int monster_id) { return monster_id > EVO_MON_ID_WEIGHT; }
};

}  // namespace ovlet
