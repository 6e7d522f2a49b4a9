#pragma once

#include "engine/Routine.h"

namespace ovlet {

/// The beat of everything in the kit that moves in steps rather than by a tween.
constexpr Seconds ANIMATION_TICK{0.03f};

/// The pause before an animation begins, in which its caller can still set it up.
constexpr Seconds LEAD_IN{0.01f};

/// Steps add up with rounding errors, so a bound that is this close counts as reached.
constexpr float BOUND_SLACK = 1e-4f;

}  // namespace ovlet
