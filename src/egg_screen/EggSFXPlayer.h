#pragma once

#include <array>

#include "egg_screen/HitFx.h"
#include "engine/TrailRenderer.h"
#include "uikit/pvFlyToast.h"

namespace ovlet {

/// What every hit looks and sounds like, and the gold that a glove knocks out of the egg.
class EggSFXPlayer : public HitFx {
 public:
  static constexpr std::array EGG_HIT_SOUNDS{"egg_hit_1"};
  static constexpr const char* GOLD_TOAST_SOUND = "coin";
  static constexpr float SHAKE_WID = 0.2f;
  static constexpr float SHAKE_INTERVAL_SECOND = 0.01f;
  static constexpr int SHAKE_COUNT = 1;

  static inline Ref<EggSFXPlayer> Instance;

  Ref<TrailRenderer> rub_effect_;
  Template<pvFlyToast> goldToast;
  Template<ParticleSystem> goldToastFx;

  void Setup();
  /// Points are in the world.
  void Play_TouchFx(Vec2 touch_pos, int power);
  void Show_GoldToast(Vec2 touch_pos, int goldCnt);
  void Show_GoldToastEffect(Vec2 touch_pos, bool isGold);
  /// One shake knocks the egg aside, and the next knocks it back.
  void Shake_Egg() { StartOnScreen(Shake_EggRoutine(), shaking_); }
  void StopShakeEgg() { shaking_.Stop(); }

 protected:
  void OnCreate() override { Instance = this; }

 private:
  Routine Shake_EggRoutine();

  EffectPool<pvFlyToast> goldToastQueue_{WhenIdle::Hidden};
  EffectPool<ParticleSystem> goldToastFxQueue_{WhenIdle::Hidden};
  Ref<Object> egg_transform_;
  Job shaking_;
  float last_shake_dir_ = 1;
};

}  // namespace ovlet
