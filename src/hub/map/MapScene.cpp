/*
 * Drives the stage map: its start-up, dragging, the ways into the other screens and the quit
 * question. Start-up loads the sounds, fills the bars, and then either plays the intro tutorial or
 * focuses the current stage. Drags and focusing both move the map through `ScrollBy`, which keeps
 * it within its limits. The five menu buttons share one handler, which passes this scene along as
 * the way back.
 */
#include "hub/map/MapScene.h"

#include "data/MonHelper.h"
#include "data/StageHelper.h"
#include "egg_screen/reward_buff/BuffChoiceManager.h"
#include "egg_screen/reward_buff/BuffManager.h"
#include "egg_screen/reward_buff/DB.h"
#include "engine/Device.h"
#include "engine/Resources.h"
#include "hub/collection/CollectionScene.h"
#include "hub/item_box/ItemBoxScene.h"
#include "hub/lab/LaborScene.h"
#include "hub/map/AttendController.h"
#include "hub/shop/ShopScene.h"
#include "hub/smithy/SmithyScene.h"
#include "text/pvLang.h"
#include "tutorials/Tutorial_Intro.h"
#include "tutorials/Tutorial_ItemGift.h"
#include "uikit/TopGIB.h"
#include "uikit/pvAudioPlayer.h"
#include "uikit/pvBannerAdManager.h"
#include "uikit/pvSkippableInterstitialAd.h"
#include "uikit/pvTransformHelper.h"
#include "uikit/pvWindowManager.h"

namespace ovlet {
namespace {

constexpr const char* SCENE_NAME = "MapScene";
// A finger that moves 50 pixels scrolls the map by 1 unit.
constexpr float DRAG_UNITS_PER_PIXEL = 0.02f;
constexpr Vec2 ARROW_OFFSET{0, 1};

void OfferOrResumeRewardBuff() {
  using namespace OvletRewardBuff;
  // With no time left on a buff a new choice is offered at once; otherwise the running buff
  // resumes, and the choice comes when it finishes.
  if (DB::Get_RemainBuffSecond() <= 0) return BuffChoiceManager::INSTANCE->Run();
  BuffManager::INSTANCE->Run([](int) {
    Log::Info("#MapScene# OnBuffFinished.");
    BuffChoiceManager::INSTANCE->Run();
  });
}

}  // namespace

void MapScene::LoadScene() { Screens::Load(SCENE_NAME); }

void MapScene::OnEnable() {
  Listen(Touch::OnDown(), &MapScene::OnTouchDown);
  for (const auto& button : {shopBtn, smithyBtn, itemBoxBtn, laborBtn, collectionBtn}) {
    Listen(button->OnButtonClick, &MapScene::OnButtonClick);
  }
}

void MapScene::OnStart() {
  // Comes first because it loads the music that is played below.
  Setup();
  TopGIB::Instance->Refresh();
  RefreshCollectionBar();
  pvAudioPlayer::instance().PlayBGM(BGM_NAME, true);
  // When the intro plays, the stage buttons are not refreshed and the map is not focused here;
  // both methods are public, so that can be done from outside.
  if (Tutorial_Intro::Instance->CanPlay()) {
    Tutorial_Intro::Instance->Play();
  } else {
    FocusCurrStage();
    RefreshStageButtons();
  }
  pvSkippableInterstitialAd::SkipOrShow("DEFAULT");
  quitDialog->Hide();
  OfferOrResumeRewardBuff();
}

void MapScene::OnUpdate() {
  if (isHardwareKeyEnabled_) pvWindowManager::HandleBackKey([this] { ShowQuitDialog(); });
}

void MapScene::Setup() {
  pvBannerAdManager::Setup();
  pvAudioPlayer::instance().Load(BGM_NAME);
  AttendController::GetInstance()->Setup();
  Tutorial_ItemGift::Prepare(*itemBoxBtn);
}

void MapScene::RefreshCollectionBar() {
  const int captured = MonHelper::CalcCaptured_Norm_MonCount() + MonHelper::CalcCaptured_Evo_MonCount();
  // Each monster counts twice, once normal and once evolved, so 30 monsters fill the bar at 60.
  collectionBar->SetValue(static_cast<float>(captured), static_cast<float>(2 * MonHelper::CalcTotalMonsterCount()));
}

void MapScene::RefreshStageButtons() {
  for (const auto& button : stageBtns) button->Refresh();
}

void MapScene::FocusCurrStage() {
  // Stages count from 1 and the list from 0. `at` throws if the highest open stage has no button.
  const Object& button = stageBtns.at(StageHelper::HighestOpenStage() - 1)->Owner();
  // Moving the map by the button's negated x brings the button to x = 0, unless the limits stop it
  // sooner.
  ScrollBy(-button.Position().x);
  stageFocusArrow->Owner().Show();
  // The position is read again here, after the scroll, so the arrow lands where the button now is.
  stageFocusArrow->PlayFloat(button.Position().XY() + ARROW_OFFSET);
}

void MapScene::OnTouchDown(const Gesture& gesture) {
  // The null test must precede the tag test, as a touch may pick no object.
  if (!isMapDraggable_ || !gesture.picked || gesture.picked->tag != DRAG_TAG) return;
  ScrollBy(gesture.delta.x * DRAG_UNITS_PER_PIXEL);
}

void MapScene::ScrollBy(float units) {
  const float x = mapDragTransform->Position().x + units;
  // From -13, a drag of -2 would give -15 and is held at -13.83.
  pvTransformHelper::SetX(*mapDragTransform, std::clamp(x, DRAG_MAP_MIN_X, DRAG_MAP_MAX_X));
}

void MapScene::OnButtonClick(pvButton& button) {
  const SceneTable wayBack = SceneTable::From(SCENE_NAME);
  // Tested before the plain shop and item box branches, so that a due gift tutorial takes the
  // place of entering either.
  if ((shopBtn == button || itemBoxBtn == button) && Tutorial_ItemGift::CanPlay()) {
    Tutorial_ItemGift::INSTANCE->Play();
  } else if (shopBtn == button) {
    ShopScene::LoadScene(wayBack);
  } else if (itemBoxBtn == button) {
    ItemBoxScene::LoadScene(wayBack);
  } else if (smithyBtn == button) {
    SmithyScene::LoadScene(std::nullopt, wayBack);
  } else if (laborBtn == button) {
    LaborScene::LoadScene(wayBack);
  } else {
    CollectionScene::LoadScene(1, SceneTable{{"prev_scene_name", SCENE_NAME}});
  }
}

void MapScene::ShowQuitDialog() {
  quitDialog->SetMessage(pvLang::Get("ARE_YOU_SURE_QUIT"));
  quitDialog->OnYes = [] { Device::Current().Quit(); };
  quitDialog->Show();
}

}  // namespace ovlet
