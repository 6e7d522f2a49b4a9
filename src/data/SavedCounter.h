#pragma once

#include <algorithm>
#include <string_view>

#include "data/Numbers.h"
#include "data/pvDB.h"

namespace ovlet {

/// An integer of the save that starts at 0. A write stores whatever it is given.
struct SavedCounter {
  std::string_view key;
  bool neverReadsNegative = false;

  int Read() const {
    const int stored = pvDB::ReadInt(key, 0);
    return neverReadsNegative ? std::max(stored, 0) : stored;
  }

  void Write(int count) const { pvDB::Write(key, count); }

  /// Stops at the 32-bit limits: a wrap would cost a rich player everything.
  void Add(int amount) const { Write(SaturatingAdd(Read(), amount)); }
};

}  // namespace ovlet
