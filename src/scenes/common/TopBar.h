#pragma once

#include "engine/Object.h"

namespace ovlet {

/// Touch power, gems, stones and gold along the top edge, down to y 5.6.
void AddTopBar(Object& screen);

class pvButton;

/// The row below the top bar on the screens between egg runs, down to y 4.6: the button that leads back,
/// which it returns, and the place's name.
pvButton& AddHeader(Object& parent, std::string exitName, std::string_view titleKey);

}  // namespace ovlet
