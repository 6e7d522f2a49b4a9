/*
 * Runs a seven-step lesson in which the player receives one evolution fruit and spends it on the
 * monster in view. Play turns the hardware keys off and shows the barrier, then each step names
 * the next one as the handler of a read or a click. Steps 5 and 6 pass the focus from the
 * evolution button to the dialog's yes button, whose click leads to Finish.
 */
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

// Asked of the scene on each call and not stored, so step 2 names the monster in view at that
// moment.
const MonsterPtr& Tutorial_EvoMon::CurrMon() const { return MonsterScene::Instance->CurrMon(); }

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
  Say(CurrMon()->MonsterName());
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
  EvoController::Instance->RefreshEvoButton();
  evoFlyToast->Play({-1.99f, 2.39f, -4}, "+1");
  // CanPlay turns false together with the grant, so a lesson broken off after this step does not
  // hand out a second fruit.
  MarkCompleted();
  OnceRead(&Tutorial_EvoMon::Step5);
}

void Tutorial_EvoMon::Step5() {
  Step(5);
  Once(FocusEvoButton().OnButtonClick, &Tutorial_EvoMon::Step6);
}

void Tutorial_EvoMon::Step6(pvButton&) {
  Step(6);
  LoseFocusEvoButton();
  Once(FocusEvoDialogYesButton().OnButtonClick, &Tutorial_EvoMon::Step7);
}

void Tutorial_EvoMon::Step7(pvButton&) {
  Step(7);
  LoseFocusEvoDialogYesButton();
  Finish();
}

void Tutorial_EvoMon::Finish() {
  Close();
  // An evolution that has begun gives the Back key back when it is over.
  if (!EvoAnimationPlayer::Instance->IsPlaying()) CollectionScene::Instance->SetIsHardwareKeyEnabled(true);
}

pvButton& Tutorial_EvoMon::FocusEvoButton() { return Focus(*EvoController::Instance->evoBtn, WELL_IN_FRONT); }

pvButton& Tutorial_EvoMon::FocusEvoDialogYesButton() { return Focus(*EvoDialog::Instance->yesBtn, WELL_IN_FRONT); }

}  // namespace ovlet
