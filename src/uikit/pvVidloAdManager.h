#pragma once

#include "engine/Event.h"

namespace ovlet {

/// Rewarded videos. No advertising service stands behind it, so none is ever ready and none finishes.
class pvVidloAdManager {
 public:
  static void Setup() { setup_ok_ = true; }
  static bool IsReady();
  static void Play(Callback on_ad_finished);

 private:
  static void CheckSetup();

  static inline bool setup_ok_ = false;
  static inline Callback on_ad_finished_;
};

}  // namespace ovlet
