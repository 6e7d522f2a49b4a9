#pragma once

#include "engine/Object.h"
#include "engine/Tween.h"
#include "uikit/pvAudioPlayer.h"

namespace ovlet {

/// How the dialogs that follow a break make their entrance.
struct Fanfare {
  static constexpr const char* SHOW_SOUND = "tada";

  static void Load() { pvAudioPlayer::instance().Load(SHOW_SOUND); }

  static void Present(Object& root, Object& box) {
    pvAudioPlayer::instance().Play(SHOW_SOUND);
    root.Show();
    Tween::ScaleFrom(box, {0.2f, 0.2f}, {.time = 0.5f, .ease = Ease::OutBack});
  }
};

}  // namespace ovlet
