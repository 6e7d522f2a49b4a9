#pragma once

#include <vector>

#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"

namespace ovlet {

/// The short show between the start screen and the map: monsters drop in one by one, then the egg appears.
class IntroPlayer : public Component {
 public:
  static constexpr const char* BGM = "intro";

  static inline Ref<IntroPlayer> Instance;

  /// Takes every touch while it is shown, so the intro can be neither skipped nor started again.
  Ref<Object> root;
  /// In the order they drop.
  std::vector<Ref<Sprite>> monImgs;
  /// Plays where a monster lands.
  Template<ParticleSystem> monFx;
  Ref<Object> eggImgRoot;

  void Play() { Start(PlayRoutine()); }

 protected:
  void OnCreate() override;

 private:
  Routine PlayRoutine();
  Routine PlayDropMonsterFx(float delay, std::size_t index, Vec3 position);

  std::vector<Ref<ParticleSystem>> monFxs_;
};

}  // namespace ovlet
