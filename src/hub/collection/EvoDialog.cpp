/*
 * Fills in the fruit count and the monster's name on each Show, then opens the window; yes runs
 * the given callback, while no and the backdrop just close it.
 */
#include "hub/collection/EvoDialog.h"

#include "data/UserResourceDB.h"
#include "hub/collection/MonsterScene.h"
#include "text/pvLang.h"
#include "uikit/pvWindowManager.h"

namespace ovlet {

void EvoDialog::OnCreate() {
  Instance = this;
  rootWin->Hide();
}

void EvoDialog::OnEnable() {
  Listen(yesBtn->OnButtonClick, &EvoDialog::OnYesClick);
  Listen(noBtn->OnButtonClick, &EvoDialog::Hide);
  Listen(blackScreen->OnButtonClick, &EvoDialog::Hide);
}

void EvoDialog::Show(Callback onYes) {
  OnYes = std::move(onYes);
  myFruitCountLabel->SetText(Format("{0} {1}", pvLang::Get("REMAIN"), UserResourceDB::EvoFruitCount()));
  msgTxt->SetText(pvLang::Format("EVO_FRUIT_MSG", "\n", MonsterScene::Instance->CurrMon()->MonsterName()));
  pvWindowManager::OpenWindow(*rootWin);
}

void EvoDialog::Hide() { pvWindowManager::CloseWindow(*rootWin); }

void EvoDialog::OnYesClick() {
  // OnYes is emptied before it is called, and the window closes only after the callback has
  // returned.
  std::exchange(OnYes, nullptr)();
  Hide();
}

}  // namespace ovlet
