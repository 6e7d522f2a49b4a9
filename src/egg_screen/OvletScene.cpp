/*
 * Drives the egg screen from one egg to the next. `OnStart` sets up the stage once, and `NewGame`
 * then resets the shared parts, picks the reward and chooses between a lesson, an animation, a
 * side game and a plain egg. When the egg's hp runs out, `OnEggDie` saves the reward before the
 * ending show plays. `GameState` links these steps: the hit bar and the callbacks that arrive late
 * read it, so it has to be set before they run.
 */
#include "egg_screen/OvletScene.h"

#include "data/Item.h"
#include "data/MonHelper.h"
#include "data/OvletDB.h"
#include "data/StageHelper.h"
#include "data/UserResourceDB.h"
#include "data/pvDB.h"
#include "egg_screen/Egg.h"
#include "egg_screen/EggEvoAnimPlayer.h"
#include "egg_screen/EggTouchController.h"
#include "egg_screen/OvletEndingScene.h"
#include "egg_screen/OvletRewardManager.h"
#include "egg_screen/StageBackgroundManager.h"
#include "egg_screen/StageClearDialog.h"
#include "egg_screen/missiles/MissileButtonView.h"
#include "egg_screen/missiles/MissileController.h"
#include "egg_screen/reward_buff/BuffManager.h"
#include "egg_screen/reward_buff/Config.h"
#include "egg_screen/reward_buff/DB.h"
#include "egg_screen/touch_power_buff/TouchPowerBuffManager.h"
#include "engine/Resources.h"
#include "hub/collection/CollectionScene.h"
#include "hub/item_box/ItemBoxScene.h"
#include "hub/items/ItemInfoDialog.h"
#include "hub/map/MapScene.h"
#include "hub/popups/QuickMenuBox.h"
#include "side_games/bomb_gold_game/GameManager.h"
#include "side_games/fly_gift/FlyGiftController.h"
#include "side_games/fly_gift/FlyGiftResultBox.h"
#include "side_games/fly_item/FlyItemController.h"
#include "side_games/gift_box/GiftOvletManager.h"
#include "side_games/gold_game/GoldGameController.h"
#include "text/pvLang.h"
#include "tutorials/Tutorial_FlyItem.h"
#include "tutorials/Tutorial_HowToBreakEgg.h"
#include "tutorials/Tutorial_ItemGift.h"
#include "uikit/TopGIB.h"
#include "uikit/pvAudioPlayer.h"
#include "uikit/pvBannerAdManager.h"
#include "uikit/pvDialog.h"
#include "uikit/pvSkippableInterstitialAd.h"
#include "uikit/pvTransformHelper.h"
#include "uikit/pvWindowManager.h"

namespace ovlet {
namespace {

// Part of the player's save: for stage 5 it reads "is_stage_5_open_gift_get". Under a changed
// format the flags already stored would no longer be found, and their gifts would count as not
// received.
std::string OpenGiftKey(int stageId) { return Format("is_stage_{0}_open_gift_get", stageId); }

/// The reward that a timed buff favours on this stage, if any: a legend only comes once its stage is cleared.
std::optional<OvletRewardConf::rowIds> BuffedReward(int buffId, int stageId) {
  using OvletRewardBuff::Config;
  if (buffId == Config::ID_RARE_BUFF) return OvletRewardConf::ID_RareMon;
  if (buffId == Config::ID_LEGEND_BUFF && StageHelper::IsStageClear(stageId)) return OvletRewardConf::ID_LegendMon;
  return std::nullopt;
}

}  // namespace

// The stage has to be stored before the screen loads, since `Setup` takes it from `STAGE_ID`.
void OvletScene::LoadScene(int stageId) {
  STAGE_ID = stageId;
  Screens::Load("OvletScene");
}

SceneTable OvletScene::CollectionOption() {
  return {{"prev_scene_name", "OvletScene"}, {"prev_scene_stage_id", STAGE_ID}};
}

void OvletScene::Generate_FlyItem() { FlyItemController::Instance->Wait_And_GenerateFlyItem(); }

void OvletScene::OnCreate() {
  Instance = this;
  Hide_ItemSlotTooltip();
}

void OvletScene::OnEnable() {
  for (const auto& button : {itemBoxBtn, collBtn}) Listen(button->OnButtonClick, &OvletScene::OnButtonClick);
  for (const auto& slot : itemSlots) Listen(slot->OnClick, &OvletScene::OnItemSlotClick);
  Listen(TouchPowerBuffManager::instance->OnBuffStarted, &OvletScene::OnTouchPowerBuffStarted);
  Listen(TouchPowerBuffManager::instance->OnBuffQuitted, &OvletScene::OnTouchPowerBuffQuitted);
  Listen(GiftOvletManager::instance->OnGameFinished, &OvletScene::OnGiftOvletGameFinished);
  Listen(GiftOvletManager::instance->OnGiftReceiveFinished, &OvletScene::OnGiftOvletGiftReceiveFinished);
}

void OvletScene::OnStart() {
  Setup();
  RefreshItemSlots();
  NewGame();
}

void OvletScene::OnUpdate() {
  if (!Is_HardwareKeyEnabled) return;
  if (Keys::WasPressed(Key::Menu)) On_MenuKeyEnter();
  if (Keys::WasPressed(Key::Back)) On_BackKeyEnter();
}

void OvletScene::OnDestroy() {
  // Here rather than at each exit, so that no way to another screen can lose the damage done.
  if (Egg::Instance && !isQuitting_) Egg::Instance->WriteHp();
  // The background is kept across screens, so it does not go away with this one and has to be
  // hidden here.
  StageBackgroundManager::HideBackground();
}

// The order matters in places. The stage id comes first, because the egg, the music and the
// background are chosen by it.
void OvletScene::Setup() {
  pvBannerAdManager::Setup();
  pvSkippableInterstitialAd::Setup();
  SetupStageId();
  LoadEgg();
  EggTouchController::Instance->Setup();
  EggEvoAnimPlayer::Instance->Setup();
  GoldGameController::Instance->Setup();

  MissileController::instance->Setup();
  FlyItemController::Instance->Setup();
  FlyGiftController::Instance->Setup();
  FlyGiftResultBox::Instance->Setup();

  OvletEndingScene::instance->Load_BGM();
  StageClearDialog::instance->Setup();
  pvAudioPlayer::instance().Load(giftOvletEndingMusic);
  // Has to come before the weights are built, because `OvletRewardManager::Setup` reads the
  // equipped items. A legend badge taken off later would still be in them.
  CheckLegendItem();
  OvletRewardManager::Setup();
  pvAudioPlayer::instance().Load(Format(BACKGROUND_MUSIC_FORMAT, STAGE_ID));
  StageBackgroundManager::Show(STAGE_ID);
  Tutorial_ItemGift::Prepare(*itemBoxBtn);
}

void OvletScene::SetupStageId() {
  if (STAGE_ID == 0) STAGE_ID = 1;
  Log::Info(Format("@Setup stageId={0}", STAGE_ID));
}

// `RefreshHitBar` and `OnEggDie` are driven by the egg's own events, so damage from touches and
// missiles needs no separate path to them.
void OvletScene::LoadEgg() {
  Egg& egg = Egg::GetEgg(STAGE_ID);
  egg.OnHPChanged.Add(*this, [this] { RefreshHitBar(); });
  egg.OnHpZero.Add(*this, [this] { OnEggDie(); });
}

// Takes the legend badge off on a stage that is not cleared yet. There `PickRandomReward` draws
// again whenever a legend comes up, so the badge would bring the player no legend.
void OvletScene::CheckLegendItem() {
  const Item badge = Item::GetItem(ItemConf::ID_Legend);
  if (!badge.IsEquipped() || StageHelper::IsStageClear(STAGE_ID)) return;
  badge.SetIsEquipped(false);
  RefreshItemSlots();
  pvDialog::ShowOk("Notice", pvLang::Get("NOT_AVAILABLE_LEGEND_ITEM_MSG"));
}

// The first case that applies wins, and the plain egg is what remains. Each special case takes
// over the flow: the evolution animation and the gift box lead on through callbacks, so
// `StartNewGame` must not run as well.
void OvletScene::NewGame() {
  InitNewGame();
  Show_GameUI();
  PlayBGM();

  if (PlayTutorial()) return RefreshHitBar();
  if (PlayEggEvo()) return;
  if (CanGiftOvlet()) return StartGiftOvletGame();
  if (BombGoldGame::GameManager::CanPlay(STAGE_ID)) return StartBombGoldGame();
  StartNewGame();
}

// `GameState` and the egg are reset before `RefreshHitBar`, which reads both. The interface is
// hidden here and shown again by `NewGame`. The reward picked at the end uses the weights without
// the timed buff; `Start_OvletRewardBuff` picks again if one is running.
void OvletScene::InitNewGame() {
  GameState = GameStates::OvletGame;
  Egg::Instance->Init();
  OvletEndingScene::instance->Init();
  GoldGameController::Instance->Init_NewGame();
  EggTouchController::Instance->Init_TouchPower();
  Hide_GameUI();
  TopGIB::Instance->Refresh();
  RefreshHitBar();
  RefreshCollectionBar();
  MissileButtonView::INSTANCE->Refresh(false);
  OvletRewardManager::PickRandomReward(STAGE_ID);
}

bool OvletScene::PlayTutorial() {
  if (Tutorial_HowToBreakEgg::instance->CanPlay()) {
    Tutorial_HowToBreakEgg::instance->Play();
  } else if (Tutorial_FlyItem::Instance->CanPlay()) {
    Tutorial_FlyItem::Instance->Play();
  }
  // The answer is the state and not `CanPlay`, so a lesson that leaves the state at `OvletGame`
  // does not hold back the egg.
  return GameState == GameStates::Tutorial;
}

// Plays on a cleared stage whose animation is not yet marked as played. True means that the start
// of the egg now waits for the animation's callback.
bool OvletScene::PlayEggEvo() {
  if (EggEvoAnimPlayer::ReadIsPlayed(STAGE_ID) || !StageHelper::IsStageClear(STAGE_ID)) return false;
  EggEvoAnimPlayer::Instance->Play([this] {
    // Missiles can have broken the egg meanwhile.
    if (GameState == GameStates::OvletGame) StartNewGame();
  });
  return true;
}

void OvletScene::StartBombGoldGame() {
  GameState = GameStates::BombGoldGame;
  SetEggActive(false);
  BombGoldGame::GameManager::INSTANCE->Play(STAGE_ID);
}

// Undoes what earlier steps left behind: the bomb game and the gift box hide the egg, and
// `OnEggDie` switches its touches off.
void OvletScene::StartNewGame() {
  GameState = GameStates::OvletGame;
  SetEggActive(true);
  EggTouchController::Instance->SetTouchEnabled(true);
  FlyItemController::Instance->Generate_FlyItem();
  TouchPowerBuffManager::instance->StartBuff();
  // `OnEggDie` takes the buff out of the weights, so it is put back for each egg while stored time
  // remains.
  if (OvletRewardBuff::DB::Get_RemainBuffSecond() > 0) Start_OvletRewardBuff();
  RefreshHitBar();
}

void OvletScene::SetEggActive(bool active) {
  EggTouchController::Instance->Owner().SetActive(active);
  Egg::Instance->Owner().SetActive(active);
}

// The state changes first, so that `IsPlayingOvletGame` and the animation's callback no longer
// take the egg as in play. Everything that has to last is written before the show starts, since
// the player may leave during it.
void OvletScene::OnEggDie() {
  GameState = GameStates::Ending;
  EggTouchController::Instance->SetTouchEnabled(false);
  FlyItemController::Instance->Hide_FlyItemUIItem();
  FlyItemController::giftGenCount = 0;
  if (OvletRewardBuff::DB::Get_RemainBuffSecond() > 0) SuspendOvletRewardBuff();

  // `PickRandomReward` reads this count: once it is above zero, the fixed first reward gives way
  // to the random draw.
  OvletDB::AddEggBreakCount(1);
  Egg::Instance->WriteHp();
  Write_CurrReward();
  SettleTouchPowerBuff();

  OvletEndingScene::instance->Play_Ending();
}

// Pays what `PickRandomReward` chose for this egg. A give count of 100 on stage 3 becomes 300 for
// gold and stays 100 for another item. A monster ignores the count and gains one capture.
// `PickedMonster` is null for an item, so it is used only behind the monster check.
void OvletScene::Write_CurrReward() {
  const OvletReward& reward = OvletRewardManager::PickedReward();
  const int count = reward.CalcGiveCount(STAGE_ID);
  if (reward.IsMonsterReward()) OvletRewardManager::PickedMonster()->AddCaptureCount(1);
  if (reward.Is(OvletRewardConf::ID_EnchantStone)) UserResourceDB::AddStoneCount(count);
  if (reward.Is(OvletRewardConf::ID_EvoFruit)) UserResourceDB::AddEvoFruitCount(count);
  if (reward.Is(OvletRewardConf::ID_DigestPotion)) UserResourceDB::AddDigestPotionCount(count);
  if (reward.Is(OvletRewardConf::ID_Missile)) UserResourceDB::AddMissileCount(count);
  if (reward.IsGoldReward()) UserResourceDB::AddGoldCount(count);
}

// Among the first ten stages, 2, 3, 5, 6, 8 and 9 qualify, while 1, 4, 7 and 10 do not. The gift
// is also limited to a stage without a captured normal monster and without the stored flag.
bool OvletScene::CanGiftOvlet() const {
  // The stages in between open with the bomb game.
  return STAGE_ID >= 2 && STAGE_ID % 3 != 1 && MonHelper::CalcCaptured_Norm_MonCount(STAGE_ID) == 0 &&
         !pvDB::ReadBool(OpenGiftKey(STAGE_ID), false);
}

// The state is set before the bar is refreshed, so that the bar shows the box's icon and values.
// Missiles damage the box only through this connection, which is kept so that it can be cut when
// the game ends.
void OvletScene::StartGiftOvletGame() {
  GameState = GameStates::GiftOvletGame;
  RefreshHitBar();
  SetEggActive(false);
  missilesOnGiftBox_ = MissileController::instance->OnEachMissileExploded.Add(
      *this, [](int power) { GiftOvletManager::instance->ApplyDamageToGiftBox(power); });
  GiftOvletManager::instance->StartGame();
}

// The flag is stored before the gift is handed over. `OnGiftOvletGiftReceiveFinished` calls
// `NewGame`, and without the flag `CanGiftOvlet` could offer the same box again.
void OvletScene::OnGiftOvletGameFinished() {
  pvAudioPlayer::instance().PlayBGM(giftOvletEndingMusic, true);
  Hide_GameUI();
  WriteIsStageOpenGiftGet(STAGE_ID, true);
  missilesOnGiftBox_.Disconnect();
}

void OvletScene::WriteIsStageOpenGiftGet(int stageId, bool isGet) { pvDB::Write(OpenGiftKey(stageId), isGet); }

void OvletScene::OnTouchPowerBuffStarted() {
  EggTouchController::Instance->StartTouchPowerBuff(TouchPowerBuffManager::instance->powerMultipleValue);
}

// An egg uses up one count only if the buff was on while it was played, so `isBuffStarted` is
// checked before `QuitBuff`. A new buff may be given only after the old one is settled.
void OvletScene::SettleTouchPowerBuff() {
  TouchPowerBuffManager& buff = *TouchPowerBuffManager::instance;
  if (buff.isBuffStarted) buff.ReduceRemainBuffCount();
  buff.QuitBuff();
  buff.IfNotGiveThenGiveBuff();
}

// A buff that favours nothing on this stage returns before its timer is run. Otherwise the weights
// are shifted first and the reward is picked again, because the one from `InitNewGame` was drawn
// without the buff.
void OvletScene::Start_OvletRewardBuff() {
  const auto reward = BuffedReward(OvletRewardBuff::DB::Read_CurrBuffId(), STAGE_ID);
  if (!reward) return;
  OvletRewardBuff::BuffManager::INSTANCE->Run([this](int buffId) { Finish_OvletRewardBuff(buffId); });
  OvletRewardManager::Start_RewardBuff(*reward, OvletRewardBuff::Config::BUFF_ABILITY);
  OvletRewardManager::PickRandomReward(STAGE_ID);
}

// May be called for a buff that is already out of the weights: `Quit_RewardBuff` moves the points
// back only while its flag is set.
void OvletScene::Finish_OvletRewardBuff(int buffId) {
  if (const auto reward = BuffedReward(buffId, STAGE_ID))
    OvletRewardManager::Quit_RewardBuff(*reward, OvletRewardBuff::Config::BUFF_ABILITY);
}

// Turns both timers off and takes the shift out of the weights at once. `StartNewGame` brings the
// buff back if seconds remain by then.
void OvletScene::SuspendOvletRewardBuff() {
  OvletRewardBuff::BuffManager& buff = *OvletRewardBuff::BuffManager::INSTANCE;
  buff.HideCurrentBuffIcon();
  buff._isFinishTimerEnabled = buff._isAlertTimerEnabled = false;
  Finish_OvletRewardBuff(OvletRewardBuff::DB::Read_CurrBuffId());
}

void OvletScene::PlayBGM() { pvAudioPlayer::instance().PlayBGM(Format(BACKGROUND_MUSIC_FORMAT, STAGE_ID), true); }

// An open window counts as a pause, and an egg without hp is out of play even if the state has not
// changed yet.
bool OvletScene::IsPlayingOvletGame() const {
  return GameState == GameStates::OvletGame && pvWindowManager::GetWindowCount() == 0 && Egg::Instance->CurrHp() > 0;
}

// In the bomb game, the gold game and the ending, neither branch applies, and the bar keeps its
// last value and text.
void OvletScene::RefreshHitBar() {
  hitBarEggIcon->SetActive(GameState != GameStates::GiftOvletGame);
  hitBarBoxIcon->SetActive(GameState == GameStates::GiftOvletGame);
  if (GameState == GameStates::OvletGame || GameState == GameStates::Tutorial) {
    hitBar->SetValue(Egg::Instance->HpShare());
    hitBarValue->SetText(ToText(Egg::Instance->CurrHp()));
  } else if (GameState == GameStates::GiftOvletGame) {
    hitBar->SetValue(giftOvletHpBarValue);
    hitBarValue->SetText(giftOvletHpBarText);
  }
}

void OvletScene::RefreshCollectionBar() {
  const int caught = MonHelper::CalcCaptured_Norm_MonCount(STAGE_ID) + MonHelper::CalcCaptured_Evo_MonCount(STAGE_ID);
  // Each monster counts twice, once as normal and once as evolved. With 10 monsters, 5 normal and
  // 2 evolved captures make 7 of 20, so the bar stands at 0.35 while the text shows 7.
  const auto forms = 2 * MonHelper::GetMonstersByStageId(STAGE_ID).size();
  collBar->SetValue(static_cast<float>(caught) / static_cast<float>(forms));
  collBarValue->SetText(ToText(caught));
}

void OvletScene::RefreshItemSlots() { ItemSlot::ShowEquipped(itemSlots); }

// A filled slot opens its item's dialog. An empty one shows a tooltip above or below itself, with
// a text that depends on whether the slot is unlocked.
void OvletScene::OnItemSlotClick(ItemSlot& slot) {
  constexpr float TOOLTIP_SECONDS = 2;
  if (slot.CurrItem()) return ItemInfoDialog::instance->Show(*slot.CurrItem());

  itemSlot_Tooltip->Show();
  itemSlot_TooltipMsg->SetText(
      pvLang::Get(slot.IsUnlocked() ? "PLEASE_EQUIP_ITEM" : "UNLOCK_SLOT_IN_ITEM_BOX_SCENE_MSG"));
  pvTransformHelper::SetX(*itemSlot_Tooltip, slot.Owner().Position().x);
  // Without this, the timer of an earlier tap would hide the new tooltip too soon. Taps at 0 and
  // 1.5 seconds keep it up until 3.5, not 2.
  hideTooltip_.Stop();
  Invoke(
      TOOLTIP_SECONDS, [this] { Hide_ItemSlotTooltip(); }, hideTooltip_);
}

// Only two buttons are connected here, so whatever is not the collection button is the item box.
void OvletScene::OnButtonClick(pvButton& btn) {
  if (collBtn == btn) return CollectionScene::LoadScene(STAGE_ID, CollectionOption());
  // The lesson may have fallen due only since the screen was set up.
  if (Tutorial_ItemGift::Prepare(*itemBoxBtn)) return Tutorial_ItemGift::INSTANCE->Play();
  ItemBoxScene::LoadScene(SceneTable::FromStage(STAGE_ID));
}

// The key opens the menu only when no window is up, and closes it only when it is open itself.
// Under another window it does nothing.
void OvletScene::On_MenuKeyEnter() {
  QuickMenuBox& menu = *QuickMenuBox::Instance;
  if (pvWindowManager::GetWindowCount() == 0) {
    menu.Show();
  } else if (pvWindowManager::IsOpenedWindow(*menu.rootWin)) {
    menu.Hide();
  }
}

void OvletScene::On_BackKeyEnter() {
  pvWindowManager::HandleBackKey([this] { ShowExitDialog(); });
}

// Nothing is saved here: leaving for the map destroys this screen, and `OnDestroy` writes the
// egg's hp.
void OvletScene::ShowExitDialog() {
  pvDialog::ShowYesNo(pvLang::Get("BACK_TO_MAP_DIALOG_TITLE"), pvLang::Get("BACK_TO_MAP_DIALOG_MSG"), LoadMapScene);
}

void OvletScene::LoadMapScene() { MapScene::LoadScene(); }

}  // namespace ovlet
