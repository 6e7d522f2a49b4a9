/*
 * Plays a message through the typewriter, then shows and bobs an arrow once the text is complete.
 * A tap before that does nothing; after it, the box hides and then OnClose runs.
 */
#include "uikit/pvTutorialMentBox.h"

#include "uikit/Pace.h"
#include "uikit/pvTransformHelper.h"

namespace ovlet {

void pvTutorialMentBox::OnEnable() {
  Listen(msgTypewriter->OnComplete, &pvTutorialMentBox::OnTypewriteComplete);
  Listen(screenBtn->OnButtonClick, &pvTutorialMentBox::OnTouchScreen);
}

void pvTutorialMentBox::SetPositionZ(float z) { pvTransformHelper::SetZ(Owner(), z); }

void pvTutorialMentBox::Play() {
  rootWindow->Show();
  msgArrow->Hide();
  isTypewriteCompleted_ = false;
  msgTypewriter->Play(Message);
}

void pvTutorialMentBox::OnTypewriteComplete() {
  isTypewriteCompleted_ = true;
  // Hiding the arrow in Play ends an older bob only at its next tick, and an empty message can
  // complete before that.
  arrowFloat_.Stop();
  Start(PlayArrowFloat(), arrowFloat_);
}

void pvTutorialMentBox::OnTouchScreen() {
  if (!isTypewriteCompleted_) return;
  Hide();
  OnClose();
}

Routine pvTutorialMentBox::PlayArrowFloat() {
  constexpr float BOTTOM_Y = -0.79f;
  constexpr float STRIDE = 0.01f;
  msgArrow->Show();
  msgArrow->SetLocalPosition(ARROW_TOP);
  for (float direction = -1; msgArrow->IsShown();) {
    const float y = msgArrow->LocalPosition().y;
    // Steps of 0.01 add up inexactly; the slack makes the turn come at the bound and not a step
    // beyond.
    if (y >= ARROW_TOP.y - BOUND_SLACK) direction = -1;
    if (y <= BOTTOM_Y + BOUND_SLACK) direction = 1;
    msgArrow->Translate({0, STRIDE * direction});
    co_await ANIMATION_TICK;
  }
}

}  // namespace ovlet
