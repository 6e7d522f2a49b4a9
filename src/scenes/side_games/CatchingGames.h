#pragma once

#include "engine/Object.h"

namespace ovlet {

// The two games in which things fall and are caught. Each covers the egg screen with a backdrop of its own,
// and leaves the top bar in view.
void AddGoldGame(Object& screen);
void AddBombGoldGame(Object& screen);

void RegisterBombGoldGameTemplates();

}  // namespace ovlet
