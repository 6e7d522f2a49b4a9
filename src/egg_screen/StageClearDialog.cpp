/*
 * Chooses between two views by the id of the cleared stage: the card of the stage after it, or the
 * all-clear box. Each view hides the other's root before it presents its own, so the two do not
 * overlap. The next and replay buttons call the scene first and then hide both roots.
 */
#include "egg_screen/StageClearDialog.h"

#include "data/StageConfig.h"
#include "egg_screen/OvletScene.h"
#include "text/pvLang.h"
#include "uikit/ShowOnly.h"

namespace ovlet {

void StageClearDialog::OnCreate() {
  instance = this;
  Hide();
}

void StageClearDialog::OnEnable() {
  Listen(nextStageBtn->OnClick, &StageClearDialog::OnNextStageBtnClick);
  for (const auto& button : {replayBtn, allClear_replayBtn})
    Listen(button->OnClick, &StageClearDialog::OnReplayBtnClick);
  for (const auto& button : {blackScreen, defaultBox_CloseBtn, allClear_blackScreen, allClear_CloseBtn}) {
    Listen(button->OnClick, &StageClearDialog::Hide);
  }
}

void StageClearDialog::Show(int stageId) {
  // With 10 stages, clearing stage 9 shows the card of stage 10, and clearing stage 10 shows the
  // all-clear box.
  if (stageId < StageConfig::StageCount()) {
    ShowDefaultDialog(stageId + 1);
  } else {
    ShowAllClearDialog();
  }
}

void StageClearDialog::ShowDefaultDialog(int stageId) {
  allClearRoot->Hide();
  // Stage ids count from 1 and the images from 0, so stage 3 uses index 2.
  ShowOnly(stageImgs, stageId - 1);
  stageNo->SetText(Format("Stage {0}", stageId));
  stageName->SetText(pvLang::Get(Format("STAGE{0}", stageId)));
  nextStageBtnIcon->SetSprite(Format("stage{0}", stageId));
  Present(*defaultRoot, *defaultBox);
}

void StageClearDialog::ShowAllClearDialog() {
  defaultRoot->Hide();
  Present(*allClearRoot, *allClearBox);
}

void StageClearDialog::Hide() {
  defaultRoot->Hide();
  allClearRoot->Hide();
}

void StageClearDialog::OnNextStageBtnClick() {
  OvletScene::Instance->On_LoadNextStage();
  // The screen lasts until the end of the step: a second finger must not replay here with the next stage's id.
  Hide();
}

void StageClearDialog::OnReplayBtnClick() {
  OvletScene::Instance->NewGame();
  Hide();
}

}  // namespace ovlet
