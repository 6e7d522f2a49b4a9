#pragma once

#include "uikit/pvTutorialFinger.h"
#include "uikit/pvTutorialMentBox.h"

namespace ovlet {

/// The doctor's speech box, on an object that exists. The bubble is 6.9 by 2.1; he stands 0.5 taller.
pvTutorialMentBox& MakeMentBox(Object& object);

/// The lessons' pointing finger, on an object that exists.
pvTutorialFinger& MakeFinger(Object& object);

}  // namespace ovlet
