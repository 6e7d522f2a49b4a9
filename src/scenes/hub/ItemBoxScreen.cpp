/*
 * Builds the item box screen: equip slots on a shelf, a card about the selected item, a tabbed
 * grid of items, an effect for a successful equip and a dialog for unlocking a slot. Most pieces
 * come from ItemWidgets, and this code places them and stores them in the fields of ItemBoxDisplay
 * and ItemSlotUnlockDialog. The order matters at the end, since the lesson looks up the finished
 * display and points at its first equip slot.
 */
#include "engine/Camera.h"
#include "hub/item_box/ItemBoxDisplay.h"
#include "hub/item_box/ItemBoxScene.h"
#include "hub/item_box/ItemSlotUnlockDialog.h"
#include "scenes/Screens.h"
#include "scenes/common/Effects.h"
#include "scenes/common/TopBar.h"
#include "scenes/hub/ItemWidgets.h"
#include "scenes/tutorials/Lessons.h"

namespace ovlet {
namespace {

/// A button along the card's foot, whose socket keeps its place while it is hidden.
pvButton& AddSocketedButton(Object& view, std::string name, float x, std::string_view key, theme::ButtonStyle style) {
  constexpr Vec2 SIZE{1.98f, CARD_BUTTON_HEIGHT};
  // The socket goes on the view's parent, so that hiding the button or the whole view leaves it in
  // place. The view must therefore have a parent and sit at its centre, or the same x would mean
  // two different places. At 94 percent of the button's size the socket disappears behind it.
  Object& socket =
      AddPicture(*view.Parent(), "socket", {.sprite = "well", .at = {x, CARD_FOOT}, .size = SIZE * 0.94f}).Owner();
  AddLabel(socket, "text",
           {.box = {1.58f, 0.4f}, .key = key, .size = 0.33f, .color = theme::SOFT_INK.WithAlpha(0.45f)});
  // Slightly nearer than the socket, so the button covers the faint text with the same key.
  return AddButton(view, std::move(name), {.at = {x, CARD_FOOT, -0.01f}, .size = SIZE, .key = key, .style = style});
}

void AddSelectedItem(ItemBoxDisplay& display) {
  Object& card = AddItemCard(display.Owner());
  // The hint and the view below are siblings on one card, so either can be shown without the
  // other.
  display.noSelectionRoot = AddPickHint(card, "noSelectionRoot", "NO_SEL_ITEM_MSG", 0.38f);

  Object& view = card.AddChild("selectedItemViewRoot");
  display.selectedItemViewRoot = view;
  // Shows the item only: without `clickable` the slot's slotBtn is left unset.
  display.selItemSlot = AddItemSlot(view, "selItemSlot", {.at = CARD_TILE, .clickable = false});
  display.selItemName = AddCardName(view, "selItemName");
  display.selItemDesc = AddCardDescription(view, "selItemDesc");

  // On the card and not on the view, so it does not vanish with the view when nothing is selected.
  // It reaches from -3.24 to -0.9, and the two sockets follow from -0.8 to 1.18 and from 1.27 to
  // 3.25, so a wider button would overlap its neighbour.
  display.smithyBtn = AddButton(card, "smithyBtn",
                                {.at = {-2.07f, CARD_FOOT},
                                 .size = {2.34f, CARD_BUTTON_HEIGHT},
                                 .key = "SMITHY",
                                 .icon = "icon_smithy",
                                 .style = theme::Aside});
  // Each in a place of its own, so that a double tap does not undo itself.
  display.cancelEquipBtn = AddSocketedButton(view, "cancelEquipBtn", 0.19f, "CANCEL_EQUIP", theme::Cancel);
  display.equipBtn = AddSocketedButton(view, "equipBtn", 2.26f, "EQUIP", theme::Confirm);
}

void AddEquipEffect(ItemBoxDisplay& display) {
  Object& root = display.Owner().AddChild("equipFxRoot", {0, 0.9f, -1.2f});
  display.equipFxRoot = root;
  // Twice the camera's size, so that the shade still covers the whole screen although its root is
  // 0.9 above the centre.
  AddPicture(root, "shade", {.sprite = "white", .size = Camera::SIZE * 2, .color = theme::NIGHT});
  display.equipFx_itemImg = AddPrize(root, "equipFx_itemImg", {}, 2.8f, 6.4f);
  AddSign(root, "text", {0, -2.1f}, 5, "EQUIP_SUCCESS_MSG");
}

void AddDisplay(Object& screen) {
  auto& display = AddInterface(screen, "ItemBoxDisplay", depth::CONTROLS).Add<ItemBoxDisplay>();
  // The slots stand on the attic's shelf, whose edge carries their label.
  display.equipItemSlots = AddEquipSlots(display.Owner(), "equipItemSlots", 2.1f, {.at = {0, 3.05f}, .scale = 1.3f});
  Object& label = AddPicture(display.Owner(), "shelfLabel",
                             {.sprite = "pill", .at = {0, 1.82f}, .size = Vec2{2.2f, 0.5f}, .color = theme::AMBER})
                      .Owner();
  AddLabel(label, "text", {.box = {1.9f, 0.32f}, .key = "EQUIPMENT", .size = 0.28f});

  AddSelectedItem(display);

  // The grid is only a bundle of references for handing over. The objects belong to the display's
  // tree and stay when this local goes.
  const ItemGrid grid = AddItemGrid(display.Owner(), "categoryBtns");
  display.containerImg = grid.containerImg;
  display.categoryBtns = grid.tabs;
  display.categoryBtnImgs = grid.tabImgs;
  // Adds the sockets and the tiles to the grid's content; the note for an empty category goes on
  // the same parent.
  display.displayItemSlots = grid.AddBoughtTiles("displayItemSlots");
  display.noItemMsg = grid.AddEmptyNote("noItemMsg", "NO_EQUIP_MSG");

  AddEquipEffect(display);
}

void AddUnlockDialog(Object& screen) {
  auto& dialog = screen.AddChild("ItemSlotUnlockDialog").Add<ItemSlotUnlockDialog>();
  // High enough to stay clear of the lesson's speech box.
  Object& box = AddQuestion(dialog, {.size = {6.2f, 6.4f}, .title = "SLOT_UNLOCK", .at = {0, 0.5f}}).box;
  AddRays(box, "rays", {0, 1.5f}, 2.5f, theme::PANEL_RAYS);
  // A tile made from the same pieces as a slot but without an ItemSlot, 1.54 wide. AddTileGround
  // gives it the size that AddTileTag reads to find the corner.
  Sprite& tile = AddTileGround(box, "tile", {0, 1.5f}, ITEM_TILE_SIZE * 1.1f);
  AddPicture(tile.Owner(), "lock", {.sprite = "icon_lock", .fit = 0.95f});
  dialog.itemTypeRibbonTxt = AddTagLabel(AddTileTag(tile, "ribbon"), "itemTypeRibbonTxt");
  dialog.msgTxt = AddLabel(box, "msgTxt", {.at = {0, 0.02f}, .box = {3.9f, 0.9f}, .size = 0.34f});

  Object& price = AddPicture(box, "price", {.sprite = "well", .at = {0, -1}, .size = Vec2{4, 0.8f}}).Owner();
  AddPicture(price, "icon", {.sprite = "icon_gem", .at = {-1.5f, 0}, .fit = 0.62f});
  dialog.priceGem = AddLabel(price, "priceGem", {.at = {0.3f, 0}, .box = {2.9f, 0.4f}, .style = theme::Accent});
}

void BuildItemBoxScreen(Object& screen) {
  AddBackground(screen, "bg_itembox");
  AddEffect(screen, "motes", fx::Twinkle({6, 2.5f}), {0, 3.6f}).playOnEnable = true;
  AddTopBar(screen);
  // Kept for the last line, where ItemBoxScene is created and takes it.
  pvButton& exitBtn = AddHeader(screen, "exitBtn", "ITEM_BOX");
  AddDisplay(screen);
  AddUnlockDialog(screen);
  // Needs AddDisplay to have run: the search must find the display, and its list must hold a slot.
  // The equip slots keep the default `clickable`, so the first one has a slotBtn to point at.
  AddItemBoxLesson(screen, *screen.FindInTree<ItemBoxDisplay>()->equipItemSlots.front()->slotBtn);
  screen.AddChild("ItemBoxScene").Add<ItemBoxScene>().exitBtn = exitBtn;
}

}  // namespace

void RegisterItemBoxScreen() { Screens::Register("ItemBoxScene", BuildItemBoxScreen); }

}  // namespace ovlet
