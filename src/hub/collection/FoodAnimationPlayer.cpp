/*
 * Plays the sounds, particles and toasts that follow a meal. FoodController picks one of the two
 * feedbacks after the experience has been added, since the level-up one judges by the monster's
 * present state.
 */
#include "hub/collection/FoodAnimationPlayer.h"

#include "data/MonConfig.h"
#include "hub/collection/MonsterScene.h"
#include "text/pvLang.h"
#include "uikit/pvAudioPlayer.h"
#include "uikit/pvDialog.h"

namespace ovlet {
namespace {

constexpr Vec3 LEVEL_UP_TOAST_START{0, 1.22f, -1};
constexpr int TOUCH_POWER_GAIN = 1;

void ShowAndPlay(ParticleSystem& effect) {
  effect.Owner().Show();
  effect.Play();
}

}  // namespace

void FoodAnimationPlayer::Setup() {
  for (const char* sound : {EAT_SOUND, PAY_SOUND, EXP_SOUND, LEVEL_UP_SOUND}) pvAudioPlayer::instance().Load(sound);
}

void FoodAnimationPlayer::PlayExpUpFeedback() { ShowAndPlay(*expUpParticle); }

void FoodAnimationPlayer::PlayLevelUpFeedback() {
  MonsterScene& view = *MonsterScene::Instance;
  const Monster& mon = *view.CurrMon();
  // Experience restarts at zero with each level, so zero right after a meal means a level was
  // gained.
  if (mon.CurrExp() != 0) return;

  pvAudioPlayer::instance().Play(LEVEL_UP_SOUND);
  levelUpFlyToast->Play(LEVEL_UP_TOAST_START, pvLang::Get("LEVEL_UP") + "!");
  ShowAndPlay(*levelUpParticle);
  view.normMonSlot->Refresh();
  view.evoMonSlot->Refresh();

  // Only multiples of the unit level bring the dialog: with a unit of 5, levels 5 and 10 would.
  if (mon.Level() % MonConfig::TOUCH_POWER_INC_UNIT_LEVEL != 0) return;
  pvDialog::ShowOk(pvLang::Format("TOUCH_POWER_UP", TOUCH_POWER_GAIN),
                   pvLang::Format("LEVEL_UP_DESC", TOUCH_POWER_GAIN));
}

void FoodAnimationPlayer::StopAllFx() {
  // Hiding the owners as well is why ShowAndPlay shows them first.
  for (const Ref<ParticleSystem>& effect : {expUpParticle, levelUpParticle}) {
    effect->Stop();
    effect->Owner().Hide();
  }
}

}  // namespace ovlet
