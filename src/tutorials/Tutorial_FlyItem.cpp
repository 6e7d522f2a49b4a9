/*
 * Teaches the player to catch a flying item by halting one in mid-air until it is touched. Play
 * puts the egg screen in its Tutorial state with egg touch off, and two spoken steps follow.
 * Step3Routine then launches a gift, lets it fly in and stops it, and the touch leads to Finish,
 * which restores the game state before it asks for the next item.
 */
#include "tutorials/Tutorial_FlyItem.h"

#include "data/OvletDB.h"
#include "egg_screen/EggTouchController.h"
#include "egg_screen/OvletScene.h"
#include "engine/Time.h"
#include "side_games/fly_gift/FlyGiftController.h"
#include "side_games/fly_item/FlyItemController.h"
#include "uikit/pvWindowManager.h"

namespace ovlet {
namespace {

/// An open window holds the item still. That time does not count, or it would be stopped short of the screen.
Routine FlyIn() {
  constexpr float FLY_IN_SECONDS = 0.7f;
  // Time is added up step by step, so steps with a window open add nothing. With steps of 0.25 s
  // and a window open during two of them, the loop takes five steps, three of them counted, 0.75 s
  // in all.
  for (float flown = 0; flown < FLY_IN_SECONDS;) {
    co_await NextStep();
    if (pvWindowManager::GetWindowCount() == 0) flown += Time::Delta();
  }
}

void SetItemDepth(float localZ) {
  Object& item = FlyItemController::Instance->fly_item_ui_item_->Owner();
  // Keeps x and y, so the item stays where its flight was stopped.
  item.SetLocalPosition(Vec3(item.LocalPosition().XY(), localZ));
}

}  // namespace

void Tutorial_FlyItem::OnCreate() {
  Instance = this;
  Lesson::OnCreate();
}

bool Tutorial_FlyItem::CanPlay() const { return !TutorialCompleted() && OvletDB::EggBreakCount() == 1; }

void Tutorial_FlyItem::Play() {
  OvletScene::Instance->GameState = OvletScene::GameStates::Tutorial;
  EggTouchController::Instance->SetTouchEnabled(false);
  mentBox->SetLocalPosition({0, -0.2f});
  touchBarrier->Show();
  Step1();
}

void Tutorial_FlyItem::Step1() {
  Step(1, SMILE, Arm::GRAB_GLASS);
  Say();
  OnceRead(&Tutorial_FlyItem::Step2);
}

void Tutorial_FlyItem::Step2() {
  Step(2, NORM, Arm::GRAB_GLASS);
  Say();
  OnceRead(&Tutorial_FlyItem::Step3);
}

Routine Tutorial_FlyItem::Step3Routine() {
  Step(3, SMILE);
  const Ref<FlyItemController> flight = FlyItemController::Instance;
  // Touch stays off during the flight, so the item cannot be caught before the handler at the end
  // of this routine is in place.
  flight->SetTouchEnabled(false);
  flight->Gen(FlyItemType::gift);
  FlyGiftController::Instance->SetGiftManually(FlyGiftType::gold);
  co_await FlyIn();

  flight->Stop_MoveFlyItem();
  flight->SetTouchEnabled(true);
  finger->PlayClick(Vec3{0.6f, 2.4f});
  SetItemDepth(-5);
  Say();
  Once(flight->OnFlyItemTouched, &Tutorial_FlyItem::OnFlyItemTouched);
}

void Tutorial_FlyItem::Finish() {
  Close();
  MarkCompleted();
  SetItemDepth(0);
  OvletScene::Instance->GameState = OvletScene::GameStates::OvletGame;
  EggTouchController::Instance->SetTouchEnabled(true);
  FlyItemController::Instance->Wait_And_GenerateFlyItem();
}

}  // namespace ovlet
