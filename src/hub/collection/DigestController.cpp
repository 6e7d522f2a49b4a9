/*
 * Lowers the feed count of the monster in view in two ways that share the count and its bar. A
 * one-second loop compares the device's clock with the stored digest start and takes off whole
 * meals, while a potion takes off one at once and shows it after a short animation. The loop reads
 * count and start afresh on each tick, so it picks up a potion or a new meal by itself.
 */
#include "hub/collection/DigestController.h"

#include "data/Numbers.h"
#include "data/UserResourceDB.h"
#include "hub/PaidDelivery.h"
#include "hub/collection/DigestAnimationPlayer.h"
#include "text/pvLang.h"
#include "uikit/pvToast.h"

namespace ovlet {
namespace {

constexpr Seconds POTION_TIME{0.5f};
constexpr Seconds TIMER_TICK{1};

/// Negative when the clock has been set back.
int SecondsSince(DateTime start) {
  const std::chrono::duration<double> passed = Device::Current().Now() - start;
  // Floor rounds towards the past, so half a second before the start gives -1 and not 0.
  return Truncate(std::floor(static_cast<float>(passed.count())));
}

}  // namespace

void DigestController::RefreshDigestButton() {
  digestBtn->Owner().SetActive(MonsterScene::Instance->IsGrowing());
  digestCntTxt->SetText(Format("x{0}", UserResourceDB::DigestPotionCount()));
}

void DigestController::OnDigestClick() {
  // Feeding raises the same counter, so a meal and a potion cannot overlap.
  if (MonsterScene::currentAnimationJobCount != 0) return;
  if (CurrMon()->FeedCount() == 0) return pvToast::ShowMessage(pvLang::Get("CANNOT_FEED_DIGEST_POTION"));
  if (UserResourceDB::DigestPotionCount() < 1) return pvToast::ShowMessage(pvLang::Get("NO_DIGESTIVE_MSG"));
  Start(NormalDigestProcess(CurrMon()));
}

Routine DigestController::NormalDigestProcess(MonsterPtr mon) {
  ++MonsterScene::currentAnimationJobCount;
  digestBtn->SetIsEnabled(false);

  mon->AddFeedCount(-1);
  UserResourceDB::AddDigestPotionCount(-1);
  // Count and potion are already taken here; only the writing of the feed count waits for the
  // animation.
  const Callback deliver = PromiseDelivery([mon] { mon->WriteFeedCount(); });
  RefreshDigestButton();
  pvAudioPlayer::instance().Play(DigestAnimationPlayer::EAT_SOUND);
  payAnimation->PlayNext();
  digestAnimation->PlayNext();
  co_await POTION_TIME;

  deliver();
  MonsterScene& view = *MonsterScene::Instance;
  view.RefreshHungerBar();
  // The view may have changed during the wait, and another monster must not bounce.
  if (view.IsShowing(mon)) view.BouncePicture();
  OnUseDigestPotionComplete();

  digestBtn->SetIsEnabled(true);
  --MonsterScene::currentAnimationJobCount;
}

void DigestController::StartDigestTimer() {
  if (!digestTimerRunning()) Start(DigestTimer(CurrMon()), timer_);
}

Routine DigestController::DigestTimer(MonsterPtr mon) {
  // A damaged save may hold any count; setting it brings it within the stomach's size.
  mon->SetFeedCount(mon->FeedCount());
  for (;;) {
    const DateTime start = mon->DigestStartedAt();
    int passed = SecondsSince(start);
    if (passed >= SECONDS_PER_MEAL) {
      const int meals = passed / SECONDS_PER_MEAL;
      mon->AddFeedCount(-meals);
      // The start moves on by whole meals only, so the remainder still counts: after 310 seconds,
      // two meals go, the start advances by 240 and 70 seconds stay credited.
      mon->SetDigestStartedAt(start + std::chrono::seconds(meals * SECONDS_PER_MEAL));
      mon->WriteFeedCount();
      MonsterScene::Instance->RefreshHungerBar();
      passed = 0;
    }
    if (mon->FeedCount() == 0) break;

    // Time until the stomach is empty, not until the next meal: two meals with 50 seconds passed
    // give 190.
    const std::int64_t secondsLeft = std::int64_t{mon->FeedCount()} * SECONDS_PER_MEAL - passed;
    digestTimerTxt->SetText(ToText(secondsLeft) + pvLang::Get("SECOND"));
    co_await TIMER_TICK;
  }
  digestTimerTxt->SetText(pvLang::Get("IM_HUNGRY"));
}

}  // namespace ovlet
