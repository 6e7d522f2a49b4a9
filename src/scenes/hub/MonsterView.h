#pragma once

#include "engine/Object.h"

namespace ovlet {

/// The collection's view of one monster, with all that feeds, sells and evolves it.
void AddMonsterView(Object& screen);

}  // namespace ovlet
