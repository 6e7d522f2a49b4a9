#pragma once

#include "engine/Object.h"

namespace ovlet {

enum class QuickMenuExit { None, ToMap };

/// The menu button under the right end of the top bar, and the window that it opens.
void AddQuickMenu(Object& screen, QuickMenuExit exit);

}  // namespace ovlet
