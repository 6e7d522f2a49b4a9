#pragma once

namespace ovlet {

/// The recipe for one nuclear missile.
struct MissileCompoundConfig {
  static constexpr int COST_MISSILE_COUNT = 10;
  static constexpr int COST_GEM_COUNT = 1;
  static constexpr int COST_ENCHANTSTONE_COUNT = 10;
  static constexpr int COST_GOLD_COUNT = 10000;

  /// Its power in percent of the egg's full hit points, which is also its multiple of a normal missile's.
  static constexpr int NUCLEUS_ABILITY = 10;
};

}  // namespace ovlet
