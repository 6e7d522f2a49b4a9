/*
 * Greets the player on the map in four spoken steps, the last of which waits for a click on a real
 * button. Play stops map dragging and hides the stage buttons' UI, and Finish refreshes the
 * buttons and lets the map move again.
 */
#include "tutorials/Tutorial_Intro.h"

#include "hub/map/AttendController.h"
#include "hub/map/MapScene.h"

namespace ovlet {

void Tutorial_Intro::OnCreate() {
  Instance = this;
  Lesson::OnCreate();
  blackScreen->Hide();
}

void Tutorial_Intro::Play() {
  MapScene::instance->SetIsMapDraggable(false);
  mentBox->SetLocalPosition({0, -0.27f});
  blackScreen->Show();
  touchBarrior->Show();
  for (const auto& stageBtn : MapScene::instance->stageBtns) stageBtn->HideUI();
  Step1();
}

void Tutorial_Intro::Step1() {
  Step(1, SMILE);
  Say();
  OnceRead(&Tutorial_Intro::Step2);
}

void Tutorial_Intro::Step2() {
  Step(2, NORM, Arm::GRAB_GLASS);
  Say();
  OnceRead(&Tutorial_Intro::Step3);
}

void Tutorial_Intro::Step3() {
  Step(3, SMILE);
  Say();
  OnceRead(&Tutorial_Intro::Step4);
}

void Tutorial_Intro::Step4() {
  Step(4, SMILE);
  // There is no OnceRead in this step: reading the line is not enough, and the click is the way
  // on.
  Once(Focus(*AttendController::GetInstance()->showMainBtn, JUST_IN_FRONT).OnClick, &Tutorial_Intro::Finish);
  mentBox->SetLocalPosition({0, -1});
  Say();
  blackScreen->Hide();
}

void Tutorial_Intro::Finish() {
  Close();
  MarkCompleted();
  MapScene& map = *MapScene::instance;
  map.RefreshStageButtons();
  map.FocusCurrStage();
  map.SetIsMapDraggable(true);
}

}  // namespace ovlet
