#pragma once

#include "hub/collection/MonSlot.h"

namespace ovlet {

/// A monster's tile, 1.9 by 2.0 before `scale`.
MonSlot& AddMonsterTile(Object& parent, std::string name, Vec3 at, float scale = 1);

/// A small pill for a count such as "x2". Its label is named `name`; its parent is the pill.
TextMesh& AddCountTag(Object& parent, std::string name, Vec3 at);

}  // namespace ovlet
