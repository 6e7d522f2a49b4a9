#pragma once

#include <map>

namespace ovlet {

struct StageConfig {
  /// The hit points of a fresh egg, by stage id.
  static inline const std::map<int, int> hit_count_{{1, 1000},  {2, 5000},  {3, 10000},  {4, 30000},
                                                    {5, 50000}, {6, 75000}, {7, 100000}, {8, 200000}};

  /// Stage ids run from 1 to this.
  static int StageCount() { return static_cast<int>(hit_count_.size()); }
};

}  // namespace ovlet
