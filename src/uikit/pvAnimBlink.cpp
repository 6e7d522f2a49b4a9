/*
 * Toggles the renderer in an endless routine held by one job.
 */
#include "uikit/pvAnimBlink.h"

namespace ovlet {

void pvAnimBlink::OnEnable() {
  if (playOnEnable) Play();
}

void pvAnimBlink::Play() { Start(PlayRoutine(), blink_); }

void pvAnimBlink::Stop() {
  blink_.Stop();
  // The job may have been stopped in its dark half, which would leave the object invisible.
  render_->visible = true;
}

Routine pvAnimBlink::PlayRoutine() {
  for (bool visible = false;; visible = !visible) {
    render_->visible = visible;
    co_await Seconds(tickTime);
  }
}

}  // namespace ovlet
