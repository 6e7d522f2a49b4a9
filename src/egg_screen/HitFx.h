#pragma once

#include "engine/ParticleSystem.h"
#include "uikit/EffectPool.h"
#include "uikit/TextFlyEffect.h"

namespace ovlet {

/// Base of the two kinds of hit feedback: a burst and a rising text on the egg. Both come from pools, so a
/// touch creates nothing; when a pool is empty, that effect alone is left out.
class HitFx : public Component {
 public:
  static constexpr int HIT_EFFECT_SPAWN_COUNT = 16;
  static constexpr int TEXT_EFFECT_SPAWN_COUNT = 16;

  Template<ParticleSystem> hit_effect_;
  Template<TextFlyEffect> text_effect_;

 protected:
  /// Fills the pools and measures the egg.
  void SetupPools(const Action<TextFlyEffect&>& setUpText);
  /// Plays a clone at a world point, and takes it back after `seconds`. Null when none is idle.
  ParticleSystem* PlayFrom(EffectPool<ParticleSystem>& pool, Vec2 at, float seconds);
  void PlayBurst(Vec2 at, float seconds) { PlayFrom(hit_effect_queue_, at, seconds); }
  /// Null when none is idle.
  TextFlyEffect* PlayText(Vec2 at, std::string_view text);
  const Bounds& EggBounds() const { return egg_bounds_; }

 private:
  EffectPool<ParticleSystem> hit_effect_queue_;
  EffectPool<TextFlyEffect> text_effect_queue_{WhenIdle::Hidden};
  Bounds egg_bounds_;
};

}  // namespace ovlet
