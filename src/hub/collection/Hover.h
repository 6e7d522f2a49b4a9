#pragma once

#include "engine/Object.h"

namespace ovlet {

/// Lets a monster's picture drift up by `step` a tick for a little over `ticks` ticks and sink back, over and
/// over, until the picture is hidden or gone.
Routine Hover(Ref<Object> picture, float step, int ticks);

}  // namespace ovlet
