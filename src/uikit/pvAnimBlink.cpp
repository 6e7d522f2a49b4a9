#include "uikit/pvAnimBlink.h"

namespace ovlet {

void pvAnimBlink::OnEnable() {
  if (playOnEnable) Play();
}

void pvAnimBlink::Play() { Start(PlayRoutine(), blink_); }

void pvAnimBlink::Stop() {
  blink_.Stop();
  Owner().Get<Renderer>().visible = true;
}

Routine pvAnimBlink::PlayRoutine() {
  Renderer& render = Owner().Get<Renderer>();
  for (bool visible = false;; visible = !visible) {
    render.visible = visible;
    co_await Seconds(tickTime);
  }
}

}  // namespace ovlet
