/*
 * Takes a click through the level check, the dialog and the payment to the animation, and hands
 * over the evolved form when that ends. The promised delivery is kept in a member between payment
 * and the end of the show.
 */
#include "hub/collection/EvoController.h"

#include "data/MonConfig.h"
#include "data/UserResourceDB.h"
#include "hub/PaidDelivery.h"
#include "hub/collection/EvoAnimationPlayer.h"
#include "hub/collection/EvoDialog.h"
#include "text/pvLang.h"
#include "uikit/pvDialog.h"

namespace ovlet {

void EvoController::RefreshEvoButton() {
  // GetEvoMonster is asked only of a normal form; the first test shields the second.
  evoBtn->Owner().SetActive(!CurrMon()->IsEvoMonster() && !CurrMon()->GetEvoMonster()->IsCaptured());
  evoCntTxt->SetText(Format("x{0}", UserResourceDB::EvoFruitCount()));
}

void EvoController::OnEvoClick() {
  if (!CurrMon()->IsMaxLevel()) {
    return pvDialog::ShowOk(pvLang::Get("EVO_FRUIT"), pvLang::Format("REQUIRE_MAX_LEVEL_MSG", MonConfig::MAX_LEVEL));
  }
  EvoDialog::Instance->Show([this] { OnEvoDialogResultOk(); });
}

void EvoController::OnEvoDialogResultOk() {
  if (UserResourceDB::EvoFruitCount() <= 0) {
    return pvDialog::ShowOk(pvLang::Get("SORRY"), pvLang::Get("NOT_ENOUGH_EVO_FRUIT_MSG"));
  }
  UserResourceDB::AddEvoFruitCount(-1);
  deliverEvolvedForm_ = PromiseDelivery([evolved = CurrMon()->GetEvoMonster()] { evolved->SetCaptureCount(1); });
  RefreshEvoButton();
  EvoAnimationPlayer::Instance->Play(true, [this] { OnEvoAnimComplete(); });
}

void EvoController::OnEvoAnimComplete() {
  // The form must be caught before Show draws the view, or its tile would still be a silhouette.
  deliverEvolvedForm_();
  MonsterScene::Instance->Show(CurrMon()->GetEvoMonster());
}

}  // namespace ovlet
