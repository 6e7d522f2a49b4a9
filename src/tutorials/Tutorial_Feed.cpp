/*
 * Walks the player through up to three meals and one digest potion for a single monster, kept in
 * currMon_ from Play onwards. A meal takes two steps: AskToFeed waits for a click on the food
 * button, then OnceServed waits for the meal to end. Steps 11 to 13 explain and grant the potion,
 * 14 and 16 have it used, and 17 to 19 are talk. Finish can also come early, and it marks the
 * lesson completed all the same.
 */
#include "tutorials/Tutorial_Feed.h"

#include "data/MonConfig.h"
#include "data/MonsterDB.h"
#include "data/UserResourceDB.h"
#include "hub/collection/CollectionScene.h"
#include "hub/collection/DigestController.h"
#include "hub/collection/FoodController.h"
#include "uikit/TopGIB.h"

namespace ovlet {
namespace {

constexpr int FOOD_MONEY = 1000;
constexpr Vec3 GIFT_NOTE_AT{-1.99f, 2.39f, -4};

// Compares monster ids, not pointers, and takes the first slot that fits. A null or uncaptured
// monster, or one that no slot holds, gives null, and empty slots are passed over.
Ref<MonSlot> SlotThatOpens(const MonsterPtr& mon) {
  if (!mon || !mon->IsCaptured()) return nullptr;
  for (const Ref<MonSlot>& slot : CollectionScene::Instance->monSlots) {
    if (slot->CurrMon() && slot->CurrMon()->monsterId() == mon->monsterId()) return slot;
  }
  return nullptr;
}

}  // namespace

void Tutorial_Feed::OnCreate() {
  Instance = this;
  Lesson::OnCreate();
}

bool Tutorial_Feed::CanPlay() const { return !IsTutorialCompleted() && MonsterDB::Read_CaptureCount(1) > 0; }

void Tutorial_Feed::Play(MonsterPtr targetMonster) {
  // Must be set before Step1, which looks up the tile by this monster.
  currMon_ = std::move(targetMonster);
  CollectionScene::Instance->SetIsHardwareKeyEnabled(false);
  mentBox->SetLocalPosition({0, 1.35f});
  touchBarrier->Show();
  Step1();
}

void Tutorial_Feed::Step1() {
  Step(1);
  const Ref<MonSlot> slot = FocusTargetMonSlot();
  // With no tile to click, the lesson would be stuck behind its barrier, so it ends here.
  if (!slot) return Finish();
  Once(slot->OnClick, &Tutorial_Feed::Step2);
}

void Tutorial_Feed::Step2(const MonsterPtr&) {
  Step(2, SMILE);
  // Reset before the hunger bar is refreshed, so that the bar is drawn from the new count.
  currMon_->SetFeedCount(0);
  MonsterScene::Instance->RefreshHungerBar();
  LoseFocusTargetMonSlot();
  UserResourceDB::AddGoldCount(FOOD_MONEY);
  TopGIB::Instance->RefreshGoldCount();
  goldFlyToast->Play(GIFT_NOTE_AT, Format("+{0}G", FOOD_MONEY));
  // The same constant serves the gold granted, the toast and the spoken line, so the three agree
  // on 1000.
  AskToFeed(&Tutorial_Feed::Step4, FOOD_MONEY);
}

void Tutorial_Feed::Step4(pvButton&) {
  Step(4);
  LoseFocusFoodButton();
  OnceServed(FoodController::Instance->OnEatFoodComplete, &Tutorial_Feed::Step5);
}

void Tutorial_Feed::Step5() {
  Step(5, SMILE);
  AskToFeed(&Tutorial_Feed::Step7, currMon_->MonsterName());
}

void Tutorial_Feed::Step7(pvButton&) {
  Step(7);
  LoseFocusFoodButton();
  OnceServed(FoodController::Instance->OnEatFoodComplete, &Tutorial_Feed::Step8);
}

void Tutorial_Feed::Step8() {
  Step(8, SMILE);
  AskToFeed(&Tutorial_Feed::Step10);
}

void Tutorial_Feed::Step10(pvButton&) {
  Step(10);
  LoseFocusFoodButton();
  OnceServed(FoodController::Instance->OnEatFoodComplete, &Tutorial_Feed::Step11);
}

void Tutorial_Feed::Step11() {
  Step(11, NERVOUS);
  Say();
  OnceRead(&Tutorial_Feed::Step12);
}

void Tutorial_Feed::Step12() {
  Step(12, NORM, Arm::GRAB_GLASS);
  Say();
  OnceRead(&Tutorial_Feed::Step13);
}

void Tutorial_Feed::Step13() {
  Step(13, SMILE);
  Say(currMon_->MonsterName());
  UserResourceDB::AddDigestPotionCount(1);
  DigestController::Instance->RefreshDigestButton();
  digestFlyToast->Play(GIFT_NOTE_AT, "+1");
  OnceRead(&Tutorial_Feed::Step14);
}

void Tutorial_Feed::Step14() {
  Step(14);
  Once(FocusDigestButton().OnButtonClick, &Tutorial_Feed::Step16);
}

void Tutorial_Feed::Step16(pvButton&) {
  Step(16);
  LoseFocusDigestButton();
  OnceServed(DigestController::Instance->OnUseDigestPotionComplete, &Tutorial_Feed::Step17);
}

void Tutorial_Feed::Step17() {
  Step(17, SMILE);
  Say();
  OnceRead(&Tutorial_Feed::Step18);
}

void Tutorial_Feed::Step18() {
  Step(18, NORM, Arm::GRAB_GLASS);
  Say(MonConfig::TOUCH_POWER_INC_UNIT_LEVEL);
  OnceRead(&Tutorial_Feed::Step19);
}

void Tutorial_Feed::Step19() {
  Step(19, NORM, Arm::GRAB_GLASS);
  Say(MonConfig::TOUCH_POWER_INC_UNIT_LEVEL);
  OnceRead(&Tutorial_Feed::Finish);
}

// Serves the early exits in Step1 and AskToFeed as well as the last step, so the hardware keys
// that Play turned off come back in each case.
void Tutorial_Feed::Finish() {
  Close();
  MarkCompleted();
  CollectionScene::Instance->SetIsHardwareKeyEnabled(true);
}

Ref<MonSlot> Tutorial_Feed::FocusTargetMonSlot() {
  const Ref<MonSlot> slot = SlotThatOpens(currMon_);
  if (slot) Focus(*slot, WELL_IN_FRONT);
  return slot;
}

Ref<MonSlot> Tutorial_Feed::LoseFocusTargetMonSlot() {
  LoseFocus();
  return SlotThatOpens(currMon_);
}

pvButton& Tutorial_Feed::FocusFoodButton() { return Focus(*FoodController::Instance->foodBtn, WELL_IN_FRONT); }

pvButton& Tutorial_Feed::LoseFocusFoodButton() {
  LoseFocus();
  return *FoodController::Instance->foodBtn;
}

pvButton& Tutorial_Feed::FocusDigestButton() { return Focus(*DigestController::Instance->digestBtn, WELL_IN_FRONT); }

pvButton& Tutorial_Feed::LoseFocusDigestButton() {
  LoseFocus();
  return *DigestController::Instance->digestBtn;
}

// Growth is checked anew before each meal. If the first meal completes the growth, Step5 goes
// straight to Finish, and steps 7 to 19 are skipped, the potion included.
void Tutorial_Feed::AskToFeed(void (Tutorial_Feed::*next)(pvButton&), const auto&... lineArgs) {
  // A monster that is fully grown eats no more.
  if (!MonsterScene::Instance->IsGrowing()) return Finish();
  Once(FocusFoodButton().OnButtonClick, next);
  Say(lineArgs...);
}

void Tutorial_Feed::OnceServed(Event<>& served, void (Tutorial_Feed::*next)()) {
  // A count of 0 means that nothing was started, so waiting for `served` could hold the lesson up
  // for good. The count is read just once, so an accepted meal or potion must already have raised
  // it when this runs.
  const bool wasRefused = MonsterScene::currentAnimationJobCount == 0;
  wasRefused ? (this->*next)() : Once(served, next);
}

}  // namespace ovlet
