/*
 * Decides when a nuclear missile may be compounded, and taps through the making of one in each
 * move.
 */
#include "playtest/autoplay/LabErrand.h"

#include "data/UserResourceDB.h"
#include "hub/lab/MissileCompoundConfig.h"
#include "playtest/autoplay/Plans.h"

namespace ovlet::autoplay {

bool LabErrand::IsDue() const {
  using Recipe = MissileCompoundConfig;
  // The first compound may go ahead while a wish is open; later ones wait until the whole shopping
  // list is owned. Noting the first also ends the gunner's saving of missiles.
  if (diary_.CountOf(Deed::Compound) > 0 && plans::Wish()) return false;
  return UserResourceDB::MissileCount() >= Recipe::COST_MISSILE_COUNT &&
         UserResourceDB::GemCount() >= Recipe::COST_GEM_COUNT &&
         UserResourceDB::StoneCount() >= Recipe::COST_ENCHANTSTONE_COUNT &&
         UserResourceDB::GoldCount() >= Recipe::COST_GOLD_COUNT;
}

void LabErrand::Work() {
  // Success is told by the stock growing beyond this.
  const int owned = UserResourceDB::NucleusCount();
  if (hand_.TapSoon("compoundButton") && hand_.TapSoon("yesButton"))
    NoteWhen(Deed::Compound, [&] { return UserResourceDB::NucleusCount() > owned; });
}

}  // namespace ovlet::autoplay
