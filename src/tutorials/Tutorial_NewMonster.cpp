#include "tutorials/Tutorial_NewMonster.h"

#include "data/MonHelper.h"
#include "egg_screen/OvletEndingScene.h"
#include "egg_screen/OvletScene.h"

namespace ovlet {

void Tutorial_NewMonster::OnCreate() {
  Instance = this;
  Lesson::OnCreate();
}

bool Tutorial_NewMonster::CanPlay() const {
  return !TutorialCompleted() && MonHelper::CalcCaptured_Norm_MonCount() == 2;
}

void Tutorial_NewMonster::Play() {
  OvletScene::Instance->GameState = OvletScene::GameStates::Tutorial;
  mentBox->SetLocalPosition({0, 3.3f});
  touchBarrier->Show();
  Step1();
}

void Tutorial_NewMonster::Step1() {
  Step(1, SMILE);
  Say();
  OnceRead(&Tutorial_NewMonster::Step2);
}

void Tutorial_NewMonster::Step2() {
  Step(2, SMILE);
  Say();
  OnceRead(&Tutorial_NewMonster::Step3);
}

void Tutorial_NewMonster::Step3() {
  Step(3, NORM, Arm::GRAB_GLASS);
  Say();
  OnceRead(&Tutorial_NewMonster::Step4);
}

void Tutorial_NewMonster::Step4() {
  Step(4, SMILE);
  Say();
  // The button answers while the box is still open, too.
  Once(Focus(*OvletEndingScene::instance->collBtn, WELL_IN_FRONT).OnClick, &Tutorial_NewMonster::Finish);
  OnceRead(&Tutorial_NewMonster::Finish);
}

void Tutorial_NewMonster::Finish() {
  // The barrier, the finger and the screen's state stay as they are: the one way on is into the collection.
  Step(0);
  MarkCompleted();
}

}  // namespace ovlet
