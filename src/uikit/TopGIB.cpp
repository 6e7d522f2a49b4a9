/*
 * Copies the stored counters and the computed touch power into the labels, each refresh rewriting
 * its own label in full.
 */
#include "uikit/TopGIB.h"

#include "data/OvletHelper.h"
#include "data/UserResourceDB.h"
#include "text/Format.h"

namespace ovlet {

void TopGIB::Refresh() {
  RefreshTouchPowerInfo(OvletHelper::CalcTouchPower(), 0);
  RefreshGemCount();
  RefreshStoneCount();
  RefreshGoldCount();
}

void TopGIB::RefreshTouchPowerInfo(int power, int buffPower) {
  // Power 120 with a buff of 30 reads "120 +30"; without a buff it is just "120".
  touchPowerTxt->SetText(buffPower == 0 ? ToText(power) : Format("{0} +{1}", power, buffPower));
}

void TopGIB::RefreshGemCount() { gemTxt->SetText(ToText(UserResourceDB::GemCount())); }

void TopGIB::RefreshStoneCount() { stoneTxt->SetText(ToText(UserResourceDB::StoneCount())); }

void TopGIB::RefreshGoldCount() { goldTxt->SetText(Grouped(UserResourceDB::GoldCount())); }

}  // namespace ovlet
