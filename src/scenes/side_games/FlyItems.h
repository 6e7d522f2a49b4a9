#pragma once

#include "engine/Object.h"

namespace ovlet {

/// The item that crosses the egg screen, and the flying gift's offer window and result box.
void AddFlyItems(Object& screen);

}  // namespace ovlet
