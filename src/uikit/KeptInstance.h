#pragma once

#include <string_view>

#include "engine/Resources.h"

namespace ovlet {

/// What `slot` holds. The first call fills it from the template at `path`, with a clone that outlives screens.
template <class T>
T& KeptInstance(Ref<T>& slot, std::string_view path) {
  if (!slot) {
    slot = Resources::Instantiate<T>(path);
    slot->Owner().KeepAcrossScreens();
  }
  return *slot;
}

}  // namespace ovlet
