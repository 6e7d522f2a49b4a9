#pragma once

#include "engine/ParticleSystem.h"
#include "uikit/pvFlyToast.h"

namespace ovlet {

/// Cheers the monster in view after a meal.
class FoodAnimationPlayer : public Component {
 public:
  static constexpr const char* EAT_SOUND = "eat";
  static constexpr const char* PAY_SOUND = "pay";
  static constexpr const char* EXP_SOUND = "diring";
  static constexpr const char* LEVEL_UP_SOUND = "level_up";

  static inline Ref<FoodAnimationPlayer> Instance;

  Ref<ParticleSystem> expUpParticle;
  Ref<ParticleSystem> levelUpParticle;
  Ref<pvFlyToast> levelUpFlyToast;

  void Setup();
  void PlayExpUpFeedback();
  /// Does nothing unless the monster stands at the very start of a level.
  void PlayLevelUpFeedback();
  void StopAllFx();

 protected:
  void OnCreate() override { Instance = this; }
};

}  // namespace ovlet
