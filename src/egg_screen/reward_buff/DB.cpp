/*
 * Keeps two save entries, the times at which buffs were taken and the id of the last one, and
 * derives the countdowns and the daily allowance from them. Both countdowns measure from the
 * newest time against the device's clock, so nothing has to tick or be cleared when a buff ends. A
 * running buff needs both writes: without a known id, `Get_RemainBuffSecond` ignores the times.
 */
#include "egg_screen/reward_buff/DB.h"

#include <algorithm>
#include <optional>

#include "data/DateTimeText.h"
#include "data/Numbers.h"
#include "data/pvDB.h"
#include "egg_screen/reward_buff/Config.h"
#include "uikit/pvHelperDateTime.h"

namespace ovlet::OvletRewardBuff {
namespace {

constexpr const char* APPLY_TIMES_KEY = "ovlet_reward_buff_apply_datetimes";
constexpr const char* BUFF_ID_KEY = "ovlet_reward_buff_curr_buff_id";

/// Whole seconds from now until `minutes` after the last buff was taken; none if there never was one.
std::optional<int> SecondsUntilLastApplyPlus(int minutes) {
  const std::vector<DateTime> times = DB::Read_BuffApplyDateTimes();
  if (times.empty()) return std::nullopt;
  const auto left = times.back() + std::chrono::minutes(minutes) - Device::Current().Now();
  return Saturate(std::chrono::duration_cast<std::chrono::seconds>(left).count());
}

}  // namespace

std::vector<DateTime> DB::Read_BuffApplyDateTimes() { return DateTimeText::ReadList(APPLY_TIMES_KEY); }

void DB::Write_BuffApplyDateTime(DateTime dt) {
  std::vector<DateTime> times = Read_BuffApplyDateTimes();
  times.push_back(dt);
  // `last` may not ask for more than the list holds. Three times are enough, since three on one
  // day already bring the remaining count to 0.
  const std::size_t kept = std::min<std::size_t>(times.size(), Config::MAX_DAILY_BUFF_COUNT);
  DateTimeText::WriteList(APPLY_TIMES_KEY, std::span(times).last(kept));
}

int DB::Read_CurrBuffId() { return pvDB::ReadInt(BUFF_ID_KEY, Config::ID_NO_BUFF); }

void DB::Write_CurrBuffId(int id) { pvDB::Write(BUFF_ID_KEY, id); }

int DB::Get_RemainBuffSecond() {
  const int id = Read_CurrBuffId();
  if (id != Config::ID_LEGEND_BUFF && id != Config::ID_RARE_BUFF) return 0;
  // Taken 10 minutes ago this gives 300, and 20 minutes ago it gives -300.
  return SecondsUntilLastApplyPlus(Config::BUFF_APPLY_MIN).value_or(0);
}

// The cast to seconds drops the fraction, so with an interval of 0 the result stays 0 for the
// first second.
int DB::GetNextBuffRemainSecond() { return SecondsUntilLastApplyPlus(Config::BUFF_INTERVAL_MIN).value_or(-1); }

int DB::Get_TodayBuffApplyCount() {
  const DateTime now = Device::Current().Now();
  return static_cast<int>(std::ranges::count_if(
      Read_BuffApplyDateTimes(), [now](DateTime time) { return pvHelperDateTime::IsSameDay(time, now); }));
}

int DB::Get_TodayRemainBuffCount() { return std::max(0, Config::MAX_DAILY_BUFF_COUNT - Get_TodayBuffApplyCount()); }

}  // namespace ovlet::OvletRewardBuff
