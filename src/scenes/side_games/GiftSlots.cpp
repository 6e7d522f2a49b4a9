/*
 * Dresses a gift slot's object with a frame, a picture and a count label, filling the slot's
 * references for its own code to use later, and makes the centred row for such cards.
 */
#include "scenes/side_games/GiftSlots.h"

#include "scenes/common/Widgets.h"

namespace ovlet {

void DrawGiftSlot(GiftSlotView& slot) {
  constexpr Vec3 PICTURE_AT{0, 0.24f};
  Object& card = slot.Owner();
  card.Add<Sprite>("card").size = {1.1f, 1.6f};

  // Frame and picture share one centre, so the fitted gift stays in the middle.
  Sprite& frame = AddPicture(card, "imageSizer", {.sprite = "white", .at = PICTURE_AT, .fit = 0.96f});
  slot.imageSizer = frame.Owner().Add<pvImageSizer>();
  slot.imageSizer->hideMeshOnEnable = true;
  slot.giftImage = AddPicture(card, "giftImage", {.at = PICTURE_AT});
  slot.giveCount = AddLabel(card, "giveCount", {.at = {0, -0.42f}, .box = {0.94f, 0.34f}, .style = theme::Amount});
}

pvAlignContainer& AddGiftRow(Object& parent, std::string name, Vec3 at) {
  Sprite& well = AddPicture(parent, std::move(name), {.sprite = "well", .at = at, .size = Vec2{6.1f, 1.9f}});
  auto& row = well.Owner().Add<pvAlignContainer>();
  row.alignMode = pvAlignContainer::AlignModes::CenterToSide;
  row.margin = 0.08f;
  return row;
}

}  // namespace ovlet
