#pragma once

#include "engine/Object.h"

namespace ovlet {

/// The timed buff's manager, whose icon stands at `at` among a screen's controls.
void AddRewardBuff(Object& controls, Vec2 at);
/// The same for the map, with the button that offers the buff.
void AddRewardBuffChoice(Object& screen);

void RegisterRewardBuffTemplates();

}  // namespace ovlet
