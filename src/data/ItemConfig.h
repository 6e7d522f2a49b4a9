#pragma once

namespace ovlet {

/// Item ids that code refers to.
struct ItemConfig {
  static constexpr int ID_DOLL_FLYING_MISSILE = 9;
  static constexpr int ID_GLOVE_EVO_POWER = 18;
};

}  // namespace ovlet
