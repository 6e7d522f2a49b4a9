/*
 * Plays the change from the normal to the evolved look as one routine: shake, a short moment with
 * no egg at all, then the reveal with its burst and sound. It works directly on the current egg,
 * and remembers in the store, by stage, that the change has been seen.
 */
#include "egg_screen/EggEvoAnimPlayer.h"

#include "data/pvDB.h"
#include "egg_screen/Egg.h"
#include "egg_screen/OvletScene.h"
#include "text/Format.h"
#include "uikit/pvAudioPlayer.h"

namespace ovlet {
namespace {

constexpr float SHAKE_SECONDS = 2.5f;
constexpr float SHAKE_INTERVAL = 0.05f;
constexpr float SHAKE_WIDTH = 0.15f;
constexpr Seconds UNSEEN{0.3f};

std::string PlayedKey(int stageId) { return Format("is_egg_evo_anim_played_stage_{0}", stageId); }

}  // namespace

bool EggEvoAnimPlayer::ReadIsPlayed(int stageId) { return pvDB::ReadBool(PlayedKey(stageId), false); }

void EggEvoAnimPlayer::WriteIsPlayed(int stageId, bool isPlayed) { pvDB::Write(PlayedKey(stageId), isPlayed); }

void EggEvoAnimPlayer::Setup() {
  pvAudioPlayer::instance().Load(SHAKE_SOUND);
  pvAudioPlayer::instance().Load(EVO_SOUND);
}

Routine EggEvoAnimPlayer::PlayRoutine(Callback onComplete) {
  const Ref<Egg> egg = Egg::Instance;
  backParticle->Play();
  pvAudioPlayer::instance().PlayBGM(SHAKE_SOUND, true);
  // For a cleared stage InitView shows the evolved look, so the two lines after it bring the
  // normal one back for the shaking.
  egg->InitView();
  egg->normRoot->Show();
  egg->evoRoot->Hide();
  co_await ShakeEgg();

  egg->normRoot->Hide();
  co_await UNSEEN;

  egg->evoRoot->Show();
  backParticle->Stop();
  evoParticle->Play();
  pvAudioPlayer::instance().StopBGM();
  pvAudioPlayer::instance().Play(EVO_SOUND);
  OvletScene::Instance->PlayBGM();
  // Written only after the reveal, so a change cut short is not marked as seen.
  WriteIsPlayed(egg->EggId(), true);
  onComplete();
}

Routine EggEvoAnimPlayer::ShakeEgg() {
  float direction = 1;
  // About 50 moves, each the reverse of the one before: first 0.15 to the left, then 0.15 back.
  for (float elapsed = 0; elapsed < SHAKE_SECONDS; elapsed += SHAKE_INTERVAL) {
    direction = -direction;
    Egg::Instance->normBody->Owner().Translate({SHAKE_WIDTH * direction, 0});
    co_await Seconds(SHAKE_INTERVAL);
  }
}

}  // namespace ovlet
