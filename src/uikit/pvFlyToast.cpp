#include "uikit/pvFlyToast.h"

#include "uikit/Pace.h"

namespace ovlet {

void pvFlyToast::Play(Vec3 startLocalPos, std::string_view msg, std::string_view iconName) {
  // Under a hidden parent no rise would run, and the toast would be left hanging there.
  Owner().SetActive(Owner().Parent()->IsShown());
  Owner().SetLocalPosition(startLocalPos);
  msgTxt->SetText(msg);
  if (toastIcon && !iconName.empty()) toastIcon->SetSprite(iconName);
  Start(FlyRoutine());
}

void pvFlyToast::Fly() {
  StopFly();
  Start(FlyRoutine(), fly_);
}

void pvFlyToast::StopFly() {
  Tween::Stop(Owner());
  fly_.Stop();
}

void pvFlyToast::OnDisable() {
  StopFly();
  Owner().Hide();
}

Routine pvFlyToast::FlyRoutine() {
  co_await LEAD_IN;
  const float time = ShowTime > 0 ? ShowTime : DEFAULT_FLY_TIME;
  const float height = FlyHeight > 0 ? FlyHeight : DEFAULT_FLY_HEIGHT;
  Tween::MoveBy(Owner(), {0, height}, {.time = time, .ease = easeType});
  co_await Seconds(time);
  Owner().Hide();
}

}  // namespace ovlet
