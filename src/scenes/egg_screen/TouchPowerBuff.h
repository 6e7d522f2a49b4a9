#pragma once

#include "engine/Object.h"

namespace ovlet {

/// The touch-power buff's manager and its two windows, with its icon among the game's controls.
void AddTouchPowerBuff(Object& screen, Object& gameUiRoot);

}  // namespace ovlet
