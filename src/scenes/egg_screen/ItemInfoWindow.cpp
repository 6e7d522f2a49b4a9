/*
 * Builds the item window and hands its root, shade, slot, texts and buttons to an ItemInfoDialog
 * component, which sits on the parent of the window it controls.
 */
#include "scenes/egg_screen/ItemInfoWindow.h"

#include "hub/items/ItemInfoDialog.h"
#include "scenes/common/Effects.h"
#include "scenes/hub/ItemWidgets.h"

namespace ovlet {

void AddItemInfoDialog(Object& screen) {
  auto& dialog = screen.AddChild("ItemInfoDialog").Add<ItemInfoDialog>();
  const WindowParts window =
      AddWindow(dialog.Owner(), "root", {.size = {6.3f, 7.1f}, .title = "ITEM_INFO", .z = depth::WINDOW - 0.8f});
  dialog.root = window.root;
  dialog.blackScreen = window.blackScreen;
  dialog.closeBtn = window.AddCloseButton("closeBtn");

  // Shared by the rays and the slot, so that the light stays centred behind the item. The slot is
  // just for show here, hence not clickable.
  constexpr Vec3 TILE{0, 1.8f};
  AddRays(window.box, "rays", TILE, 2.6f, theme::PANEL_RAYS);
  dialog.itemSlot = AddItemSlot(window.box, "itemSlot", {.at = TILE, .scale = 1.25f, .clickable = false});
  dialog.itemName = AddWindowItemName(window.box, "itemName", 0.42f);
  dialog.itemDesc = AddWindowAbilities(window.box, "itemDesc", -0.92f, 1.7f, 3);
  dialog.smithyBtn =
      AddButton(window.box, "smithyBtn",
                {.at = {0, -2.6f}, .size = {3.2f, 1}, .key = "SMITHY", .icon = "icon_smithy", .style = theme::Aside});
}

}  // namespace ovlet
