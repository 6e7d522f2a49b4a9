#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

namespace ovlet {

/// Keeps what frames draw with. What the last frame did not use stays only as far as it fits a small
/// budget, the most recently used first, so that a blinking picture is not loaded again each time.
/// A `Value` has a `bitmap`.
template <class Key, class Value>
class FrameCache {
 public:
  explicit FrameCache(std::size_t idleBudgetBytes) : idleBudget_(idleBudgetBytes) {}

  template <class Make>
  const Value& Get(const Key& key, Make make) {
    auto found = entries_.find(key);
    if (found == entries_.end()) found = entries_.emplace(key, Entry{make(), 0}).first;
    found->second.usedInFrame = frame_;
    return found->second.value;
  }

  void EndFrame() {
    std::size_t idleBytes = 0;
    idle_.clear();
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
      if (entry->second.usedInFrame == frame_) continue;
      idle_.push_back(entry);
      idleBytes += entry->second.Bytes();
    }
    ++frame_;
    if (idleBytes <= idleBudget_) return;

    std::ranges::sort(idle_, {}, [](const auto& entry) { return entry->second.usedInFrame; });
    for (auto oldest = idle_.begin(); idleBytes > idleBudget_; ++oldest) {
      idleBytes -= (*oldest)->second.Bytes();
      entries_.erase(*oldest);
    }
  }

 private:
  struct Entry {
    Value value;
    std::uint64_t usedInFrame;

    std::size_t Bytes() const { return value.bitmap.pixels.size() * sizeof(std::uint32_t); }
  };

  std::size_t idleBudget_;
  std::uint64_t frame_ = 0;
  std::map<Key, Entry> entries_;
  std::vector<typename std::map<Key, Entry>::iterator> idle_;
};

}  // namespace ovlet
