/*
 * Runs the evolution as one timed routine: the eating clip, then both forms as black silhouettes
 * in turn, then the success effects. The touch barrier is both the lock and the flag that
 * IsPlaying reads, so it must stay up until the show is over. The silhouettes are pictures from
 * MonsterImageManager painted black, and ReleaseSilhouettes has to undo that on every way out,
 * including OnDestroy.
 */
#include "hub/collection/EvoAnimationPlayer.h"

#include "data/MonsterImageManager.h"
#include "hub/collection/CollectionScene.h"
#include "hub/collection/MonsterScene.h"
#include "text/pvLang.h"
#include "uikit/pvAudioPlayer.h"

namespace ovlet {
namespace {

constexpr Vec3 EAT_TOAST_START{-2.54f, -2.36f, -1};
constexpr Seconds PAY_TIME{0.3f};
constexpr int BITE_COUNT = 2;
constexpr float BITE_INTERVAL = 0.65f;
constexpr Seconds EAT_TIME{1.5f};
constexpr Seconds HUSH_TIME{0.5f};

// Turns shrink from 0.2 to 0.05 seconds over the first 15 and then hold that pace, so the whole
// flicker lasts about 4.2 seconds.
constexpr int FLICKER_TURNS = 60;
constexpr float FIRST_TURN_SECONDS = 0.2f;
constexpr float SHORTEST_TURN_SECONDS = 0.05f;
constexpr float TURN_SPEED_UP = 0.01f;

Object& SilhouetteOf(const MonsterPtr& mon) {
  Object& picture = MonsterImageManager::GetMonsterImage(mon);
  picture.SetLocalPosition(MonsterScene::PICTURE_POSITION);
  picture.Get<Sprite>().color = Color::Black();
  return picture;
}

}  // namespace

void EvoAnimationPlayer::OnCreate() {
  Instance = this;
  touchBarrier->Hide();
  eatAnim->Owner().Hide();
  evoBackdrop->Hide();
}

void EvoAnimationPlayer::Setup() {
  for (const char* sound : {EAT_SOUND, USE_SOUND, EVO_BGM, EVO_SUCCESS_SOUND}) pvAudioPlayer::instance().Load(sound);
}

Routine EvoAnimationPlayer::PlayRoutine(bool showEatFlyToast, Callback onComplete) {
  pvAudioPlayer& audio = pvAudioPlayer::instance();
  CollectionScene::Instance->SetIsHardwareKeyEnabled(false);
  // Held by value, so the show keeps its monster across the waits.
  const MonsterPtr mon = MonsterScene::Instance->CurrMon();
  touchBarrier->Show();
  co_await EatFruit(showEatFlyToast);

  MonsterScene::Instance->uiRoot->Hide();
  audio.PlayBGM(EVO_BGM, true);
  evoBackdrop->Show();
  evoBackgroundFx1->Play();
  evoBackgroundFx2->Play();
  oldForm_ = SilhouetteOf(mon);
  newForm_ = SilhouetteOf(mon->GetEvoMonster());
  co_await Flicker();

  ReleaseSilhouettes();
  audio.StopBGM();
  audio.Play(EVO_SUCCESS_SOUND);
  evoBackdrop->Hide();
  evoBackgroundFx1->Stop();
  evoBackgroundFx2->Stop();
  evoSuccessFx->Play();
  evoSuccessFlyToast->Play({}, pvLang::Get("EVO_SUCCESS"));
  touchBarrier->Hide();
  CollectionScene::Instance->SetIsHardwareKeyEnabled(true);
  // Comes last, when touches and the Back key work again and the pictures have their colours back,
  // so the callback may open the view at once.
  onComplete();
}

Routine EvoAnimationPlayer::EatFruit(bool showEatFlyToast) {
  if (showEatFlyToast) {
    pvAudioPlayer::instance().Play(USE_SOUND);
    eatFlyToast->Play(EAT_TOAST_START, "-1");
    co_await PAY_TIME;
  }
  pvAudioPlayer::instance().Play(EAT_SOUND, BITE_COUNT, BITE_INTERVAL, BITE_INTERVAL);
  eatAnim->Owner().Show();
  eatAnim->Play(EAT_CLIP);
  co_await EAT_TIME;
  eatAnim->Owner().Hide();
  co_await HUSH_TIME;
}

Routine EvoAnimationPlayer::Flicker() {
  float seconds = FIRST_TURN_SECONDS;
  for (int turn = 0; turn < FLICKER_TURNS; ++turn) {
    // Even turns show the old form and odd ones the new; with 60 turns the last is number 59, so
    // the flicker ends on the new form.
    oldForm_->SetActive(turn % 2 == 0);
    newForm_->SetActive(turn % 2 != 0);
    co_await Seconds(seconds);
    seconds = std::max(SHORTEST_TURN_SECONDS, seconds - TURN_SPEED_UP);
  }
}

void EvoAnimationPlayer::ReleaseSilhouettes() {
  // The members are emptied as they are read, so a second call, as from OnDestroy after a finished
  // show, finds nulls and does nothing.
  for (const Ref<Object>& picture : {std::exchange(oldForm_, nullptr), std::exchange(newForm_, nullptr)}) {
    if (!picture) continue;
    picture->Get<Sprite>().color = Color::White();
    picture->Hide();
  }
}

}  // namespace ovlet
