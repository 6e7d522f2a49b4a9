/*
 * Runs the collection screen, which pages through the stages and shows the monsters of each in
 * their normal or evolved form. `LoadScene` stores the stage and the options, and `OnStart` reads
 * them once the screen is up. `Show` puts up one stage by setting `stageId_` and then refreshing
 * the bars and the table from it. A click on a caught monster hides this page and passes the
 * monster to `MonsterScene`, and the back key leads from there to the page again.
 */
#include "hub/collection/CollectionScene.h"

#include "data/MonHelper.h"
#include "data/StageConfig.h"
#include "data/StageHelper.h"
#include "egg_screen/OvletScene.h"
#include "egg_screen/StageBackgroundManager.h"
#include "engine/Resources.h"
#include "hub/collection/DigestAnimationPlayer.h"
#include "hub/collection/EvoAnimationPlayer.h"
#include "hub/collection/FoodAnimationPlayer.h"
#include "hub/collection/FoodController.h"
#include "hub/collection/MonsterScene.h"
#include "hub/map/MapScene.h"
#include "text/pvLang.h"
#include "tutorials/Tutorial_Feed.h"
#include "uikit/TopGIB.h"
#include "uikit/pvAudioPlayer.h"
#include "uikit/pvBannerAdManager.h"
#include "uikit/pvSkippableInterstitialAd.h"
#include "uikit/pvVidloAdManager.h"
#include "uikit/pvWindowManager.h"

namespace ovlet {

void CollectionScene::LoadScene(int stageId, std::optional<SceneTable> option) {
  // Both values are stored before the load, because `OnStart` of the new screen takes its page and
  // its tutorial request from them.
  loadTargetStageId = stageId;
  loadOption = std::move(option);
  Screens::Load("CollectionScene");
}

void CollectionScene::OnEnable() {
  Listen(normCollBtn->OnButtonClick, [this] { ChooseTable(false); });
  Listen(evoCollBtn->OnButtonClick, [this] { ChooseTable(true); });
  Listen(prevBtn->OnButtonClick, [this] { TurnPage(-1); });
  Listen(nextBtn->OnButtonClick, [this] { TurnPage(1); });
  // The exit button leaves the screen directly, while the back key goes through `GoBack` and may
  // just close the monster page.
  Listen(exitBtn->OnClick, LoadPrevScene);
  for (const Ref<MonSlot>& slot : monSlots) Listen(slot->OnClick, &CollectionScene::OnMonSlotClick);
  Listen(legendSlot->OnClick, &CollectionScene::OnMonSlotClick);
}

void CollectionScene::OnStart() {
  // `Setup` comes first because `Show` compares the stage with `lastStageId_` to decide on the
  // next button.
  Setup();
  Show(loadTargetStageId);
  // The tutorial plays when the previous screen asked for it and the tutorial itself allows it;
  // the same table names the monster to feed.
  if (loadOption && loadOption->Bool("show_feed_tutorial") && Tutorial_Feed::Instance->CanPlay()) {
    Tutorial_Feed::Instance->Play(MonHelper::GetMonsterByMonId(loadOption->Int("feed_tutorial_monster_id")));
  }
  pvAudioPlayer::instance().StopBGM();
  pvSkippableInterstitialAd::SkipOrShow("DEFAULT");
}

void CollectionScene::OnUpdate() {
  if (isHardwareKeyEnabled_) pvWindowManager::HandleBackKey([this] { GoBack(); });
}

void CollectionScene::OnDestroy() { StageBackgroundManager::HideBackground(); }

void CollectionScene::Setup() {
  pvBannerAdManager::Setup();
  pvBannerAdManager::LoadBanner();
  pvVidloAdManager::Setup();
  MonsterScene::Instance->Setup();
  FoodController::Instance->Setup();
  FoodAnimationPlayer::Instance->Setup();
  DigestAnimationPlayer::Instance->Setup();
  EvoAnimationPlayer::Instance->Setup();
  TopGIB::Instance->Refresh();
  lastStageId_ = StageConfig::StageCount();
}

void CollectionScene::Show(int stageId) {
  SetSceneMode(SceneModeType::COLLECTION_SCENE);
  // The refreshes below read `stageId_`, so the stage is set before them.
  SetStageId(stageId);
  uiRoot->Show();

  const bool isOpen = StageHelper::IsAvailable(stageId);
  stageNo->SetText(Format("Stage{0}", stageId));
  stageName->SetText(isOpen ? pvLang::Get(Format("STAGE{0}", stageId)) : "????");
  if (isOpen) RefreshCollectionBars();
  RefreshCollectionTable();
  prevBtn->Owner().SetActive(stageId > 1);
  nextBtn->Owner().SetActive(stageId < lastStageId_);
}

void CollectionScene::RefreshCollectionBars() {
  // The legend cannot be caught before the stage is cleared, so it does not count until then.
  const std::size_t monsterCount = MonHelper::GetMonstersByStageId(stageId_).size();
  // With ten monsters, three caught fill 3/9 of the bar before the stage is cleared and 3/10
  // afterwards. An uncleared stage needs at least two monsters, or there is nothing to divide by.
  const auto catchable = static_cast<float>(StageHelper::IsStageClear(stageId_) ? monsterCount : monsterCount - 1);
  const auto fill = [catchable](ProgressBar& bar, TextMesh& label, int caught) {
    bar.SetValue(static_cast<float>(caught) / catchable);
    label.SetText(ToText(caught));
  };
  fill(*normCollBar, *normCollBarValue, MonHelper::CalcCaptured_Norm_MonCount(stageId_));
  fill(*evoCollBar, *evoCollBarValue, MonHelper::CalcCaptured_Evo_MonCount(stageId_));
}

void CollectionScene::RefreshCollectionTable() {
  const bool isOpen = StageHelper::IsAvailable(stageId_);
  collTableRoot->SetActive(isOpen);
  lockedStageViewRoot->SetActive(!isOpen);
  // Returns before any monster is looked up; a locked stage shows just its number.
  if (!isOpen) return lockedStageNo->SetText(Format("Stage {0}", stageId_));

  // Applied to the legend and the slots alike, so one flag switches the whole table between the
  // two forms.
  const auto chosenForm = [this](const MonsterPtr& mon) {
    return showEvoCollectionTable_ ? mon->GetEvoMonster() : mon;
  };
  normCollMark->SetActive(!showEvoCollectionTable_);
  evoCollMark->SetActive(showEvoCollectionTable_);

  const bool isClear = StageHelper::IsStageClear(stageId_);
  const MonsterPtr legend = chosenForm(MonHelper::GetLegendMonsterByStageId(stageId_));
  // Exactly one of three is visible: the decoration for a caught legend, the one for a legend
  // still at large, or the stage preview while the stage is not cleared.
  legendDeco->SetActive(isClear && legend->IsCaptured());
  noLegendDeco->SetActive(isClear && !legend->IsCaptured());
  stagePreview->Owner().SetActive(!isClear);
  if (isClear) {
    legendSlot->Show(legend);
  } else {
    legendSlot->Hide();
    stagePreview->SetSprite(Format("preview_stage{0}", stageId_));
  }

  // Slots are filled in list order, the first one with monster index 0.
  int index = 0;
  for (const Ref<MonSlot>& slot : monSlots) {
    slot->Show(chosenForm(MonHelper::GetMonsterByStageIdAndIdx(stageId_, index++)));
  }
}

void CollectionScene::ChooseTable(bool evolved) {
  showEvoCollectionTable_ = evolved;
  // The bars need no refresh, since they show the counts of both forms at once.
  RefreshCollectionTable();
}

void CollectionScene::TurnPage(int by) {
  const int stageId = stageId_ + by;
  // Steps past the first or last stage are ignored here as well, whatever state the buttons are
  // in.
  if (stageId >= 1 && stageId <= lastStageId_) Show(stageId);
}

void CollectionScene::OnMonSlotClick(MonsterPtr mon) {
  // Monsters not yet caught have no page to open.
  if (!mon->IsCaptured()) return;
  uiRoot->Hide();
  MonsterScene::Instance->Show(std::move(mon));
}

void CollectionScene::GoBack() {
  // `Show` sets this mode, so on the stage page the back key leaves the screen; in another mode it
  // returns to the stage page.
  if (sceneMode_ == SceneModeType::COLLECTION_SCENE) return LoadPrevScene();
  MonsterScene::Instance->ReturnToStagePage();
}

void CollectionScene::LoadPrevScene() {
  // Uses keys of its own, `prev_scene_name` and `prev_scene_stage_id`, not those that
  // `ReturnToPrevScene` reads. Without options the way leads to the map, and a name not listed
  // below loads nothing.
  const std::string name = loadOption ? loadOption->Text("prev_scene_name") : "MapScene";
  // This name can only have come from `loadOption`, so the options are present here.
  if (name == "OvletScene") OvletScene::LoadScene(loadOption->Int("prev_scene_stage_id"));
  if (name == "MapScene") MapScene::LoadScene();
}

}  // namespace ovlet
