/*
 * Fills and shows the buff's windows, each fetched through Instance, which makes it if there is
 * none. Two of them share a countdown that updates a label and a bar once a second. A choice
 * reaches the caller through a stored delegate, after the window has hidden. The effect window
 * runs as a coroutine that hides it again after two seconds.
 */
#include "egg_screen/reward_buff/BuffWindows.h"

#include <algorithm>

#include "egg_screen/reward_buff/BuffManager.h"
#include "egg_screen/reward_buff/Config.h"
#include "egg_screen/reward_buff/DB.h"
#include "text/pvLang.h"
#include "uikit/pvAudioPlayer.h"
#include "uikit/pvHelperDateTime.h"

namespace ovlet::OvletRewardBuff {
namespace {

constexpr float BUFF_SECONDS = Config::BUFF_APPLY_MIN * 60;
constexpr float FX_SECONDS = 2;

}  // namespace

void CountdownWindow::OnEnable() {
  Listen(okButton->OnClick, [this] {
    Hide();
    // Otherwise the routine could go on updating a window that is already hidden.
    countdown_.Stop();
  });
}

void CountdownWindow::StartCountdown(int seconds) {
  // When the window is shown again, an older countdown would write its own time to the same label.
  countdown_.Stop();
  // A wait that is over can be negative, and the loop would then never run and leave the old text
  // standing. Raised to 0, it writes the label and the bar once.
  StartOnScreen(RefreshRemainTimeBar(std::max(seconds, 0)), countdown_);
}

Routine CountdownWindow::RefreshRemainTimeBar(int remaining) {
  for (; remaining >= 0; --remaining) {
    remainTimeLabel->SetText(pvLang::Get("REMAIN_TIME") + " " + pvHelperDateTime::ToTimeString(remaining));
    // If a buff lasted 30 minutes, 900 seconds would fill half the bar. A wait between buffs may
    // be longer than that, hence the cap at 1.
    remainTimeBar->SetValue(std::min(static_cast<float>(remaining) / BUFF_SECONDS, 1.0f));
    co_await Seconds(1);
  }
}

void BuffChoiceWindow::Show(OnBuffChoiceDelegate onBuffChoice) {
  auto& window = Instance<BuffChoiceWindow>();
  // Replaces the delegate of the previous call, so a choice goes to the latest caller.
  window._onBuffChoiceDelegate = std::move(onBuffChoice);
  window.todayRemainBuffLabel->SetText(ToText(DB::Get_TodayRemainBuffCount()));
  window.legendInfoLabel->SetText(pvLang::Format("LEGEND_BUFF_SHORT_INFO", Config::BUFF_ABILITY));
  window.buffInfoLabel->SetText(
      pvLang::Format("BUFF_CHOICE_WIN_MSG", Config::BUFF_APPLY_MIN, Config::MAX_DAILY_BUFF_COUNT));
  window.visibleRoot->Show();
}

void BuffChoiceWindow::OnEnable() {
  Listen(closeButton->OnClick, &BuffChoiceWindow::Hide);
  Listen(legendButton->OnClick, [this] {
    Hide();
    _onBuffChoiceDelegate(Config::ID_LEGEND_BUFF);
  });
}

void NextBuffWindow::Show() {
  auto& window = Instance<NextBuffWindow>();
  window.visibleRoot->Show();
  window.remainCountLabel->SetText(ToText(DB::Get_TodayRemainBuffCount()));
  window.StartCountdown(GetRemainSecond());
}

int NextBuffWindow::GetRemainSecond() { return DB::GetNextBuffRemainSecond(); }

void BuffFxWindow::OnCreate() {
  // The base call hides the window at creation; this override would otherwise drop that.
  BuffWindow::OnCreate();
  pvAudioPlayer::instance().Load(BUFF_SOUND);
}

Routine BuffFxWindow::BuffFx(int buffId) {
  const Ref window(Instance<BuffFxWindow>());
  window->visibleRoot->Show();
  pvAudioPlayer::instance().Play(BUFF_SOUND);
  window->buffImage->SetSprite(Config::PictureOf(buffId));
  window->buffLabel->SetText(pvLang::Get(Format("BUFF{0}_APPLIED", buffId)));
  co_await Seconds(FX_SECONDS);
  window->Hide();
}

void OvletRewardBuffInfoWindow::Show(int buffId) {
  auto& window = Instance<OvletRewardBuffInfoWindow>();
  window.buffImage->SetSprite(Config::PictureOf(buffId));
  window.buffInfoLabel->SetText(
      pvLang::Format(buffId == Config::ID_RARE_BUFF ? "RARE_BUFF_MSG" : "LEGEND_BUFF_MSG", Config::BUFF_ABILITY));
  // On a screen without a BuffManager the window opens with no countdown started.
  if (BuffManager::INSTANCE) window.StartCountdown(DB::Get_RemainBuffSecond());
  window.visibleRoot->Show();
}

}  // namespace ovlet::OvletRewardBuff
