#pragma once

#include "engine/Input.h"
#include "engine/TrailRenderer.h"
#include "side_games/bomb_gold_game/DropItemGenerator.h"
#include "uikit/pvFlyingToastQueue.h"
#include "uikit/pvParticleSystemQueue.h"

namespace ovlet::BombGoldGame {

/// The game that opens stages 4 and 7: coins and gifts rain down and are paid as they are caught, until the
/// gifts run out or a finger touches a bomb. Either way it grants the stage's touch-power buff. Its object
/// needs a `DropItemGenerator`, a `pvFlyingToastQueue` and a `pvParticleSystemQueue`.
class GameManager : public Component {
 public:
  static inline Ref<GameManager> INSTANCE;

  static bool CanPlay(int stageId);
  static bool Read_IsGameDone(int stageId);
  static void Write_IsGameDone(int stageId, bool done);

  Ref<Object> gameBackground;

  /// From the how-to window to the result, whose OK starts the stage's first egg.
  void Play(int stageId);

 protected:
  void OnCreate() override;
  void OnEnable() override { Listen(Touch::OnDown(), &GameManager::OnTouchDown); }

 private:
  void OnHowToWindowOk();
  void OnTouchDown(const Gesture& gesture);
  void OnDropItemCatched(DropItem& item, Vec2 touch);
  void Explode(Vec2 at);
  void WriteReward(int itemId);
  void OnGiftDropCompleted();
  /// Does nothing when the ending is due already.
  void EndAfter(float seconds);
  void GameEnding();
  void OnResultWindowOk();

  Ref<DropItemGenerator> dropItemGenerator_;
  Ref<pvFlyingToastQueue> toastQueue_;
  Ref<pvParticleSystemQueue> catchFxQueue_;
  Ref<TrailRenderer> rubTrailFx_;
  Ref<ParticleSystem> bombFx_;

  Config::Table catchResultTable_{};
  int stageId_ = 0;
  bool isTouchEnabled_ = false;
  /// A bomb was touched.
  bool isGameOver_ = false;
  Job ending_;
};

}  // namespace ovlet::BombGoldGame
