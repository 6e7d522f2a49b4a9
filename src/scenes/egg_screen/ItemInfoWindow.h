#pragma once

#include "engine/Object.h"

namespace ovlet {

/// The window that tells about an equipped item.
void AddItemInfoDialog(Object& screen);

}  // namespace ovlet
