/*
 * Runs the intro as coroutines: the main routine drops the monsters in turn, then shows the egg
 * and loads the map. OnCreate must come first, as it hides the monsters and clones one landing
 * effect for each, at the same index. Each drop starts a second routine that waits out the fall
 * and then plays its effect.
 */
#include "hub/intro/IntroPlayer.h"

#include "engine/Tween.h"
#include "hub/map/MapScene.h"
#include "uikit/pvAudioPlayer.h"

namespace ovlet {
namespace {

constexpr Vec2 DROP_OFFSET{0, 5};
constexpr float DROP_SECONDS = 0.5f;
constexpr Seconds BETWEEN_DROPS{0.2f};
constexpr Seconds PAUSE{1};

}  // namespace

void IntroPlayer::OnCreate() {
  Instance = this;
  root->Hide();
  for (const auto& monster : monImgs) {
    monFxs_.emplace_back(monFx.Clone());
    monster->Owner().Hide();
  }
  pvAudioPlayer::instance().Load(BGM);
}

Routine IntroPlayer::PlayRoutine() {
  root->Show();
  pvAudioPlayer::instance().PlayBGM(BGM, false);
  for (std::size_t i = 0; i < monImgs.size(); ++i) {
    Object& monster = monImgs[i]->Owner();
    monster.Show();
    // The resting place is read before the tween takes over the position.
    const Vec3 landing = monster.Position();
    Start(PlayDropMonsterFx(DROP_SECONDS, i, landing));
    Tween::MoveFrom(monster, landing.XY() + DROP_OFFSET, {.time = DROP_SECONDS, .ease = Ease::OutExpo});
    // Shorter than a fall, so the drops overlap: the second monster starts at about 0.2 s, while
    // the first lands at 0.5 s.
    co_await BETWEEN_DROPS;
  }
  co_await PAUSE;
  eggImgRoot->Show();
  co_await PAUSE;
  MapScene::LoadScene();
}

Routine IntroPlayer::PlayDropMonsterFx(float delay, std::size_t index, Vec3 position) {
  co_await Seconds(delay);
  monFxs_[index]->Owner().SetPosition(position);
  monFxs_[index]->Play();
}

}  // namespace ovlet
