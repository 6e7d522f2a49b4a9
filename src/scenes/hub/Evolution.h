#pragma once

#include "engine/Object.h"

namespace ovlet {

/// The window that offers a monster the evolution fruit, and the show that follows.
void AddEvolution(Object& screen);

}  // namespace ovlet
