/*
 * Takes a compound from the button to the finished missile. The button opens the question, a yes
 * leads to the check of the balances, and only then is the recipe's cost deducted. The two effects
 * follow one after the other, and the nuclear missile is added at the end of the second.
 */
#include "hub/lab/MissileCompoundManager.h"

#include "data/UserResourceDB.h"
#include "hub/PaidDelivery.h"
#include "hub/lab/CompoundFx.h"
#include "hub/lab/MissileCompoundConfig.h"
#include "hub/lab/MissileCompoundViews.h"
#include "text/pvLang.h"
#include "uikit/TopGIB.h"
#include "uikit/pvDialog.h"

namespace ovlet {
namespace {

using Recipe = MissileCompoundConfig;

/// The text key that names the first thing the player is short of; null when there is enough of everything.
const char* FirstShortage() {
  // The order decides which message appears: with 9 missiles and no gems, the player is told about
  // the missiles.
  if (UserResourceDB::MissileCount() < Recipe::COST_MISSILE_COUNT) return "NOT_ENOUGH_MISSILE_MSG";
  if (UserResourceDB::GemCount() < Recipe::COST_GEM_COUNT) return "NOT_ENOUGH_GEM_MSG";
  if (UserResourceDB::StoneCount() < Recipe::COST_ENCHANTSTONE_COUNT) return "NOT_ENOUGH_ENCHANT_STONE_MSG";
  if (UserResourceDB::GoldCount() < Recipe::COST_GOLD_COUNT) return "NOT_ENOUGH_GOLD_MSG";
  return nullptr;
}

}  // namespace

void MissileCompoundManager::OnEnable() {
  Listen(compoundButton->OnClick, [] { MissileCompoundDialog::INSTANCE->Show(OnCompoundDialogResult); });
}

void MissileCompoundManager::OnCompoundDialogResult(bool result) {
  if (!result) return;
  // Checked after the answer, right before paying, so the balances are those of that moment.
  if (const char* shortage = FirstShortage()) return pvDialog::ShowOk(pvLang::Get("SORRY"), pvLang::Get(shortage));
  StartCompoundMissileProcess();
}

void MissileCompoundManager::StartCompoundMissileProcess() {
  // Paid before the effects start, so a compound begun while they play is checked against what is
  // left. From 15 missiles, 5 remain, too few for a second.
  UserResourceDB::AddMissileCount(-Recipe::COST_MISSILE_COUNT);
  UserResourceDB::AddGemCount(-Recipe::COST_GEM_COUNT);
  UserResourceDB::AddStoneCount(-Recipe::COST_ENCHANTSTONE_COUNT);
  UserResourceDB::AddGoldCount(-Recipe::COST_GOLD_COUNT);
  MissileCompoundTabView::INSTANCE->RefreshMyMissileCount();
  TopGIB::Instance->RefreshGemCount();
  TopGIB::Instance->RefreshStoneCount();
  TopGIB::Instance->RefreshGoldCount();

  const Callback deliver = PromiseDelivery([] { UserResourceDB::AddNucleusCount(1); });
  // The callback is copied into both lambdas, as it must outlive this method by the 2 and 1.3
  // seconds that the effects take.
  CompoundFx::INSTANCE->Play([deliver] {
    CompoundSuccessFx::INSTANCE->Play([deliver] {
      deliver();
      // The labels were last written at payment, so the new missile shows only after this.
      MissileCompoundTabView::INSTANCE->RefreshMyMissileCount();
    });
  });
}

}  // namespace ovlet
