/*
 * Run rebuilds the offer from the stored buff data: it removes the old button and tooltip and then
 * makes a bright button, a grey one or none. A choice stores the buff's start and id, removes the
 * offer and starts BuffManager, whose callback on finishing leads back to Run.
 */
#include "egg_screen/reward_buff/BuffChoiceManager.h"

#include <algorithm>

#include "egg_screen/reward_buff/BuffManager.h"
#include "egg_screen/reward_buff/BuffWindows.h"
#include "egg_screen/reward_buff/DB.h"

namespace ovlet::OvletRewardBuff {
namespace {

constexpr Color UNAVAILABLE = Color::Hex(0x9f9f9f).WithAlpha(219 / 255.0f);

// A wait of 0 still counts as waiting; the offer opens once the value is negative.
bool IsBuffIntervalOk() { return DB::GetNextBuffRemainSecond() < 0; }

}  // namespace

void BuffChoiceManager::Run() {
  rerun_.Stop();
  RemoveOffer();
  if (DB::Get_RemainBuffSecond() > 0) return;

  _buffChoiceButton = Resources::Instantiate<pvButton>(BUTTON_RES_NAME);
  _buffChoiceButton->OnClick.Add(*this, [this] { OnChoiceButtonClick(); });

  const bool anyLeftToday = DB::Get_TodayRemainBuffCount() > 0;
  if (anyLeftToday && IsBuffIntervalOk()) {
    _buffChoiceButtonTooltip = Resources::Instantiate(TOOLTIP_RES_NAME);
    return;
  }

  for (const auto& sprite : _buffChoiceButton->Owner().FindAllInTree<Sprite>()) sprite->color = UNAVAILABLE;
  // With none left today no timer is set, and the button stays grey until something else calls
  // Run.
  if (anyLeftToday) {
    // The wait reads 0 for its last two seconds, in which the button would be made anew every step.
    const int seconds = std::max(DB::GetNextBuffRemainSecond(), 1);
    Invoke(
        static_cast<float>(seconds), [this] { Run(); }, rerun_);
  }
}

void BuffChoiceManager::RemoveOffer() {
  for (Object* object : {_buffChoiceButton ? &_buffChoiceButton->Owner() : nullptr, _buffChoiceButtonTooltip.Get()}) {
    if (!object) continue;
    object->Hide();
    object->Destroy();
  }
}

void BuffChoiceManager::OnChoiceButtonClick() {
  // Read again at the click, since time may have passed since Run made the button.
  if (DB::Get_TodayRemainBuffCount() == 0) return NoBuffWindow::Show();
  if (!IsBuffIntervalOk()) return NextBuffWindow::Show();
  BuffChoiceWindow::Show([this](int buffId) { OnBuffChoice(buffId); });
}

void BuffChoiceManager::OnBuffChoice(int buffId) {
  StartOnScreen(BuffFxWindow::BuffFx(buffId));
  // Both values must be stored before BuffManager runs: it reads the remaining time from DB and
  // picks its icon by the stored id.
  DB::Write_BuffApplyDateTime(Device::Current().Now());
  DB::Write_CurrBuffId(buffId);
  RemoveOffer();
  BuffManager::INSTANCE->Run([this](int finishedId) { OnBuffFinished(finishedId); });
}

}  // namespace ovlet::OvletRewardBuff
