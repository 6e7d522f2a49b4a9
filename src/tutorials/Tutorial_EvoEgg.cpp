/*
 * Plays the evolution lesson in nine spoken steps, with an animation between the third and the
 * fourth. `Play` puts the game in its tutorial state and raises the barrier; from there each step
 * runs when the player closes the speech box of the one before. No step focuses a control or waits
 * for a screen event, so the chain depends on the box and on the animation's callback. `Finish`
 * hands the game over to the ending state and opens the stage-clear dialog.
 */
#include "tutorials/Tutorial_EvoEgg.h"

#include "egg_screen/EggEvoAnimPlayer.h"
#include "egg_screen/OvletEndingScene.h"
#include "egg_screen/OvletScene.h"
#include "egg_screen/StageClearDialog.h"

namespace ovlet {

// The base call must stay, since it hides the barrier until `Play` shows it.
void Tutorial_EvoEgg::OnCreate() {
  Instance = this;
  Lesson::OnCreate();
}

void Tutorial_EvoEgg::Play(const MonsterPtr& rewardMon) {
  OvletScene::Instance->GameState = OvletScene::GameStates::Tutorial;
  // Step 3 moves the box up, so a further run would begin with it there if the position were not
  // set again.
  mentBox->SetLocalPosition({0, -4.59f});
  touchBarrier->Show();
  Step1(rewardMon);
}

// The monster is needed for this line alone, and the later steps take no arguments, so it is not
// stored.
void Tutorial_EvoEgg::Step1(const MonsterPtr& rewardMon) {
  Step(1, SMILE, Arm::GRAB_GLASS);
  OvletEndingScene::instance->Hide_EndingUI();
  // `rewardMon` may be null. The line is then taken as it stands in the table, and a placeholder
  // in it would show unfilled.
  rewardMon ? Say(rewardMon->MonsterName()) : Say();
  OnceRead(&Tutorial_EvoEgg::Step2);
}

void Tutorial_EvoEgg::Step2() {
  Step(2, SMILE);
  // The stage's name is itself a text: `STAGE_ID` 3 gives the key "STAGE3", whose English text
  // "Candy Hills" then fills the line. An id without such a key makes `Get` throw.
  Say(pvLang::Get(Format("STAGE{0}", OvletScene::STAGE_ID)));
  OnceRead(&Tutorial_EvoEgg::Step3);
}

void Tutorial_EvoEgg::Step3() {
  Step(3, NERVOUS, Arm::GRAB_GLASS);
  OvletEndingScene::instance->HideScene();
  // The box stays at this height for the remaining steps, since none of them moves it again.
  mentBox->SetLocalPosition({0, 3.02f});
  Say();
  OnceRead(&Tutorial_EvoEgg::ShowEvoAnim);
}

// This is no step of its own, so `currStep` stays 3 meanwhile. The lesson goes on only when the
// player calls `Step4` back, and the callback holds a plain pointer, so this object must still
// exist by then.
void Tutorial_EvoEgg::ShowEvoAnim() { EggEvoAnimPlayer::Instance->Play(Bind(&Tutorial_EvoEgg::Step4)); }

void Tutorial_EvoEgg::Step4() {
  Step(4, SURPRISED, Arm::GRAB_GLASS);
  Say();
  OnceRead(&Tutorial_EvoEgg::Step5);
}

void Tutorial_EvoEgg::Step5() {
  Step(5, SURPRISED);
  Say();
  OnceRead(&Tutorial_EvoEgg::Step6);
}

void Tutorial_EvoEgg::Step6() {
  Step(6, SMILE, Arm::GRAB_GLASS);
  Say();
  OnceRead(&Tutorial_EvoEgg::Step7);
}

void Tutorial_EvoEgg::Step7() {
  Step(7, NERVOUS);
  Say();
  OnceRead(&Tutorial_EvoEgg::Step8);
}

void Tutorial_EvoEgg::Step8() {
  Step(8, CLOSE_EYE);
  Say();
  OnceRead(&Tutorial_EvoEgg::Step9);
}

// The last spoken step: closing its box leads to `Finish` instead of another step.
void Tutorial_EvoEgg::Step9() {
  Step(9, SMILE);
  Say();
  OnceRead(&Tutorial_EvoEgg::Finish);
}

// The only place in the chain that records completion, so a run abandoned halfway leaves the
// lesson unmarked.
void Tutorial_EvoEgg::Finish() {
  Close();
  MarkCompleted();
  // Undoes the tutorial state that `Play` set. Leaving this out would keep the scene in it after
  // the lesson is over.
  OvletScene::Instance->GameState = OvletScene::GameStates::Ending;
  // For a player who closes the dialog.
  OvletEndingScene::instance->ShowBottomButtonBar();
  // Opened last, when the barrier is already down and no longer takes the touches meant for the
  // dialog.
  StageClearDialog::instance->Show(OvletScene::STAGE_ID);
}

}  // namespace ovlet
