/*
 * Runs the gold-catch game as one routine: title, a timed rain of coins with sometimes a gem, a
 * tail for the last ones, then bonuses and the result box. A touch pays the pieces it hits, while
 * a piece that ends its fall costs the perfect clear; both go through StandBy(), which parks the
 * piece and returns a coin to its pool. gold_dropping_list_ holds what is falling, and score_
 * gathers the gold on which the bonuses rest. Setup() must run before the first game, since it
 * fills the pools and reads the equipment.
 */
#include "side_games/gold_game/GoldGameController.h"

#include "data/ItemHelper.h"
#include "data/Numbers.h"
#include "data/UserResourceDB.h"
#include "egg_screen/OvletScene.h"
#include "engine/Random.h"
#include "engine/Tween.h"
#include "text/Format.h"
#include "uikit/TopGIB.h"
#include "uikit/pvAudioPlayer.h"
#include "uikit/pvTransformHelper.h"
#include "uikit/pvWindowManager.h"

namespace ovlet {
namespace {

using GameStates = OvletScene::GameStates;

constexpr float TITLE_SECONDS = 1.5f;
/// Long enough for the last coin to fall all the way.
constexpr float TAIL_SECONDS = 1.0f;
constexpr float TOUCH_EFFECT_SECONDS = 0.5f;
constexpr Vec2 ENTRY_SCALE{0.8f, 0.8f};
/// A score above this many gold coins earns the second star.
constexpr int TWO_STAR_COINS = 5;

}  // namespace

void GoldGameController::OnCreate() {
  Instance = this;
  Hide_ResultBox();
}

void GoldGameController::Setup() {
  for (const char* sound : {GOLD_GAME_BGM, PERFECT_CLEAR_SOUND, GOLD_CATCH_SOUND}) {
    pvAudioPlayer::instance().Load(sound);
  }
  gold_standby_queue_.Fill(drop_gold_, GOLD_QUEUE_SIZE, &Owner(), [](DropGold& coin) { coin.StandBy(); });
  touch_effect_queue_.Fill(touch_effect_, EFFECT_QUEUE_SIZE, &Owner());
  score_text_effect_queue_.Fill(score_text_effect_, EFFECT_QUEUE_SIZE, &Owner());
  // The gem is a single object outside the pool, so it is parked by hand.
  StandBy(*dropGem);

  GoldGameConfig::ApplyEquipments();
  // Turns percent into a share: 20 becomes 0.2.
  goldScoreItemAbility_ = ItemHelper::EquippedAbility(ItemConf::ID_GoldScore) * 0.01f;
  Log::Info(Format("@Setup GoldGame GoldScoreItem Ability={0}%", Truncate(goldScoreItemAbility_ * 100)));
  // The item's points add to the base: 5 and an ability of 3 make 8 percent.
  itemApplied_GemChance_ = GEM_CHANCE + ItemHelper::EquippedAbility(ItemConf::ID_GoldGameGem);
  Log::Info(Format("@Setup GoldGame Gem Chance={0}%", itemApplied_GemChance_));

  ShowStage(false);
  title_root_->Hide();
}

Routine GoldGameController::PlayGameRoutine(Callback callback) {
  OvletScene::Instance->GameState = GameStates::GoldGame;
  score_ = gemScore_ = 0;
  is_perfect_clear_ = true;
  play_time_ = GoldGameConfig::Pick_RandomPlayTime();
  // A chance of 5 beats the draws 0 to 4, which is 5 in 100.
  isGemTime_ = itemApplied_GemChance_ > static_cast<float>(Random::Range(0, 100));

  OvletScene::Instance->Hide_GameUI();
  ShowStage(true);
  pvAudioPlayer::instance().PlayBGM(GOLD_GAME_BGM, true);
  title_root_->Show();
  Tween::ScaleFrom(*title_image_, ENTRY_SCALE, {.time = TITLE_SECONDS, .ease = Ease::Linear, .loop = Loop::PingPong});
  co_await Seconds(TITLE_SECONDS);

  title_root_->Hide();
  listen_touch_event_ = true;
  // Runs beside the coins, while the next line holds this routine until the last coin has been
  // dropped.
  Start(DropGem());
  co_await DropGolds();
  co_await Seconds(TAIL_SECONDS);

  // Touches end before the bonuses are worked out, so score_ is final by then.
  listen_touch_event_ = false;
  ++playCount_;
  PayBonuses();
  // As long as the result box stays up, so the stage closes when the box does.
  co_await Seconds(RESULT_SHOW_TIME);

  ShowStage(false);
  OvletScene::Instance->Show_GameUI();
  OvletScene::Instance->PlayBGM();
  OvletScene::Instance->GameState = GameStates::OvletGame;
  // Comes last, when the screen, the music and the game state are back with the egg.
  callback();
}

void GoldGameController::ShowStage(bool show) {
  gold_game_ui_root_->SetActive(show);
  background_->SetActive(show);
}

Routine GoldGameController::DropGolds() {
  // The float sum stays just short of the play time, so 2.5 s drop 26 coins.
  for (float time = 0; time < play_time_; time += DROP_INTERVAL_SEC) {
    DropRandom();
    co_await Seconds(DROP_INTERVAL_SEC);
  }
}

Routine GoldGameController::DropGem() {
  if (!isGemTime_) co_return;
  // Falls in the first half of the game: for 3 seconds of play, somewhere between 0 and 1.5.
  const float dropAt = Random::Range(0.0f, play_time_ * 0.5f);
  Log::Info(Format("#Debug# play time = {0}, dropAt = {1}", play_time_, dropAt));
  co_await Seconds(dropAt);
  Drop(*dropGem, std::nullopt);
}

void GoldGameController::DropRandom() {
  // With the pool empty this drop is skipped, and the rain goes on.
  if (DropGold* coin = gold_standby_queue_.Take()) Drop(*coin, GoldGameConfig::Pick_RandomGold());
}

void GoldGameController::Drop(DropGold& piece, std::optional<GoldGameConfig::Gold> config) {
  piece.Init(config);
  // Listed from the start of its fall, so that touches can find it.
  gold_dropping_list_.emplace_back(piece);
  piece.StartDrop([this](DropGold& missed) { On_GoldDropSuccess(missed); });
}

void GoldGameController::On_GoldDropSuccess(DropGold& piece) {
  StandBy(piece);
  // A gem that lands clears the flag just as a coin does.
  is_perfect_clear_ = false;
}

void GoldGameController::StandBy(DropGold& piece) {
  piece.StopDrop();
  // Does nothing for a piece that is not listed, such as the gem during Setup().
  std::erase(gold_dropping_list_, Ref(piece));
  piece.StandBy();
  // In the coin pool, the gem could be taken by DropRandom() and fall as a coin.
  if (dropGem != piece) gold_standby_queue_.GiveBack(piece);
}

void GoldGameController::On_TouchDown(const Gesture& gesture) {
  // Keeps touches during the title and the result from catching anything.
  if (!listen_touch_event_ || OvletScene::Instance->GameState != GameStates::GoldGame) return;
  if (pvWindowManager::GetWindowCount() > 0) return;

  pvTransformHelper::SetXY(rub_effect_->Owner(), gesture.worldPoint);
  // Hits are collected first, because On_GoldTouched() removes pieces from the falling list, which
  // would break a loop over it. One touch can catch several pieces.
  std::vector<Ref<DropGold>> touched;
  for (const auto& piece : gold_dropping_list_) {
    if (piece->TouchJudgement(gesture.worldPoint)) touched.push_back(piece);
  }
  for (const auto& piece : touched) On_GoldTouched(*piece);
}

void GoldGameController::On_GoldTouched(DropGold& piece) {
  const std::string scoreText = PayCatch(piece);
  pvAudioPlayer::instance().Play(GOLD_CATCH_SOUND);

  // Read before StandBy() parks the piece, so the effects appear where it was caught.
  const Vec2 at = piece.Owner().Position().XY();
  // An empty effect pool costs only the show; the catch has been paid already.
  if (ParticleSystem* effect = touch_effect_queue_.Take()) {
    pvTransformHelper::SetXY(effect->Owner(), at);
    effect->Play();
    touch_effect_queue_.GiveBackAfter(*this, TOUCH_EFFECT_SECONDS, *effect);
  }
  if (TextFlyEffect* text = score_text_effect_queue_.Take()) {
    text->Play(scoreText, at);
    score_text_effect_queue_.GiveBackAfter(*this, text->fly_sec_(), *text);
  }
  StandBy(piece);
}

std::string GoldGameController::PayCatch(DropGold& piece) {
  // The gem has to be handled first, as it has no config for the line below to read.
  if (dropGem == piece) {
    ++gemScore_;
    UserResourceDB::AddGemCount(1);
    TopGIB::Instance->RefreshGemCount();
    return "1 Gem";
  }
  // A silver coin with base 5 is worth 35 on stage 7.
  const int gold = piece.Config()->GetScore(OvletScene::STAGE_ID);
  score_ += gold;
  UserResourceDB::AddGoldCount(gold);
  TopGIB::Instance->RefreshGoldCount();
  return Format("{0}G", gold);
}

// Pays only the extras, since each catch was paid at once. A perfect score of 125 with an item
// share of 0.2 adds 12, cut down from 12.5, and 25.
void GoldGameController::PayBonuses() {
  const float score = static_cast<float>(score_);
  const int perfectBonus = is_perfect_clear_ ? Truncate(score * PERFECT_CLEAR_BONUS) : 0;
  const int itemBonus = RoundHalfEven(goldScoreItemAbility_ * score);
  UserResourceDB::AddGoldCount(SaturatingAdd(perfectBonus, itemBonus));
  TopGIB::Instance->RefreshGoldCount();
  Show_ResultBox(score_, perfectBonus, gemScore_, itemBonus);
}

void GoldGameController::Show_ResultBox(int score, int bonus, int gems, int itemBonus) {
  resultBoxRoot->Show();
  if (is_perfect_clear_) {
    perfect_effect_->Play();
    pvAudioPlayer::instance().PlayBGM(PERFECT_CLEAR_SOUND, false);
  }
  perfectClearMsg->Owner().SetActive(is_perfect_clear_);

  goldScoreTxt->SetText(Grouped(score) + "G");
  gemScoreTxt->SetText(Grouped(gems) + "Gem");
  bonusGoldScoreTxt->SetText(Grouped(bonus) + "G");
  itemBonusTxt->SetText(Grouped(itemBonus) + "G");

  const int goldCoin = GoldGameConfig::GetGold(GoldGameConfig::GoldType::gold).GetScore(OvletScene::STAGE_ID);
  // On stage 3 a gold coin is worth 30, so the score has to exceed 150; exactly 150 leaves one
  // star. The third star needs this and a perfect clear together.
  const bool isGoodScore = score > goldCoin * TWO_STAR_COINS;
  result_box_stars[0]->Show();
  result_box_stars[1]->SetActive(isGoodScore);
  result_box_stars[2]->SetActive(isGoodScore && is_perfect_clear_);

  Tween::ScaleFrom(*resultBoxRoot, ENTRY_SCALE, {.time = 0.5f, .ease = Ease::OutBounce});
  Invoke(RESULT_SHOW_TIME, [this] { Hide_ResultBox(); });
}

}  // namespace ovlet
