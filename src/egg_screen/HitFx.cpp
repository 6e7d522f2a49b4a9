/*
 * Runs the pooled effects behind the hit feedback: an effect is taken, placed, played and handed
 * back after its time. SetupPools must come first, once the egg exists.
 */
#include "egg_screen/HitFx.h"

#include "egg_screen/Egg.h"
#include "uikit/pvTransformHelper.h"

namespace ovlet {

void HitFx::SetupPools(const Action<TextFlyEffect&>& setUpText) {
  hit_effect_queue_.Fill(hit_effect_, HIT_EFFECT_SPAWN_COUNT, &Owner());
  text_effect_queue_.Fill(text_effect_, TEXT_EFFECT_SPAWN_COUNT, &Owner(), setUpText);
  // Measured once, so EggBounds does not follow the egg when it is shaken.
  egg_bounds_ = Egg::Instance->normBody->WorldBounds();
}

ParticleSystem* HitFx::PlayFrom(EffectPool<ParticleSystem>& pool, Vec2 at, float seconds) {
  ParticleSystem* effect = pool.Take();
  if (!effect) return nullptr;
  pvTransformHelper::SetXY(effect->Owner(), at);
  effect->Play();
  // The clone goes back by itself, so callers may ignore the result.
  pool.GiveBackAfter(*this, seconds, *effect);
  return effect;
}

TextFlyEffect* HitFx::PlayText(Vec2 at, std::string_view text) {
  TextFlyEffect* effect = text_effect_queue_.Take();
  if (!effect) return nullptr;
  effect->Play(text, at);
  text_effect_queue_.GiveBackAfter(*this, effect->fly_sec_(), *effect);
  return effect;
}

}  // namespace ovlet
