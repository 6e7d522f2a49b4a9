#pragma once

#include "engine/Object.h"

namespace ovlet {

/// The missile strike. Its buttons and its gauge go under `gameUiRoot`, to be hidden with the other controls.
void AddMissiles(Object& screen, Object& gameUiRoot);

}  // namespace ovlet
