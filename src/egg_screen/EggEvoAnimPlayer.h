#pragma once

#include "engine/Object.h"
#include "engine/ParticleSystem.h"

namespace ovlet {

/// Turns the egg into its evolved look before the player's eyes, once for each cleared stage.
class EggEvoAnimPlayer : public Component {
 public:
  static constexpr const char* SHAKE_SOUND = "egg_ending_shake";
  static constexpr const char* EVO_SOUND = "tada";

  static inline Ref<EggEvoAnimPlayer> Instance;

  /// The glow behind the shaking egg, and the burst when it turns.
  Ref<ParticleSystem> backParticle;
  Ref<ParticleSystem> evoParticle;

  static bool ReadIsPlayed(int stageId);
  static void WriteIsPlayed(int stageId, bool isPlayed);

  void Setup();
  void Play(Callback onComplete) { Start(PlayRoutine(std::move(onComplete))); }

 protected:
  void OnCreate() override { Instance = this; }

 private:
  Routine PlayRoutine(Callback onComplete);
  Routine ShakeEgg();
};

}  // namespace ovlet
