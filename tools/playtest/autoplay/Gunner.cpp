#include "playtest/autoplay/Gunner.h"

#include "data/UserResourceDB.h"
#include "headless/Inspector.h"
#include "hub/lab/MissileCompoundConfig.h"

namespace ovlet::autoplay {

bool Gunner::Fire() {
  if (UserResourceDB::NucleusCount() > 0) return Fire("nucleusBtn", UserResourceDB::NucleusCount, Deed::NuclearMissile);

  // After a first try, missiles are saved up for the lab until it has been seen.
  const bool isSaving = diary_.CountOf(Deed::Missile) > 0 && diary_.CountOf(Deed::Compound) == 0;
  const int kept = isSaving ? MissileCompoundConfig::COST_MISSILE_COUNT : 0;
  return UserResourceDB::MissileCount() > kept && Fire("missileBtn", UserResourceDB::MissileCount, Deed::Missile);
}

bool Gunner::Fire(std::string_view button, int (*stock)(), Deed deed) {
  constexpr double TO_THE_GAUGES_TOP = 0.3;
  const auto at = inspect::ReachablePoint(button);
  if (!at) return false;
  const int before = stock();
  hand_.Hold(*at, TO_THE_GAUGES_TOP);
  if (stock() < before) {
    diary_.Note(deed);
  } else {
    // It was the small button, which now changes places with the large one.
    hand_.Wait(0.5);
  }
  return true;
}

}  // namespace ovlet::autoplay
