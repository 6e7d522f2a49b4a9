#pragma once

#include <optional>

#include "data/Item.h"

/// What the player is after, read from the save and the tables.
namespace ovlet::autoplay::plans {

/// The next item on the shopping list; none when all are owned.
std::optional<Item> Wish();
/// The slot that the wish needs or the first one, while that is locked and the gems are there.
std::optional<int> SlotToUnlock();
/// The best item owned for an unlocked slot; none without one.
std::optional<Item> Favourite(int slotId);

/// The gold that neither a nuclear missile nor a wish whose gems are there will need.
int SpareGold();

}  // namespace ovlet::autoplay::plans
