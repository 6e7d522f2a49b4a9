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

/// Absent when no tile of the page leads to that monster.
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
  currMon_ = std::move(targetMonster);
  CollectionScene::Instance->SetIsHardwareKeyEnabled(false);
  mentBox->SetLocalPosition({0, 1.35f});
  touchBarrier->Show();
  Step1();
}

void Tutorial_Feed::Step1() {
  Step(1);
  const Ref<MonSlot> slot = SlotThatOpens(currMon_);
  if (!slot) return Finish();
  Focus(slot->Owner(), WELL_IN_FRONT);
  Once(slot->OnClick, &Tutorial_Feed::Step2);
}

void Tutorial_Feed::Step2() {
  Step(2, SMILE);
  Say(FOOD_MONEY);
  currMon_->SetFeedCount(0);
  MonsterScene::Instance->RefreshHungerBar();
  UserResourceDB::AddGoldCount(FOOD_MONEY);
  TopGIB::Instance->RefreshGoldCount();
  goldFlyToast->Play(GIFT_NOTE_AT, Format("+{0}G", FOOD_MONEY));
  FocusFoodButton(&Tutorial_Feed::Step4);
}

void Tutorial_Feed::Step4() {
  Step(4);
  OnceServed(FoodController::Instance->OnEatFoodComplete, &Tutorial_Feed::Step5);
}

void Tutorial_Feed::Step5() {
  Step(5, SMILE);
  Say(currMon_->MonsterName());
  FocusFoodButton(&Tutorial_Feed::Step7);
}

void Tutorial_Feed::Step7() {
  Step(7);
  OnceServed(FoodController::Instance->OnEatFoodComplete, &Tutorial_Feed::Step8);
}

void Tutorial_Feed::Step8() {
  Step(8, SMILE);
  Say();
  FocusFoodButton(&Tutorial_Feed::Step10);
}

void Tutorial_Feed::Step10() {
  Step(10);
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
  FocusUntilClicked(*DigestController::Instance->digestBtn, WELL_IN_FRONT, &Tutorial_Feed::Step16);
}

void Tutorial_Feed::Step16() {
  Step(16);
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

void Tutorial_Feed::Finish() {
  Close();
  MarkCompleted();
  CollectionScene::Instance->SetIsHardwareKeyEnabled(true);
}

void Tutorial_Feed::FocusFoodButton(Next next) {
  // A monster that is fully grown eats no more.
  if (!MonsterScene::Instance->IsGrowing()) return Finish();
  FocusUntilClicked(*FoodController::Instance->foodBtn, WELL_IN_FRONT, next);
}

void Tutorial_Feed::OnceServed(Event<>& served, Next next) {
  const bool wasRefused = MonsterScene::currentAnimationJobCount == 0;
  wasRefused ? Bind(next)() : Once(served, next);
}

}  // namespace ovlet
