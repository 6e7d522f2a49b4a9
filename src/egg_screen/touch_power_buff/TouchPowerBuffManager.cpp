/*
 * Decides for the current stage whether the touch-power buff runs, and keeps the icon, the
 * announcement and the listeners in step with that. The charges and the mark that a stage was
 * granted its allowance live in the save under keys with the stage's number, while `isBuffStarted`
 * lives only in the component. Starting a buff uses up no charge; that takes a separate call to
 * `ReduceRemainBuffCount`.
 */
#include "egg_screen/touch_power_buff/TouchPowerBuffManager.h"

#include "data/StageConfig.h"
#include "data/StageHelper.h"
#include "data/pvDB.h"
#include "egg_screen/OvletScene.h"
#include "text/Format.h"
#include "text/pvLang.h"

namespace ovlet {
namespace {

std::string RemainCountKey(int stageId) { return Format("stage_{0}_remain_touch_power_buff_count", stageId); }
std::string GiveDoneKey(int stageId) { return Format("stage_{0}_give_buff_done", stageId); }

}  // namespace

int TouchPowerBuffManager::ReadRemainBuffCount(int stageId) { return pvDB::ReadInt(RemainCountKey(stageId), 0); }

void TouchPowerBuffManager::WriteRemainBuffCount(int stageId, int buffCount) {
  pvDB::Write(RemainCountKey(stageId), buffCount);
}

bool TouchPowerBuffManager::ReadIsGiveBuffDone(int stageId) { return pvDB::ReadBool(GiveDoneKey(stageId), false); }

void TouchPowerBuffManager::WriteIsGiveBuffDone(int stageId, bool isGiveDone) {
  pvDB::Write(GiveDoneKey(stageId), isGiveDone);
}

void TouchPowerBuffManager::OnEnable() {
  if (buffImageButton) Listen(buffImageButton->OnClick, &TouchPowerBuffManager::ShowBuffInformationDialog);
}

int TouchPowerBuffManager::GetCurrentStageId() const { return OvletScene::STAGE_ID; }

bool TouchPowerBuffManager::CanBuffOn() const {
  const int stageId = GetCurrentStageId();
  // The stage number is tested before the stage below is looked up, so stage 1 never asks about a
  // stage 0.
  return ReadRemainBuffCount(stageId) >= 1 && stageId >= 2 && StageHelper::IsStageClear(stageId - 1);
}

void TouchPowerBuffManager::StartBuff() {
  if (!CanBuffOn()) return QuitBuff();

  isBuffStarted = true;
  RefreshBuffImage();
  const int stageId = GetCurrentStageId();
  if (!buffMessageBox->ReadIsMessageShown(stageId)) {
    buffMessageBox->WriteIsMessageShown(stageId, true);
    buffMessageBox->Show(stageId, powerMultipleValue, giveBuffCount);
  }
  // Raised last, so that listeners find the flag set and the icon up to date.
  OnBuffStarted();
}

void TouchPowerBuffManager::QuitBuff() {
  isBuffStarted = false;
  buffImageButton->Owner().Hide();
  OnBuffQuitted();
}

void TouchPowerBuffManager::ReduceRemainBuffCount() {
  const int stageId = GetCurrentStageId();
  // Changes only the save. `isBuffStarted` and the number on the icon stay as they are until the
  // next `StartBuff` or `QuitBuff`, so the last charge still counts for its egg.
  WriteRemainBuffCount(stageId, ReadRemainBuffCount(stageId) - 1);
}

void TouchPowerBuffManager::IfNotGiveThenGiveBuff() {
  const int nextStageId = GetCurrentStageId() + 1;
  // With 5 stages, stage 4 grants to stage 5 and stage 5 grants nothing. The done mark, not the
  // count, is what prevents a second grant, because a count of 0 may also mean that the charges
  // are used up.
  if (nextStageId > StageConfig::StageCount() || ReadIsGiveBuffDone(nextStageId)) return;
  WriteIsGiveBuffDone(nextStageId, true);
  WriteRemainBuffCount(nextStageId, giveBuffCount);
}

void TouchPowerBuffManager::RefreshBuffImage() {
  const bool isOn = CanBuffOn();
  buffImageButton->Owner().SetActive(isOn);
  if (isOn) buffCountLabel->SetText(ToText(ReadRemainBuffCount(GetCurrentStageId())));
}

void TouchPowerBuffManager::ShowBuffInformationDialog() {
  if (!buffInfoDialog) return;
  buffInfoDialog->SetMessage(Format(pvLang::Get("TOUCH_POWER_BUFF_MSG"), powerMultipleValue, giveBuffCount));
  buffInfoDialog->Show();
}

}  // namespace ovlet
