/*
 * Runs one round of the bomb game from its opening to the return to the egg screen. `Play` resets
 * the state, prepares items, sounds and effects, and shows the explanation; only its OK starts the
 * rain and the touches. Caught items are paid at once and counted for the result window. The round
 * ends shortly after the last gift has started to fall or after a bomb is touched, and both ways
 * lead through `EndAfter` to `GameEnding`, which saves the progress and shows the result.
 */
#include "side_games/bomb_gold_game/GameManager.h"

#include "data/MonHelper.h"
#include "data/ResLoader.h"
#include "data/UserResourceDB.h"
#include "egg_screen/OvletScene.h"
#include "egg_screen/touch_power_buff/TouchPowerBuffManager.h"
#include "side_games/bomb_gold_game/HowToWindow.h"
#include "side_games/bomb_gold_game/ResultWindow.h"
#include "text/Format.h"
#include "uikit/TopGIB.h"
#include "uikit/pvAudioPlayer.h"
#include "uikit/pvWindowManager.h"

namespace ovlet::BombGoldGame {
namespace {

constexpr const char* BGM_GAME = "gold_catch_bgm";
constexpr const char* SOUND_SUCCESS = "gold_catch_clear";
constexpr const char* SOUND_FAIL = "fail";
constexpr const char* SOUND_CATCH = "gold_catch_sound";
constexpr const char* SOUND_BOMB = "missile";

constexpr float TAIL_SECONDS = 1.5f;
constexpr float EXPLOSION_SECONDS = 1;
constexpr float FX_Z = -4;
constexpr float TRAIL_AND_TOAST_Z = -5;

// One saved flag per stage: stage 4 gives `is_stage4bomb_gold_game_done`.
std::string DoneKey(int stageId) { return Format("is_stage{0}bomb_gold_game_done", stageId); }

}  // namespace

bool GameManager::CanPlay(int stageId) {
  // Stages 4, 7, 10 and so on, as long as the captured count for the stage is still zero and its
  // game has not been finished.
  return stageId > 1 && stageId % 3 == 1 && MonHelper::CalcCaptured_Norm_MonCount(stageId) == 0 &&
         !Read_IsGameDone(stageId);
}

bool GameManager::Read_IsGameDone(int stageId) { return pvDB::ReadBool(DoneKey(stageId), false); }

void GameManager::Write_IsGameDone(int stageId, bool done) { pvDB::Write(DoneKey(stageId), done); }

void GameManager::OnCreate() {
  INSTANCE = this;
  dropItemGenerator_ = Owner().Get<DropItemGenerator>();
  toastQueue_ = Owner().Get<pvFlyingToastQueue>();
  catchFxQueue_ = Owner().Get<pvParticleSystemQueue>();
}

void GameManager::Play(int stageId) {
  stageId_ = stageId;
  // The last round's outcome and counts must go, or they would show up in this round's result.
  isGameOver_ = false;
  catchResultTable_ = {};
  dropItemGenerator_->Init();
  for (const char* sound : {BGM_GAME, SOUND_SUCCESS, SOUND_FAIL, SOUND_CATCH, SOUND_BOMB}) {
    pvAudioPlayer::instance().Load(sound);
  }

  rubTrailFx_ = ResLoader::GetTrailRenderer(ResLoader::TrailRendererNames::FxTrailRub);
  rubTrailFx_->Owner().SetLayer(Layer::UI);
  catchFxQueue_->MakeQueue();
  toastQueue_->MakeQueue();
  bombFx_ = ResLoader::GetParticleSystem(ResLoader::ParticleSystemNames::FxExplosionMissile);
  bombFx_->Owner().SetLayer(Layer::UI);

  gameBackground->Show();
  OvletScene::Instance->Hide_GameUI();
  HowToWindow& howTo = HowToWindow::InstantiateHowToWindow();
  // Subscribed before the window is shown. Until its OK arrives nothing falls and touches are
  // ignored.
  howTo.OnHowToOkEvent.Add(*this, [this] { OnHowToWindowOk(); });
  howTo.ShowWindow();
}

void GameManager::OnHowToWindowOk() {
  pvAudioPlayer::instance().PlayBGM(BGM_GAME, true);
  dropItemGenerator_->StartGen([this] { OnGiftDropCompleted(); });
  isTouchEnabled_ = true;
}

void GameManager::OnTouchDown(const Gesture& gesture) {
  // The explanation is not in the window list, so the count alone would not block touches under
  // it; `isTouchEnabled_` does.
  if (!isTouchEnabled_ || isGameOver_ || pvWindowManager::GetWindowCount() > 0) return;

  const Vec2 touch = gesture.worldPoint;
  rubTrailFx_->Owner().SetPosition(Vec3(touch, TRAIL_AND_TOAST_Z));
  // In the order of their ids, so a bomb goes off before anything under the same finger is paid.
  std::vector<Ref<DropItem>> touched;
  // Collected first and handled afterwards, because catching an item erases it from the very list
  // being walked here.
  for (const auto& items : dropItemGenerator_->DroppingItemListTable) {
    for (const auto& item : items) {
      if (item->IsActive() && item->TouchJudgement(touch)) touched.push_back(item);
    }
  }
  for (const auto& item : touched) OnDropItemCatched(*item, touch);
}

void GameManager::OnDropItemCatched(DropItem& item, Vec2 touch) {
  // A bomb earlier in the same touch has ended the game, so the remaining items of that touch are
  // neither counted nor paid.
  if (isGameOver_) return;
  const int id = item.ItemId;
  // Bombs are counted too, so the result table has an entry for them.
  ++catchResultTable_[id];
  dropItemGenerator_->Withdraw(item);
  if (id == Config::ID_BOMB) return Explode(touch);

  WriteReward(id);
  pvAudioPlayer::instance().Play(SOUND_CATCH);
  catchFxQueue_->PlayNext(Vec3(touch, FX_Z));
  // Coins show what they paid, so silver in stage 4 reads "+20G"; every other gift reads "+1".
  toastQueue_->PlayNext(Vec3(touch, TRAIL_AND_TOAST_Z),
                        Config::IsCoinType(id) ? Format("+{0}G", Config::GetCoinGiveCount(id, stageId_)) : "+1");
}

void GameManager::Explode(Vec2 at) {
  // Set first, as it shuts out further catches at once and later makes the ending play the failure
  // sound.
  isGameOver_ = true;
  pvAudioPlayer::instance().Play(SOUND_BOMB);
  bombFx_->Owner().SetPosition(Vec3(at, FX_Z));
  bombFx_->Play();
  dropItemGenerator_->StopGen();
  dropItemGenerator_->HideAllDroppingItems();
  EndAfter(EXPLOSION_SECONDS);
}

// Pays straight into the player's resources, so what was caught before a bomb is kept. Only gold,
// stones and gems have a counter refreshed here.
void GameManager::WriteReward(int itemId) {
  if (Config::IsCoinType(itemId)) {
    UserResourceDB::AddGoldCount(Config::GetCoinGiveCount(itemId, stageId_));
    TopGIB::Instance->RefreshGoldCount();
  } else if (itemId == Config::ID_DIGESTIVE) {
    UserResourceDB::AddDigestPotionCount(1);
  } else if (itemId == Config::ID_ENCHANTSTONE) {
    UserResourceDB::AddStoneCount(1);
    TopGIB::Instance->RefreshStoneCount();
  } else if (itemId == Config::ID_EVOFRUIT) {
    UserResourceDB::AddEvoFruitCount(1);
  } else if (itemId == Config::ID_GEM) {
    UserResourceDB::AddGemCount(1);
    TopGIB::Instance->RefreshGemCount();
  }
}

void GameManager::OnGiftDropCompleted() {
  // Ends the coins and bombs as well. Items already in the air fall on and can still be caught
  // during the tail.
  dropItemGenerator_->StopGen();
  EndAfter(TAIL_SECONDS);
}

void GameManager::EndAfter(float seconds) {
  // The first ending keeps its time. A bomb touched 1 second into the 1.5 second tail does not
  // delay the result, which comes half a second later, but it still counts as a failure.
  if (ending_.IsRunning()) return;
  Invoke(
      seconds, [this] { GameEnding(); }, ending_);
}

void GameManager::GameEnding() {
  isTouchEnabled_ = false;
  // The buff and the done flag are saved whether the round was won or lost, and before the window
  // opens, so the result does not depend on its OK. From here on `CanPlay` is false for this
  // stage.
  TouchPowerBuffManager::WriteIsGiveBuffDone(stageId_, true);
  TouchPowerBuffManager::WriteRemainBuffCount(stageId_, TouchPowerBuffManager::instance->giveBuffCount);
  Write_IsGameDone(stageId_, true);

  ResultWindow& result = ResultWindow::InstantiateResultWindow();
  result.OnOkButtonClickEvent.Add(*this, [this] { OnResultWindowOk(); });
  result.ShowWindow(catchResultTable_, stageId_);
  pvAudioPlayer::instance().StopBGM();
  pvAudioPlayer::instance().Play(isGameOver_ ? SOUND_FAIL : SOUND_SUCCESS);
}

void GameManager::OnResultWindowOk() {
  pvAudioPlayer::instance().StopBGM();
  gameBackground->Hide();
  // Comes last, once the music is off and the game's background is hidden.
  OvletScene::Instance->NewGame();
}

}  // namespace ovlet::BombGoldGame
