#pragma once

#include "data/SavedCounter.h"

namespace ovlet {

/// How many eggs the player has broken, over all stages. The first lessons are timed by it.
class OvletDB {
 public:
  static int EggBreakCount() { return EGG_BREAKS.Read(); }
  static void SetEggBreakCount(int count) { EGG_BREAKS.Write(count); }
  static void AddEggBreakCount(int amount) { EGG_BREAKS.Add(amount); }

 private:
  static constexpr SavedCounter EGG_BREAKS{.key = "egg_break_count"};
};

}  // namespace ovlet
