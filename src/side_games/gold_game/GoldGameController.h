#pragma once

#include <array>
#include <vector>

#include "engine/Input.h"
#include "engine/ParticleSystem.h"
#include "engine/TrailRenderer.h"
#include "side_games/gold_game/DropGold.h"
#include "uikit/EffectPool.h"
#include "uikit/TextFlyEffect.h"

namespace ovlet {

/// The gold-catch game, which a flying coin starts: for a few seconds coins rain down, and each one that a
/// finger touches is paid at once. To miss none is a perfect clear.
class GoldGameController : public Component {
 public:
  static inline Ref<GoldGameController> Instance;

  /// Games on one egg.
  static constexpr int MAX_PLAY_COUNT = 5;
  static constexpr float RESULT_SHOW_TIME = 3.0f;
  /// Percent of games in which the gem falls.
  static constexpr float GEM_CHANCE = 5;
  static constexpr const char* GOLD_GAME_BGM = "gold_catch_bgm";
  static constexpr const char* PERFECT_CLEAR_SOUND = "gold_catch_clear";
  static constexpr const char* GOLD_CATCH_SOUND = "gold_catch_sound";
  static constexpr float DROP_INTERVAL_SEC = 0.1f;
  static constexpr int GOLD_QUEUE_SIZE = 32;
  static constexpr int EFFECT_QUEUE_SIZE = 32;
  /// As a share of the score.
  static constexpr float PERFECT_CLEAR_BONUS = 0.1f;

  Ref<Object> gold_game_ui_root_;
  Ref<Object> title_root_;
  Ref<Object> title_image_;
  Ref<Object> background_;
  /// Follows the finger.
  Ref<TrailRenderer> rub_effect_;
  Template<DropGold> drop_gold_;
  Ref<DropGold> dropGem;
  Template<ParticleSystem> touch_effect_;
  Template<TextFlyEffect> score_text_effect_;

  Ref<Object> resultBoxRoot;
  Ref<TextMesh> goldScoreTxt;
  Ref<TextMesh> bonusGoldScoreTxt;
  Ref<TextMesh> gemScoreTxt;
  Ref<TextMesh> itemBonusTxt;
  Ref<ParticleSystem> perfect_effect_;
  Ref<TextMesh> perfectClearMsg;
  std::array<Ref<Object>, 3> result_box_stars;

  /// Games played on the current egg.
  int play_count_() const { return playCount_; }

  /// Once a screen: makes all that a game needs, and reads the equipped items.
  void Setup();
  void Init_NewGame() { playCount_ = 0; }
  /// One whole game, from its title back to the egg.
  void PlayGame(Callback callback) { Start(PlayGameRoutine(std::move(callback))); }

 protected:
  void OnCreate() override;
  void OnEnable() override { Listen(Touch::OnDown(), &GoldGameController::On_TouchDown); }

 private:
  Routine PlayGameRoutine(Callback callback);
  void ShowStage(bool show);
  Routine DropGolds();
  Routine DropGem();
  void DropRandom();
  void Drop(DropGold& piece, std::optional<GoldGameConfig::Gold> config);
  void On_GoldDropSuccess(DropGold& piece);
  void StandBy(DropGold& piece);

  void On_TouchDown(const Gesture& gesture);
  void On_GoldTouched(DropGold& piece);
  /// Returns the text that announces it.
  std::string PayCatch(DropGold& piece);

  void PayBonuses();
  void Show_ResultBox(int score, int bonus, int gems, int itemBonus);
  void Hide_ResultBox() { resultBoxRoot->Hide(); }

  /// The glove's bonus as a share of the score.
  float goldScoreItemAbility_ = 0;
  float itemApplied_GemChance_ = GEM_CHANCE;

  int playCount_ = 0;
  int score_ = 0;
  int gemScore_ = 0;
  float play_time_ = 0;
  bool is_perfect_clear_ = false;
  bool listen_touch_event_ = false;
  bool isGemTime_ = false;

  std::vector<Ref<DropGold>> gold_dropping_list_;
  EffectPool<DropGold> gold_standby_queue_;
  EffectPool<ParticleSystem> touch_effect_queue_;
  EffectPool<TextFlyEffect> score_text_effect_queue_;
};

}  // namespace ovlet
