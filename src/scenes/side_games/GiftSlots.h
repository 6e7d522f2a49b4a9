#pragma once

#include <string>

#include "side_games/GiftSlotView.h"
#include "uikit/pvAlignContainer.h"

namespace ovlet {

/// Lays out the object of `slot`, a template's root, as a card 1.1 by 1.6.
void DrawGiftSlot(GiftSlotView& slot);

/// A well, 6.1 by 1.9, that centres up to five of those cards. It suits a window 6.8 wide.
pvAlignContainer& AddGiftRow(Object& parent, std::string name, Vec3 at);

}  // namespace ovlet
