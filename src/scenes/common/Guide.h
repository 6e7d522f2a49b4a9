#pragma once

#include "uikit/pvTutorialFinger.h"
#include "uikit/pvTutorialMentBox.h"

namespace ovlet {

/// The shopkeeper and the scientist speak the lessons that are in their own words. Only the doctor changes his face and
/// his pose.
enum class Speaker { Doctor, Shopkeeper, Scientist };

/// A speech box, on an object that exists. The bubble is 6.9 by 2.1; the speaker stands 0.5 taller.
pvTutorialMentBox& MakeMentBox(Object& object, Speaker speaker = Speaker::Doctor);

/// The lessons' pointing finger, on an object that exists.
pvTutorialFinger& MakeFinger(Object& object);

}  // namespace ovlet
