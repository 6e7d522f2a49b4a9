/*
 * Plays a sound, a burst and a rising text at a random point within the egg's bounds for a bonus
 * hit. `Setup` loads the sound and prepares the pools that `Play_TouchFx` draws on.
 */
#include "egg_screen/BonusHitFx.h"

#include "engine/Random.h"
#include "engine/Tween.h"
#include "text/Format.h"
#include "uikit/pvAudioPlayer.h"

namespace ovlet {
namespace {

constexpr float BURST_SECONDS = 0.5f;
constexpr float TEXT_SECONDS = 1;
constexpr float TEXT_HEIGHT = 1;
constexpr float TEXT_START_SCALE = 0.1f;

}  // namespace

void BonusHitFx::Setup() {
  pvAudioPlayer::instance().Load(BONUS_HIT_SOUND);
  SetupPools([](TextFlyEffect& text) {
    text.Set_fly_sec_(TEXT_SECONDS);
    text.Set_fly_height_(TEXT_HEIGHT);
  });
}

void BonusHitFx::Play_TouchFx(int power) {
  pvAudioPlayer::instance().Play(BONUS_HIT_SOUND);
  const Bounds& egg = EggBounds();
  const Vec2 at{Random::Range(egg.min.x, egg.max.x), Random::Range(egg.min.y, egg.max.y)};
  PlayBurst(at, BURST_SECONDS);
  // `PlayText` may return null, in which case only the text is left out.
  if (TextFlyEffect* text = PlayText(at, Format("Bonus {0}", power))) {
    text->Owner().SetScale(TEXT_START_SCALE);
    // Grows from a tenth to full size during the same second that the text flies.
    Tween::ScaleTo(text->Owner(), {1, 1}, {.time = TEXT_SECONDS});
  }
}

}  // namespace ovlet
