#pragma once

#include <string_view>

#include "headless/HeadlessGame.h"

namespace ovlet {

/// Plays a catching game for `seconds`: in every step the finger goes to the lowest object in view whose name
/// begins with `name`. It touches that only where no other collider, such as a bomb's or a button's, would take
/// the touch, and lifts whenever there is nothing to catch, and at the end.
void Chase(HeadlessGame& game, std::string_view name, double seconds, int finger = 0);

}  // namespace ovlet
