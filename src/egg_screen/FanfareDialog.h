#pragma once

#include "engine/Object.h"
#include "engine/Tween.h"
#include "uikit/pvAudioPlayer.h"

namespace ovlet {

/// Base of the dialogs that follow a break, for the way they make their entrance.
class FanfareDialog : public Component {
 public:
  static constexpr const char* SHOW_SOUND = "tada";

  static void Setup() { pvAudioPlayer::instance().Load(SHOW_SOUND); }

 protected:
  static void Present(Object& root, Object& box) {
    pvAudioPlayer::instance().Play(SHOW_SOUND);
    root.Show();
    Tween::ScaleFrom(box, {0.2f, 0.2f}, {.time = 0.5f, .ease = Ease::OutBack});
  }
};

}  // namespace ovlet
