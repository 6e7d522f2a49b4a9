/*
 * Shows one stage as open or locked and enters it on a tap. The press stores where the button
 * stood, and the click compares that with where it stands now, because a drag moves the button
 * along with the map.
 */
#include "hub/map/MapStageButton.h"

#include "data/MonHelper.h"
#include "data/StageHelper.h"
#include "egg_screen/OvletScene.h"
#include "text/Format.h"
#include "text/pvLang.h"

namespace ovlet {

void MapStageButton::OnEnable() {
  Listen(stageBtn->OnButtonDown, [this] { positionOnBtnDown_ = Owner().Position(); });
  // Not on "up", which also comes when a drag leaves the button behind, as it does at the map's ends.
  Listen(stageBtn->OnButtonClick, [this] { EnterUnlessDragged(); });
}

void MapStageButton::Refresh() {
  const bool open = StageHelper::IsAvailable(stageId);
  infoRoot->SetActive(open);
  lockRoot->SetActive(!open);
  // A locked stage is shown but its button is disabled.
  stageBtn->SetIsEnabled(open);
  if (open) {
    RefreshInfo();
  } else {
    lockName->SetText(Format("Stage {0}. ????", stageId));
  }
}

void MapStageButton::HideUI() {
  infoRoot->Hide();
  lockRoot->Hide();
}

void MapStageButton::RefreshInfo() {
  stageImg->SetSprite(Format("stage{0}", stageId));
  stageNo->SetText(Format("Stage.{0}", stageId));
  stageName->SetText(pvLang::Get(Format("STAGE{0}", stageId)));

  const int captured = MonHelper::CalcCaptured_Norm_MonCount(stageId) + MonHelper::CalcCaptured_Evo_MonCount(stageId);
  // Each monster can be captured in a normal and an evolved form: 15 captures among 10 monsters
  // give 15 / 20, a bar at 0.75.
  const int total = 2 * static_cast<int>(MonHelper::GetMonstersByStageId(stageId).size());
  progressBar->SetValue(static_cast<float>(captured) / static_cast<float>(total));
  progressBarValue->SetText(captured == total ? "Clear" : ToText(captured));
}

void MapStageButton::EnterUnlessDragged() {
  // Only sideways movement counts, in either direction; exactly 0.75 is already a drag.
  if (std::abs(Owner().Position().x - positionOnBtnDown_.x) < PositionChangeTolerance) OvletScene::LoadScene(stageId);
}

}  // namespace ovlet
