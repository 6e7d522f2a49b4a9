/*
 * Runs the parts that the lessons have in common: opening and closing steps, lifting a control in
 * front of the barrier, and keeping the finger beside it. A derived lesson calls `Step` first,
 * then says its line and names what comes next, because `Step` clears the follow-ups of the step
 * before. At most one control is in focus at a time, and `LoseFocus` or `Close` puts it back.
 * Completion is a flag in `pvDB` under the lesson's own key, and a derived class has to set it
 * itself.
 */
#include "tutorials/Lesson.h"

#include "data/pvDB.h"
#include "uikit/pvTransformHelper.h"

namespace ovlet {

void Lesson::OnUpdate() {
  if (!pointedAt_) return;
  // `Finish` should lead to `Close` or `LoseFocus`, which clear `pointedAt_`. If it stayed set,
  // `Finish` would run again on every update while the control is hidden.
  if (!pointedAt_->IsShown()) return Finish();
  // Keeps the distance measured in `PointAt`. With an offset of (2, 1), a control that slides to
  // (3, 0) takes the finger to (5, 1).
  finger->Owner().SetPosition(pointedAt_->Position() + fingerOffset_);
}

// A lesson whose key was never written counts as not completed.
bool Lesson::IsCompleted() const { return pvDB::ReadBool(completionKey_, false); }

void Lesson::MarkCompleted() { pvDB::Write(completionKey_, true); }

void Lesson::Step(int number) {
  currStep_ = number;
  // Without this, an event that the last step waited for could still fire and pull the lesson back
  // to that step's successor.
  waiting_.Disconnect();
  mentBox->Hide();
  // Drops the last step's follow-up, so `OnceRead` has to come after `Step`. A step that sets none
  // does not move on when the box closes.
  mentBox->OnClose = nullptr;
}

// The arm is set even when the caller names none, so a pose such as GRAB_GLASS does not carry over
// into the next step.
void Lesson::Step(int number, TutorialDoctor::FaceType face, Arm arm) {
  Step(number);
  mentBox->SetDoctorFace(face);
  mentBox->SetDoctorArm(arm);
}

// There is room for one control and one home depth. Call `LoseFocus` before bringing another
// forward, or the first loses its way back.
void Lesson::BringForward(Object& control, float lead) {
  focused_ = control;
  // Has to be read before the move below, which changes it.
  focusedHomeZ_ = control.LocalPosition().z;
  // A smaller z is nearer to the front: with the barrier at -5 and a lead of 0.1, the control goes
  // to -5.1.
  pvTransformHelper::SetZ(control, Barrier().Position().z - lead);
  PointAt(control);
}

// Needs a finger, unlike `LoseFocus`. On its own it does not lift the control, so a control behind
// the barrier stays there.
void Lesson::PointAt(Object& control) {
  pointedAt_ = control;
  finger->PlayClick(control);
  // Measured after `PlayClick`, so that the offset starts from wherever that call leaves the
  // finger.
  fingerOffset_ = finger->Owner().Position() - control.Position();
}

// May be called with nothing in focus, and a second call moves nothing. After a bare `PointAt`
// there is no depth to restore, only the finger to hide.
void Lesson::LoseFocus() {
  if (focused_) focused_->SetLocalPosition(Vec3(focused_->LocalPosition().XY(), focusedHomeZ_));
  focused_ = pointedAt_ = nullptr;
  if (finger) finger->Hide();
}

// Step 0 marks the lesson as idle and also cuts off the pending event and the speech box.
// Completion is not recorded here, so a lesson can be closed without counting as done.
void Lesson::Close() {
  Step(0);
  LoseFocus();
  Barrier().Hide();
}

}  // namespace ovlet
