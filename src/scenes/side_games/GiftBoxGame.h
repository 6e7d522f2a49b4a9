#pragma once

#include "engine/Object.h"

namespace ovlet {

/// The gift box's manager, with the hint about its hit points among the game's controls.
void AddGiftBoxGame(Object& screen, Object& gameUiRoot);

/// The boxes, the gifts and the game's three windows.
void RegisterGiftBoxTemplates();

}  // namespace ovlet
