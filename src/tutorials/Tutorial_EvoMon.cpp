#include "tutorials/Tutorial_EvoMon.h"

#include "data/UserResourceDB.h"
#include "hub/collection/CollectionScene.h"
#include "hub/collection/EvoAnimationPlayer.h"
#include "hub/collection/EvoController.h"
#include "hub/collection/EvoDialog.h"

namespace ovlet {

void Tutorial_EvoMon::OnCreate() {
  Instance = this;
  Lesson::OnCreate();
}

void Tutorial_EvoMon::Play() {
  CollectionScene::Instance->SetIsHardwareKeyEnabled(false);
  mentBox->SetLocalPosition({0, 1.35f});
  touchBarrier->Show();
  Step1();
}

void Tutorial_EvoMon::Step1() {
  Step(1, SURPRISED, Arm::GRAB_GLASS);
  Say();
  OnceRead(&Tutorial_EvoMon::Step2);
}

void Tutorial_EvoMon::Step2() {
  Step(2, NORM);
  Say(MonsterScene::Instance->CurrMon()->MonsterName());
  OnceRead(&Tutorial_EvoMon::Step3);
}

void Tutorial_EvoMon::Step3() {
  Step(3, NERVOUS, Arm::GRAB_GLASS);
  Say();
  OnceRead(&Tutorial_EvoMon::Step4);
}

void Tutorial_EvoMon::Step4() {
  Step(4, SMILE);
  Say();
  UserResourceDB::AddEvoFruitCount(1);
  MarkCompleted();
  EvoController::Instance->RefreshEvoButton();
  evoFlyToast->Play({-1.99f, 2.39f, -4}, "+1");
  OnceRead(&Tutorial_EvoMon::Step5);
}

void Tutorial_EvoMon::Step5() {
  Step(5);
  FocusUntilClicked(*EvoController::Instance->evoBtn, WELL_IN_FRONT, &Tutorial_EvoMon::Step6);
}

void Tutorial_EvoMon::Step6() {
  Step(6);
  FocusUntilClicked(*EvoDialog::Instance->yesBtn, WELL_IN_FRONT, &Tutorial_EvoMon::Finish);
}

void Tutorial_EvoMon::Finish() {
  Close();
  // An evolution that has begun gives the Back key back when it is over.
  if (!EvoAnimationPlayer::Instance->IsPlaying()) CollectionScene::Instance->SetIsHardwareKeyEnabled(true);
}

}  // namespace ovlet
