#pragma once

#include "engine/Event.h"

namespace ovlet {

/// For whatever is paid for first and handed over after an effect. Call the returned callback when the
/// effect is over, and `store` runs then; if the screen is left or the game closed before that, it runs at
/// that moment instead. It runs exactly once, and should touch nothing but the save and the records.
Callback PromiseDelivery(Callback store);

}  // namespace ovlet
