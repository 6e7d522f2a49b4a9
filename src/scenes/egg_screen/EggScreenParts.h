#pragma once

#include "engine/Object.h"

namespace ovlet {

/// The eight eggs.
void RegisterEggTemplates();
void RegisterStageBackgrounds();

/// The zone that takes the egg's touches, the effects of a hit, and the egg's evolution.
void AddEggPlay(Object& screen);
/// The show after an egg's last hit.
void AddEggBreak(Object& screen);
void AddNewMonsterDialog(Object& screen);
void AddStageClearDialog(Object& screen);

}  // namespace ovlet
