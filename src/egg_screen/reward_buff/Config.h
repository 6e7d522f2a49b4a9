#pragma once

/// The timed buff that is taken on the map and tilts the eggs' rewards towards a rank of monster.
namespace ovlet::OvletRewardBuff {

struct Config {
  static constexpr int ID_NO_BUFF = -1;
  static constexpr int ID_LEGEND_BUFF = 0;
  static constexpr int ID_RARE_BUFF = 1;

  static constexpr int MAX_DAILY_BUFF_COUNT = 3;
  /// From taking one buff until the next may be chosen.
  static constexpr int BUFF_INTERVAL_MIN = 0;
  static constexpr int BUFF_APPLY_MIN = 15;
  /// Percentage points moved in the reward draw.
  static constexpr int BUFF_ABILITY = 5;
  /// The icon blinks for this long before the end.
  static constexpr int BUFF_FINISH_ALERT_MIN = 1;

  static constexpr const char* PictureOf(int buffId) {
    return buffId == ID_RARE_BUFF ? "IconBuffRare" : "IconBuffLegend";
  }
};

}  // namespace ovlet::OvletRewardBuff
