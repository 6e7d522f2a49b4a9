/*
 * Offers the daily gift and records when it was taken. The stored date is the single source for
 * the tooltip and for whether the window opens. Taking the gift adds each row of the config to the
 * balances, writes the date, and swaps the offer window for the confirmation. The map calls
 * `Setup` to load the sound.
 */
#include "hub/map/AttendController.h"

#include "data/DateTimeText.h"
#include "data/UserResourceDB.h"
#include "hub/map/AttendGiftConfig.h"
#include "text/Format.h"
#include "text/pvLang.h"
#include "uikit/TopGIB.h"
#include "uikit/pvAudioPlayer.h"
#include "uikit/pvHelperDateTime.h"
#include "uikit/pvToast.h"
#include "uikit/pvWindowManager.h"

namespace ovlet {
namespace {

constexpr const char* LAST_ATTEND_KEY = "last_attend_datetime";

bool WasTakenToday() {
  // A player with no stored date gets one from long ago, so the first gift is open.
  return pvHelperDateTime::IsSameDay(DateTimeText::Read(LAST_ATTEND_KEY).value_or(DateTimeText::LONG_AGO),
                                     Device::Current().Now());
}

std::string CountText(const AttendGift& gift) {
  // Gold reads as an amount ending in G, the rest as a multiple: 5 missiles become "x5".
  return gift.giftName == "gold" ? Grouped(gift.giveCount) + "G" : Format("x{0}", gift.giveCount);
}

// Gifts are matched by name, and a name without a branch here adds nothing and raises no error. A
// new kind in the config therefore needs its own line.
void Give(const AttendGift& gift) {
  if (gift.giftName == "gold") UserResourceDB::AddGoldCount(gift.giveCount);
  if (gift.giftName == "missile") UserResourceDB::AddMissileCount(gift.giveCount);
  if (gift.giftName == "digest_potion") UserResourceDB::AddDigestPotionCount(gift.giveCount);
  if (gift.giftName == "enchant_stone") UserResourceDB::AddStoneCount(gift.giveCount);
  if (gift.giftName == "gem") UserResourceDB::AddGemCount(gift.giveCount);
}

}  // namespace

void AttendController::OnCreate() {
  instance = this;
  mainRoot->Hide();
  giveDialogRoot->Hide();
}

void AttendController::OnEnable() {
  Listen(showMainBtn->OnClick, &AttendController::ShowMain);
  Listen(getGiftBtn->OnClick, &AttendController::TakeGift);
  Listen(giveDialogOkBtn->OnClick, &AttendController::CloseGiveDialog);
  Listen(dialogBlackScreen->OnClick, &AttendController::CloseGiveDialog);
}

void AttendController::Setup() { pvAudioPlayer::instance().Load(GIVE_GET_SOUND); }

void AttendController::RefreshTooltip() { giftTooltip->SetActive(!WasTakenToday()); }

void AttendController::ShowMain() {
  if (WasTakenToday()) return pvToast::ShowMessage(pvLang::Get("ALREADY_GET_DAILY_GIFT"));

  pvWindowManager::OpenWindow(*mainRoot);
  const auto& gifts = AttendGiftConfig::giftConfigList;
  // Labels pair with config rows by position; `at` throws if the scene has fewer labels than there
  // are rows.
  for (std::size_t i = 0; i < gifts.size(); ++i) giveCounts.at(i)->SetText(CountText(gifts[i]));
}

void AttendController::TakeGift() {
  pvAudioPlayer::instance().Play(GIVE_GET_SOUND);
  for (const AttendGift& gift : AttendGiftConfig::giftConfigList) Give(gift);
  // Has to precede `RefreshTooltip`, which reads this date back to decide whether to hide the
  // tooltip.
  DateTimeText::Write(LAST_ATTEND_KEY, Device::Current().Now());
  TopGIB::Instance->Refresh();
  RefreshTooltip();
  // The offer closes first, so the two windows are not open together.
  pvWindowManager::CloseWindow(*mainRoot);
  pvWindowManager::OpenWindow(*giveDialogRoot);
}

void AttendController::CloseGiveDialog() { pvWindowManager::CloseWindow(*giveDialogRoot); }

}  // namespace ovlet
