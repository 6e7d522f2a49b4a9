#pragma once

#include "engine/Component.h"

namespace ovlet {

/// A component that does nothing, for a scene to carry while something is being tried out.
class MyTempScript : public Component {};

}  // namespace ovlet
