#pragma once

#include <array>
#include <string>

#include "engine/ParticleSystem.h"
#include "uikit/TextFlyEffect.h"
#include "uikit/pvAnimShake.h"

namespace ovlet {

/// The sight and sound of one missile: it falls down its lane, explodes and shakes the screen. The damage is
/// `MissileController`'s.
class MissileFx : public Component {
 public:
  /// By lane.
  static constexpr std::array<Vec2, 5> STAND_BY_POS{
      {{0.69f, 1.84f}, {3.9f, 1.84f}, {2.1f, 1.84f}, {3, 1.84f}, {5.4f, 1.84f}}};
  static constexpr float MISSILE_DROP_SEC = 0.15f;
  static constexpr float DROP_WID_X = -3;
  static constexpr float DROP_WID_Y = -5.5f;
  static constexpr float CAM_SHAKE_WID = 0.2f;

  Ref<Object> missile_;
  Ref<ParticleSystem> explosion_effect_;
  Ref<TextFlyEffect> damage_text_effect_;
  std::string explosionSound;
  /// They put back what they moved even when the screen is left mid-shake: the background outlives it.
  Ref<pvAnimShake> eggShake;
  Ref<pvAnimShake> backgroundShake;

  int MissileIdx = 0;

  void Setup(int idx);
  /// `power` is the number that rises from the explosion.
  void Play(int power) { Start(PlayRoutine(power)); }

  static constexpr float playTime() { return MISSILE_DROP_SEC; }
  Vec2 StandByPosition() const { return STAND_BY_POS.at(MissileIdx); }
  Vec2 Destination() const { return StandByPosition() + Vec2{DROP_WID_X, DROP_WID_Y}; }

 protected:
  void OnCreate() override { missile_->Hide(); }

 private:
  Routine PlayRoutine(int power);
  Routine Drop_Missile();
  void Explode(int power);
  void ShakeScreen();
};

}  // namespace ovlet
