#pragma once

#include "engine/ParticleSystem.h"
#include "engine/SpriteAnimator.h"
#include "uikit/pvFlyToast.h"

namespace ovlet {

/// The evolution as a show: the monster in view eats the fruit, then flickers ever faster between its two
/// forms. Touches and the Back key are shut out meanwhile.
class EvoAnimationPlayer : public Component {
 public:
  static constexpr const char* USE_SOUND = "pay";
  static constexpr const char* EAT_SOUND = "eat";
  static constexpr const char* EVO_BGM = "egg_ending_shake";
  static constexpr const char* EVO_SUCCESS_SOUND = "tada";
  static constexpr const char* EAT_CLIP = "evo_fruit";

  static inline Ref<EvoAnimationPlayer> Instance;

  Ref<Object> touchBarrier;
  Ref<SpriteAnimator> eatAnim;
  Ref<pvFlyToast> eatFlyToast;
  /// Behind the monster while it flickers.
  Ref<Object> evoBackdrop;
  Ref<ParticleSystem> evoBackgroundFx1;
  Ref<ParticleSystem> evoBackgroundFx2;
  Ref<ParticleSystem> evoSuccessFx;
  Ref<pvFlyToast> evoSuccessFlyToast;

  void Setup();
  bool IsPlaying() const { return touchBarrier->IsShown(); }
  /// Leaves the monster view hidden: `onComplete` is to show it again.
  void Play(bool showEatFlyToast, Callback onComplete) { Start(PlayRoutine(showEatFlyToast, std::move(onComplete))); }

 protected:
  void OnCreate() override;
  void OnDestroy() override { ReleaseSilhouettes(); }

 private:
  Routine PlayRoutine(bool showEatFlyToast, Callback onComplete);
  Routine EatFruit(bool showEatFlyToast);
  Routine Flicker();
  void ReleaseSilhouettes();

  Ref<Object> oldForm_;
  Ref<Object> newForm_;
};

}  // namespace ovlet
