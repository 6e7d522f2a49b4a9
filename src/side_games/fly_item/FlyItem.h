#pragma once

#include <array>

namespace ovlet {

/// Also the index of the type's row in a `FlyItemTable`.
enum class FlyItemType { none, missile, gold_game, gift };

/// A kind of flying item and its weight in the draw.
struct FlyItem {
  FlyItemType fly_item_type_;
  float chance_;
};

using FlyItemTable = std::array<FlyItem, 4>;

struct FlyItemConfig {
  /// Before any doll: gifts fly only for a player who has theirs equipped.
  static constexpr FlyItemTable items_{
      {{FlyItemType::none, 20}, {FlyItemType::missile, 40}, {FlyItemType::gold_game, 40}, {FlyItemType::gift, 0}}};
};

}  // namespace ovlet
