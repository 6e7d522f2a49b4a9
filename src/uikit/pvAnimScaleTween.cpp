#include "uikit/pvAnimScaleTween.h"

#include "uikit/Pace.h"

namespace ovlet {

void pvAnimScaleTween::OnEnable() {
  if (tweenOnEnable) Play();
}

Routine pvAnimScaleTween::PlayRoutine() {
  Tween::Stop(Owner(), Tween::Kind::Scale);
  // Also before the pause, or the object would flash up at full size for one frame.
  Owner().SetScale(scaleFrom);
  co_await LEAD_IN;
  Owner().SetScale(scaleFrom);
  Tween::ScaleTo(Owner(), scaleTo, {.time = tweenTime, .ease = easeType});
}

}  // namespace ovlet
