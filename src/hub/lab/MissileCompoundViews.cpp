/*
 * Writes the lab's texts and asks the question before a compound. The panel and the dialog take
 * their costs from the same recipe constants, so what they show agrees with what is deducted. The
 * dialog keeps the caller's callback from its opening until a button is pressed, then hands it the
 * answer.
 */
#include "hub/lab/MissileCompoundViews.h"

#include "data/UserResourceDB.h"
#include "egg_screen/missiles/MissileController.h"
#include "hub/lab/MissileCompoundConfig.h"
#include "text/pvLang.h"

namespace ovlet {
namespace {

using Recipe = MissileCompoundConfig;

}  // namespace

void CompoundCostView::RefreshCosts() {
  missileCostLabel->SetText(Grouped(Recipe::COST_MISSILE_COUNT));
  gemCostLabel->SetText(Grouped(Recipe::COST_GEM_COUNT));
  enchantStoneCostLabel->SetText(Grouped(Recipe::COST_ENCHANTSTONE_COUNT));
  goldCostLabel->SetText(Grouped(Recipe::COST_GOLD_COUNT));
}

void MissileCompoundTabView::Refresh() {
  RefreshMyMissileCount();
  missileInfoLabel->SetText(pvLang::Format("LABOR_MISSILE_DESC", Recipe::COST_MISSILE_COUNT));
  missileInfoCountLabel->SetText(Format("x{0}", Recipe::COST_MISSILE_COUNT));
  nucleusInfoLabel->SetText(pvLang::Format("LABOR_NUCLEUS_DESC", Recipe::NUCLEUS_ABILITY));
  RefreshCosts();
}

// Separate from `Refresh` because only these two counts change during a compound, once at payment
// and once at delivery.
void MissileCompoundTabView::RefreshMyMissileCount() {
  myMissileCountLabel->SetText(Grouped(UserResourceDB::MissileCount()));
  myNucleusCountLabel->SetText(Grouped(UserResourceDB::NucleusCount()));
}

void MissileCompoundDialog::OnCreate() {
  INSTANCE = this;
  Hide();
}

void MissileCompoundDialog::OnEnable() {
  Listen(noButton->OnButtonClick, &MissileCompoundDialog::OnButtonClick);
  Listen(yesButton->OnButtonClick, &MissileCompoundDialog::OnButtonClick);
}

void MissileCompoundDialog::Show(Action<bool> callback) {
  // One callback is held at a time; showing the dialog again replaces it.
  onResult = std::move(callback);
  messageLabel->SetText(
      pvLang::Format("MISSILE_COMPOUND_DIALOG_MSG", Recipe::NUCLEUS_ABILITY, MissileController::MISSILE_COUNT_PER_RUN));
  RefreshCosts();
  visibleRoot->Show();
}

void MissileCompoundDialog::OnButtonClick(pvButton& button) {
  // Hidden before the callback runs, since a yes may open the shortage dialog.
  Hide();
  // Both buttons share this handler, so whichever is not the yes button counts as no.
  onResult(yesButton == button);
}

}  // namespace ovlet
