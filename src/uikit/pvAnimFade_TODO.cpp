#include "uikit/pvAnimFade_TODO.h"

namespace ovlet {

void pvAnimFade_TODO::OnEnable() {
  restColor_ = Owner().Get<Sprite>().color;
  Start(Fade());
}

/// Or the next fade would start from a half-faded colour, and never get back to full.
void pvAnimFade_TODO::OnDisable() { Owner().Get<Sprite>().color = restColor_; }

Routine pvAnimFade_TODO::Fade() {
  constexpr int STEPS_EACH_WAY = 100;
  constexpr float ALPHA_PER_STEP = 0.01f;
  Sprite& sprite = Owner().Get<Sprite>();
  for (int step = 1;; step = (step + 1) % (2 * STEPS_EACH_WAY)) {
    const int depth = STEPS_EACH_WAY - std::abs(STEPS_EACH_WAY - step);
    sprite.color = restColor_.WithAlpha(restColor_.Alpha() - ALPHA_PER_STEP * static_cast<float>(depth));
    co_await NextStep();
  }
}

}  // namespace ovlet
