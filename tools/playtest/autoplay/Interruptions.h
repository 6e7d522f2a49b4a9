#pragma once

#include "playtest/autoplay/Hand.h"

/// What can come up on any screen. Each makes one move, or returns false when there is nothing of its kind.
namespace ovlet::autoplay {

/// Hears the doctor out, and does what the lesson leaves within reach.
bool FollowLesson(Hand& hand);

/// Acknowledges a message, and declines a question that the player has not asked for.
bool DismissWindow(Hand& hand);

}  // namespace ovlet::autoplay
