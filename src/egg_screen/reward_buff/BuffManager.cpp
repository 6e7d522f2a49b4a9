/*
 * Shows the icon of the stored buff and runs two coroutines in one job: one counts the label down
 * and ends the buff, the other makes the icon blink when little time is left. Run starts both from
 * the remaining seconds and stops any earlier pair.
 */
#include "egg_screen/reward_buff/BuffManager.h"

#include "egg_screen/reward_buff/BuffWindows.h"
#include "egg_screen/reward_buff/Config.h"
#include "egg_screen/reward_buff/DB.h"
#include "text/Format.h"
#include "uikit/pvHelperDateTime.h"

namespace ovlet::OvletRewardBuff {

void BuffManager::Run(OnBuffFinishedDelegate onBuffFinished) {
  if (DB::Get_RemainBuffSecond() <= 0) return;
  ShowCurrentBuffIcon();
  // A timer that has not yet noticed its cleared flag would carry on beside the new one.
  timers_.Stop();
  StartOnScreen(FinishTimer(std::move(onBuffFinished)), timers_);
  StartOnScreen(AlertTimer(), timers_);
}

void BuffManager::ShowCurrentBuffIcon() {
  HideCurrentBuffIcon();
  // The stored id is used as the index, so it must be 0 or 1; at() throws on other values.
  _currBuffIcon = Resources::Instantiate<BuffIcon>(BUFF_ICON_NAMES.at(DB::Read_CurrBuffId()));
  buffIconAligner->AddItem(_currBuffIcon->Owner(), true);
  _currBuffIcon->button->OnClick.Add(*this, [this] { OnBuffIconClick(); });
}

void BuffManager::HideCurrentBuffIcon() {
  if (!_currBuffIcon) return;
  // The member is emptied before the icon is destroyed, so the null checks in the timers hold from
  // then on.
  Object& icon = std::exchange(_currBuffIcon, nullptr)->Owner();
  buffIconAligner->RemoveItem(icon);
  icon.Destroy();
}

void BuffManager::OnBuffIconClick() { OvletRewardBuffInfoWindow::Show(DB::Read_CurrBuffId()); }

Routine BuffManager::FinishTimer(OnBuffFinishedDelegate onFinished) {
  _isFinishTimerEnabled = true;
  for (int remaining = DB::Get_RemainBuffSecond(); remaining > 0; --remaining) {
    // HideCurrentBuffIcon may have removed the icon while the timer still counts.
    if (_currBuffIcon) _currBuffIcon->remainTimeLabel->SetText(pvHelperDateTime::ToTimeString(remaining));
    co_await Seconds(1);
    if (!_isFinishTimerEnabled) co_return;
  }

  Log::Info(Format("#Debug# onFinished = {0}", onFinished ? "True" : "False"));
  // Stored first: with a clock that was set back meanwhile, the callback would still find the buff running.
  const int buffId = DB::Read_CurrBuffId();
  DB::Write_CurrBuffId(Config::ID_NO_BUFF);
  onFinished(buffId);
  _isAlertTimerEnabled = false;
  HideCurrentBuffIcon();
}

Routine BuffManager::AlertTimer() {
  _isAlertTimerEnabled = true;
  // If the alert limit were 5 minutes, a buff with 400 seconds left would blink after 100, and one
  // with 300 or fewer at once.
  for (int remaining = DB::Get_RemainBuffSecond(); remaining > Config::BUFF_FINISH_ALERT_MIN * 60; --remaining) {
    co_await Seconds(1);
    if (!_isAlertTimerEnabled) co_return;
  }
  if (_currBuffIcon) _currBuffIcon->blink->Play();
}

}  // namespace ovlet::OvletRewardBuff
