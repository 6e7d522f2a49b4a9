/*
 * Runs one rise at a time: `PlayFly` claims `isCoroutineRunning_`, the routine places, shows and
 * moves the toast, and `EndFly` hides the contents and frees the flag.
 */
#include "uikit/pvFlyingToast.h"

#include <utility>

#include "uikit/Pace.h"

namespace ovlet {

void pvFlyingToast::OnEnable() {
  if (flyOnEnable) PlayFly();
}

void pvFlyingToast::PlayFly(Vec3 startPos) {
  if (!std::exchange(isCoroutineRunning_, true)) StartOnScreen(PlayFlyRoutine(startPos));
}

Routine pvFlyingToast::PlayFlyRoutine(Vec3 startPos) {
  Tween::Stop(Owner());
  co_await LEAD_IN;
  Owner().SetPosition(startPos);
  ShowToastContents(true);
  Tween::MoveBy(Owner(), {0, flyHeight}, {.time = flySecond, .ease = easeType});
  co_await Seconds(flySecond);
  EndFly();
}

void pvFlyingToast::EndFly() {
  ShowToastContents(false);
  // `OnDisable` gets here too, so a rise that was cut short does not block the next one.
  isCoroutineRunning_ = false;
}

void pvFlyingToast::ShowToastContents(bool show) {
  ShowContent(toastIcon.Get(), show);
  ShowContent(toastMessage.Get(), show);
}

void pvFlyingToast::ShowContent(Renderer* content, bool show) {
  if (!content) return;
  // A renderer on the toast's own object is only made invisible, as deactivating that object would
  // switch off the toast itself.
  if (&content->Owner() == &Owner()) {
    content->visible = show;
  } else {
    content->Owner().SetActive(show);
  }
}

}  // namespace ovlet
