#pragma once

#include "scenes/common/Effects.h"

namespace ovlet {

/// The eight eggs.
void RegisterEggTemplates();
void RegisterStageBackgrounds();

/// Light that streams out from behind an egg that is about to break or evolve.
Effect EggAura();

/// The zone that takes the egg's touches, the effects of a hit, and the egg's evolution.
void AddEggPlay(Object& screen);
/// The show after an egg's last hit.
void AddEggBreak(Object& screen);
void AddNewMonsterDialog(Object& screen);
void AddStageClearDialog(Object& screen);

}  // namespace ovlet
