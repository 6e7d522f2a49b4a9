#pragma once

#include "engine/Object.h"

namespace ovlet {

/// Shows entry `index` (a number or an enumerator) of some `Ref<Object>`s and hides the others. An index
/// without an entry hides them all.
template <class Objects, class Index>
void ShowOnly(const Objects& objects, Index index) {
  int i = 0;
  for (const Ref<Object>& object : objects) object->SetActive(i++ == static_cast<int>(index));
}

}  // namespace ovlet
