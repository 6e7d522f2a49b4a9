/*
 * Remembers the chosen face and arm and shows the matching objects, applying the remembered choice
 * on creation too.
 */
#include "uikit/TutorialDoctor.h"

#include "uikit/ShowOnly.h"

namespace ovlet {

void TutorialDoctor::OnCreate() {
  SetFace(currFace_);
  SetArm(currArm_);
}

void TutorialDoctor::SetFace(FaceType face) {
  currFace_ = face;
  ShowOnly(faces, face);
}

void TutorialDoctor::SetArm(ArmType arm) {
  currArm_ = arm;
  ShowOnly(arms, arm);
}

}  // namespace ovlet
