/*
 * Plays the fall, the explosion and the shakes of one missile as a single coroutine, which waits
 * for the drop before it does the rest. Setup assigns the lane, and with it the start point, and
 * loads the sound.
 */
#include "egg_screen/missiles/MissileFx.h"

#include "egg_screen/Egg.h"
#include "egg_screen/StageBackgroundManager.h"
#include "engine/Tween.h"
#include "uikit/Pace.h"
#include "uikit/pvAudioPlayer.h"
#include "uikit/pvTransformHelper.h"

namespace ovlet {
namespace {

/// Left, right, left, right, a tick each.
void Jolt(pvAnimShake& shake, Ref<Object> target) {
  // There may be no current background, and then only the egg shakes.
  if (!target) return;
  shake.targetTransform = target;
  shake.shakeDistance = {MissileFx::CAM_SHAKE_WID, 0};
  shake.shakeCount = 2;
  shake.shakeSecond = 2 * ANIMATION_TICK.value;
  shake.Shake();
}

}  // namespace

void MissileFx::Setup(int idx) {
  MissileIdx = idx;
  pvAudioPlayer::instance().Load(explosionSound);
}

Routine MissileFx::PlayRoutine(int power) {
  pvTransformHelper::SetXY(*missile_, StandByPosition());
  missile_->Show();
  co_await Drop_Missile();
  missile_->Hide();
  Explode(power);
  ShakeScreen();
}

Routine MissileFx::Drop_Missile() {
  // A move left over from an earlier Play would pull the missile off its start point during the
  // lead-in.
  Tween::Stop(*missile_);
  co_await LEAD_IN;
  Tween::MoveToXY(*missile_, Destination(), {.time = MISSILE_DROP_SEC, .ease = Ease::Linear});
  co_await Seconds(MISSILE_DROP_SEC);
}

void MissileFx::Explode(int power) {
  pvAudioPlayer::instance().Play(explosionSound);
  // Lane 0 starts at (0.69, 1.84), so it explodes at (-2.31, -3.66), with the number placed 1
  // higher.
  pvTransformHelper::SetXY(explosion_effect_->Owner(), Destination());
  explosion_effect_->Play();
  damage_text_effect_->Play(std::to_string(power), Destination() + Vec2{0, 1});
}

void MissileFx::ShakeScreen() {
  Jolt(*eggShake, Egg::Instance->BodyImg().Owner());
  Jolt(*backgroundShake, StageBackgroundManager::CurrBackground());
}

}  // namespace ovlet
