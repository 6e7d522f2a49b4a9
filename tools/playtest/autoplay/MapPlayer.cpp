#include "playtest/autoplay/MapPlayer.h"

#include <algorithm>

#include "data/OvletDB.h"
#include "data/StageHelper.h"
#include "egg_screen/reward_buff/DB.h"
#include "headless/Inspector.h"
#include "scenes/common/Widgets.h"

namespace ovlet::autoplay {

void MapPlayer::Move() {
  if (!TakeDailyGift() && !TakeBuff() && !RunErrand()) EnterStage();
}

bool MapPlayer::TakeDailyGift() {
  if (!inspect::IsShown("giftTooltip")) return false;
  // The welcome lesson leaves the window open.
  if (!inspect::IsShown("getGiftBtn") && !hand_.Tap("showMainBtn")) return false;
  if (hand_.TapSoon("getGiftBtn")) NoteWhen(Deed::DailyGift, [] { return inspect::IsShown("giveDialogOkBtn"); });
  return true;
}

bool MapPlayer::TakeBuff() {
  // It brings legends, which no egg holds before the first stage is cleared.
  if (StageHelper::HighestOpenStage() == 1 || !inspect::IsShown("_buffChoiceButtonTooltip") ||
      !hand_.Tap("_buffChoiceButton"))
    return false;
  if (hand_.TapSoon("legendButton"))
    NoteWhen(Deed::TimedBuff, [] { return OvletRewardBuff::DB::Get_RemainBuffSecond() > 0; });
  return true;
}

bool MapPlayer::RunErrand() {
  // A newcomer wants to see an egg before anything else.
  if (OvletDB::EggBreakCount() == 0) return false;
  const auto errand = std::ranges::find_if(errands_, &Errand::IsDue);
  if (errand == errands_.end()) return false;
  // What covers the door and has no button of its own is closed by Back.
  if (!hand_.TapSoon((*errand)->Door())) hand_.Back();
  return true;
}

void MapPlayer::EnterStage() {
  const std::string button = Indexed("stageBtns", StageHelper::HighestOpenStage() - 1);
  if (hand_.TapSoon(button)) return;
  const auto shown = inspect::ShownObjects(button);
  const float offCentre = shown.empty() ? 0 : shown.front()->Position().x;
  if (std::abs(offCentre) < 1) return hand_.Back();
  hand_.Swipe({0, 0}, {offCentre > 0 ? -1.5f : 1.5f, 0});
}

}  // namespace ovlet::autoplay
