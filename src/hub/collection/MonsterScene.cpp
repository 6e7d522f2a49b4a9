/*
 * Draws the view of one monster and ties its controllers together. Show is the single way in, for
 * a first opening, an arrow, a form tile or a finished evolution: it sets the current monster,
 * redraws the parts and then has the food, digest, evolution and navigation parts refresh
 * themselves from it. Hide undoes the picture, timer, background and effects. The static job
 * counter is shared with feeding and potions, which raise it while they run.
 */
#include "hub/collection/MonsterScene.h"

#include "data/MonConfig.h"
#include "data/MonsterImageManager.h"
#include "data/UserResourceDB.h"
#include "egg_screen/StageBackgroundManager.h"
#include "hub/collection/CollectionScene.h"
#include "hub/collection/DigestController.h"
#include "hub/collection/EvoController.h"
#include "hub/collection/FoodAnimationPlayer.h"
#include "hub/collection/FoodController.h"
#include "hub/collection/Hover.h"
#include "hub/collection/MonsterNavigation.h"
#include "text/pvLang.h"
#include "uikit/TopGIB.h"
#include "uikit/pvAudioPlayer.h"
#include "uikit/pvToast.h"

namespace ovlet {
namespace {

constexpr float FLOAT_STEP = 0.003f;
constexpr int FLOAT_TICKS = 20;
constexpr Vec2 BOUNCE_SQUASH{1.1f, 0.86f};
constexpr float BOUNCE_SECONDS = 0.3f;

// The cast keeps the fraction, so 1 of 3 gives about 0.33; the whole must not be zero.
float Share(int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole); }

}  // namespace

void MonsterScene::OnEnable() {
  Listen(normMonSlot->OnClick, &MonsterScene::OnFormSlotClick);
  Listen(evoMonSlot->OnClick, &MonsterScene::OnFormSlotClick);
  Listen(exitBtn->OnClick, &MonsterScene::ReturnToStagePage);
  Listen(sellBtn->OnClick, &MonsterScene::OnSellClick);
}

void MonsterScene::OnStart() {
  uiRoot->Hide();
  // The counter is static and outlives the scene, so a meal cut off by leaving would otherwise
  // block feeding, potions and arrows for good.
  currentAnimationJobCount = 0;
}

void MonsterScene::Setup() { pvAudioPlayer::instance().Load(SELL_SOUND); }

void MonsterScene::Show(MonsterPtr mon) {
  // The running timer holds the previous monster, and StartDigestTimer does nothing while one
  // runs, so without this stop the old monster would go on being digested in the new one's place.
  DigestController::Instance->StopDigestTimer();
  CollectionScene::Instance->SetSceneMode(CollectionScene::SceneModeType::MONSTER_SCENE);
  // From here on CurrMon gives the new monster; the controllers below read it, so their refreshes
  // must follow.
  currMon_ = std::move(mon);
  uiRoot->Show();

  ShowPicture();
  nameTxt->SetText(currMon_->MonsterName());
  RefreshExpBar();
  RefreshHungerBar();
  RefreshMonSlots();
  RefreshSellBtn();
  touchPowerHelpMsg->SetActive(!currMon_->IsEvoMonster());
  evoDeco->SetActive(currMon_->IsEvoMonster());
  StageBackgroundManager::Show(currMon_->StageId());
  TopGIB::Instance->Refresh();

  FoodController::Instance->RefreshFoodButton();
  DigestController::Instance->RefreshDigestButton();
  EvoController::Instance->RefreshEvoButton();
  MonsterNavigation::instance->RefreshNavigationButtons(currMon_);
  DigestController::Instance->StartDigestTimer();
  greetTypewriter->Play(currMon_->MonsterName() + ": " + currMon_->GreetMessage());
}

void MonsterScene::Hide() {
  ReleasePicture();
  DigestController::Instance->StopDigestTimer();
  StageBackgroundManager::HideBackground();
  FoodAnimationPlayer::Instance->StopAllFx();
  uiRoot->Hide();
}

void MonsterScene::ReturnToStagePage() {
  Hide();
  CollectionScene::Instance->Show(CollectionScene::Instance->StageId());
}

void MonsterScene::ShowPicture() {
  // The old picture is let go before the pointer is overwritten, or it would stay on screen.
  ReleasePicture();
  currMonImg_ = MonsterImageManager::GetMonsterImage(currMon_);
  currMonImg_->Show();
  currMonImg_->SetLocalPosition(PICTURE_POSITION);
  currMonImg_->SetScale(1);
  Start(Hover(currMonImg_, FLOAT_STEP, FLOAT_TICKS), floating_);
  BouncePicture();
}

void MonsterScene::BouncePicture() {
  // Needs a picture: ShowPicture has just set one, and the controllers ask IsShowing first.
  Tween::ScaleFrom(*currMonImg_, BOUNCE_SQUASH, {.time = BOUNCE_SECONDS, .ease = Ease::OutBack});
}

void MonsterScene::ReleasePicture() {
  floating_.Stop();
  if (!currMonImg_) return;
  Tween::Stop(*currMonImg_);
  // A bounce stopped midway leaves the picture squashed, so the scale is set back before it is
  // hidden.
  currMonImg_->SetScale(1);
  currMonImg_->Hide();
  currMonImg_ = nullptr;
}

void MonsterScene::RefreshExpBar() {
  const Monster& mon = *currMon_;
  progressBarRoot->SetActive(!mon.IsEvoMonster());
  // Evolved forms do not gain experience, so the rest is left undrawn under the hidden root.
  if (mon.IsEvoMonster()) return;

  levelTxt->SetText(Format("Lv.{0}", mon.Level()));
  maxLevelDeco->SetActive(mon.IsMaxLevel());
  // At the top level the bar is simply full and the share is not computed.
  expBar->SetValue(mon.IsMaxLevel() ? 1 : Share(mon.CurrExp(), mon.MaxExp()));
  expBarValue->SetText(mon.IsMaxLevel() ? "EXP max" : Format("EXP {0}/{1}", mon.CurrExp(), mon.MaxExp()));
}

void MonsterScene::RefreshHungerBar() {
  hungerBarRoot->SetActive(IsGrowing());
  if (!IsGrowing()) return;
  hungerBar->SetValue(Share(currMon_->FeedCount(), MonConfig::MAX_FEED_COUNT));
  if (currMon_->FeedCount() == 0) hungerBarValue->SetText(pvLang::Get("IM_HUNGRY"));
}

void MonsterScene::RefreshMonSlots() {
  const bool evolved = currMon_->IsEvoMonster();
  // The tiles keep their places whichever form is in view; the missing one is looked up from the
  // other.
  normMonSlot->Show(evolved ? currMon_->GetNormMonster() : currMon_);
  evoMonSlot->Show(evolved ? currMon_ : currMon_->GetEvoMonster());
}

void MonsterScene::RefreshSellBtn() {
  sellBtn->Owner().SetActive(!currMon_->IsEvoMonster());
  if (currMon_->IsEvoMonster()) return;

  const int copies = currMon_->CaptureCount();
  sellBtnPriceLabel->SetText(Format("{0}G", currMon_->SellPrice()));
  // The last copy cannot be sold: with three caught the button shows "x2", with one it is
  // disabled.
  sellBtn->SetIsEnabled(copies > 1);
  sellBtnMonCntContainer->SetActive(copies > 1);
  if (copies > 1) sellBtnMonCnt->SetText(Format("x{0}", copies - 1));
}

void MonsterScene::OnFormSlotClick(MonsterPtr form) {
  // A click on the form already in view, or on one not yet caught, does nothing.
  if (form->IsEvoMonster() != currMon_->IsEvoMonster() && form->IsCaptured()) Show(std::move(form));
}

void MonsterScene::OnSellClick() {
  // Keeps the one-copy rule on the click itself, whatever state the button is in.
  if (currMon_->CaptureCount() < 2) return pvToast::ShowMessage(pvLang::Get("CANNOT_SELL_MON_MSG"));

  // Read once, so the toast and the gold paid out agree.
  const int price = currMon_->SellPrice();
  pvAudioPlayer::instance().Play(SELL_SOUND);
  sellFlyToast->Play({0, 0, 0}, Format("+{0}G", price));
  UserResourceDB::AddGoldCount(price);
  currMon_->AddCaptureCount(-1);

  RefreshSellBtn();
  // The tiles show the spare count too, so they are redrawn along with the button.
  RefreshMonSlots();
  TopGIB::Instance->RefreshGoldCount();
  pvToast::ShowMessage(pvLang::Format("MON_SELL_MSG", 1));
}

}  // namespace ovlet
