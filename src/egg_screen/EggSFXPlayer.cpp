/*
 * Gives each hit its sound, shake, burst and number, and adds a toast and a tinted effect when a
 * glove pays gold. Setup must run first, with the egg in existence, since it fills the pools,
 * measures the egg and keeps the object that the shaking moves.
 */
#include "egg_screen/EggSFXPlayer.h"

#include "egg_screen/Egg.h"
#include "engine/Random.h"
#include "text/Format.h"
#include "uikit/pvAudioPlayer.h"
#include "uikit/pvTransformHelper.h"

namespace ovlet {
namespace {

constexpr float HIT_SECONDS = 0.3f;
constexpr int GOLD_SPAWN_COUNT = 16;
constexpr float GOLD_TOAST_SECONDS = 1;
constexpr float GOLD_TOAST_HEIGHT = 1.8f;
constexpr float GOLD_FX_SECONDS = 0.5f;
constexpr Color GOLD_TINT{255, 160, 0, 255};
constexpr Color SILVER_TINT{159, 159, 159, 255};

}  // namespace

void EggSFXPlayer::Setup() {
  for (const char* sound : EGG_HIT_SOUNDS) pvAudioPlayer::instance().Load(sound);
  pvAudioPlayer::instance().Load(GOLD_TOAST_SOUND);
  SetupPools([](TextFlyEffect& text) { text.Set_fly_sec_(HIT_SECONDS); });
  goldToastQueue_.Fill(goldToast, GOLD_SPAWN_COUNT, nullptr, [](pvFlyToast& toast) {
    toast.ShowTime = GOLD_TOAST_SECONDS;
    toast.FlyHeight = GOLD_TOAST_HEIGHT;
  });
  goldToastFxQueue_.Fill(goldToastFx, GOLD_SPAWN_COUNT);
  egg_transform_ = Egg::Instance->Owner();
  rub_effect_->Owner().SetLayer(Layer::FX);
}

void EggSFXPlayer::Play_TouchFx(Vec2 touch_pos, int power) {
  const int sound = Random::Range(0, static_cast<int>(EGG_HIT_SOUNDS.size()));
  pvAudioPlayer::instance().Play(EGG_HIT_SOUNDS.at(static_cast<std::size_t>(sound)));
  Shake_Egg();
  pvTransformHelper::SetXY(rub_effect_->Owner(), touch_pos);
  // A touch beside the egg still gets its burst and number at the nearest point of the egg's
  // bounds, while the rub trail stays under the finger.
  const Vec2 onEgg = EggBounds().Clamp(touch_pos);
  PlayBurst(onEgg, HIT_SECONDS);
  PlayText(onEgg, ToText(power));
}

Routine EggSFXPlayer::Shake_EggRoutine() {
  for (int i = 0; i < SHAKE_COUNT; ++i) {
    // The direction outlives the routine. With one step a shake, the first hit moves the egg by
    // -0.2 and the next by +0.2, which brings it back.
    last_shake_dir_ = -last_shake_dir_;
    egg_transform_->Translate({SHAKE_WID * last_shake_dir_, 0});
    co_await Seconds(SHAKE_INTERVAL_SECOND);
  }
}

void EggSFXPlayer::Show_GoldToast(Vec2 touch_pos, int goldCnt) {
  pvFlyToast* toast = goldToastQueue_.Take();
  // With all 16 toasts in flight, the sound is left out too.
  if (!toast) return;
  pvAudioPlayer::instance().Play(GOLD_TOAST_SOUND);
  toast->Play(Vec3(touch_pos), Format("+{0}", goldCnt));
  goldToastQueue_.GiveBackAfter(*this, toast->ShowTime, *toast);
}

void EggSFXPlayer::Show_GoldToastEffect(Vec2 touch_pos, bool isGold) {
  // Null when the pool is empty, and then there is nothing to tint.
  if (ParticleSystem* effect = PlayFrom(goldToastFxQueue_, touch_pos, GOLD_FX_SECONDS)) {
    effect->color = isGold ? GOLD_TINT : SILVER_TINT;
  }
}

}  // namespace ovlet
