#pragma once

#include <vector>

#include "engine/Device.h"

namespace ovlet::OvletRewardBuff {

/// What the save knows of the timed buff. Its time is the device's, so it runs on while the game is closed.
struct DB {
  /// The last three, oldest first.
  static std::vector<DateTime> Read_BuffApplyDateTimes();
  static void Write_BuffApplyDateTime(DateTime dt);

  /// The buff chosen last. It may have run out since.
  static int Read_CurrBuffId();
  static void Write_CurrBuffId(int id);

  /// 0 or less while no buff runs.
  static int Get_RemainBuffSecond();
  /// Until the interval since the last buff is over; below 0 once it is, and when none was ever taken.
  static int GetNextBuffRemainSecond();

  static int Get_TodayBuffApplyCount();
  static int Get_TodayRemainBuffCount();
};

}  // namespace ovlet::OvletRewardBuff
