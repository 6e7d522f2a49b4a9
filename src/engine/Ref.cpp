/*
 * Gives each tracked object a slot in one shared table and resolves an `Id` by checking its
 * generation against the slot's. Slots are used again after their object dies, and the raised
 * generation tells the old holder from the new.
 */
#include "engine/Ref.h"

#include <stdexcept>
#include <vector>

namespace ovlet {
namespace {

struct Slot {
  Tracked* target = nullptr;
  std::uint32_t generation = 1;
};

std::vector<Slot> slots;
std::vector<std::uint32_t> freeSlots;
std::uint64_t madeCount = 0;

}  // namespace

Tracked::Tracked() {
  if (freeSlots.empty()) {
    id_.index = static_cast<std::uint32_t>(slots.size());
    slots.emplace_back();
  } else {
    id_.index = freeSlots.back();
    freeSlots.pop_back();
  }
  slots[id_.index].target = this;
  id_.generation = slots[id_.index].generation;
  ++madeCount;
}

Tracked::~Tracked() {
  // When the holder of slot 3, generation 1, dies, the slot moves to generation 2, so the `Id` {3,
  // 1} finds nothing even after a new object takes slot 3.
  slots[id_.index] = {nullptr, id_.generation + 1};
  freeSlots.push_back(id_.index);
}

Tracked* Tracked::Find(Id id) {
  const bool current = id.index < slots.size() && slots[id.index].generation == id.generation;
  return current ? slots[id.index].target : nullptr;
}

Tracked& Tracked::Require(Id id) {
  Tracked* target = Find(id);
  if (!target) throw std::logic_error(id.generation == 0 ? "a reference was never set" : "a reference is gone");
  return *target;
}

std::uint64_t Tracked::MadeCount() { return madeCount; }

}  // namespace ovlet
