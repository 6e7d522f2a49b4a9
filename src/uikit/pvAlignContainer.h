#pragma once

#include <vector>

#include "engine/Object.h"

namespace ovlet {

/// Lays objects out in a row. All are taken to be as wide as the renderer on the first.
class pvAlignContainer : public Component {
 public:
  enum class AlignModes { LeftToRight, CenterToSide };

  /// Where the row's first item stands, or its centre.
  Vec3 alignStart_LocalPos;
  float margin = 0;
  AlignModes alignMode = AlignModes::LeftToRight;
  std::vector<Ref<Object>> items;

  /// The item becomes a child of the container.
  void AddItem(Object& item, bool doRefresh);
  /// Hides the item and closes the gap.
  void RemoveItem(Object& item);
  /// Hides every item; they stay children of the container.
  void ClearItems();
  void Refresh();
};

}  // namespace ovlet
