/*
 * Builds the shop out of a keeper's panel, a grid of wares, a purchase question and a thank-you
 * window, and registers the builder. Each part has its own component, whose references are filled
 * in as the widgets are made; the scene component is given the exit button alone. One tile builder
 * serves both the keeper's card and the grid, which then adds a number tag and a button to its own
 * tiles.
 */
#include "hub/shop/ShopDialogs.h"
#include "hub/shop/ShopItemsDisplay.h"
#include "hub/shop/ShopNpcUI.h"
#include "hub/shop/ShopScene.h"
#include "scenes/Screens.h"
#include "scenes/common/Effects.h"
#include "scenes/common/TopBar.h"
#include "scenes/hub/ItemWidgets.h"

namespace ovlet {
namespace {

// Sets just the members that card and grid have in common; displayNoBack, displayNoTxt and slotBtn
// stay unset unless the caller fills them in.
ShopItemSlot& AddShopTile(Object& parent, std::string name, Vec3 at, Vec2 size) {
  Sprite& ground = AddTileGround(parent, std::move(name), at, size);
  Object& object = ground.Owner();
  auto& tile = object.Add<ShopItemSlot>();
  tile.containerImg = ground;
  tile.itemImg = AddPicture(object, "itemImg", {.at = {0, 0.02f}});
  // Measured from the lower right corner, to sit alike on tiles of different widths: on one 1.94
  // wide, x is 0.97 - 0.36 = 0.61.
  tile.soldOutImg = AddPicture(
      object, "soldOutImg",
      {.sprite = "icon_sold_out", .at = {size.x / 2 - 0.36f, 0.42f - size.y / 2}, .fit = 0.66f, .rotation = 12});
  return tile;
}

pvTypewriter& MakeTypewriter(TextMesh& label) {
  auto& typewriter = label.Owner().Add<pvTypewriter>();
  typewriter.msgTxt = label;
  return typewriter;
}

void AddShopKeeper(Object& screen) {
  auto& panel = AddInterface(screen, "ShopNpcUI", depth::CONTROLS).Add<ShopNpcUI>();
  // Has to come before the rest: greetMentRoot and itemInfoRoot are followed below, and nothing
  // else here sets them.
  AddKeeper(panel, "npc_shop", "SHOP_NPC_NAME", "NO_SEL_ITEM_MSG");
  panel.greetTypewriter = MakeTypewriter(AddKeeperSpeech(*panel.greetMentRoot, "greetTypewriter"));

  Object& view = *panel.itemInfoRoot;
  // Styled as the keeper's speech but a child of the item view, so it comes and goes with the
  // item's details and not with the greeting.
  panel.detailDesc = AddKeeperSpeech(view, "detailDesc");
  panel.shopItemSlot = AddShopTile(view, "shopItemSlot", CARD_TILE, ITEM_TILE_SIZE);
  panel.itemName = AddCardName(view, "itemName");
  panel.itemDescTypewriter = MakeTypewriter(AddCardDescription(view, "itemDescTypewriter"));
  panel.priceGem = AddAmount(view, "priceGem", {.icon = "icon_gem", .at = {-2.66f, CARD_FOOT}, .width = 1.16f});
  panel.priceGold = AddAmount(view, "priceGold", {.icon = "icon_gold", .at = {-1.08f, CARD_FOOT}, .width = 1.88f});

  // The two buttons share one place, and the paid mark has the same x and width, so only one of
  // the three can be shown at a time. With the prices to the left, the row runs from -3.24 to 1.64
  // + 1.62 = 3.26.
  constexpr Vec3 AT{1.64f, CARD_FOOT};
  constexpr Vec2 BUTTON{3.24f, CARD_BUTTON_HEIGHT};
  panel.buyBtn = AddButton(view, "buyBtn", {.at = AT, .size = BUTTON, .key = "BUY", .style = theme::Confirm});
  panel.unlockBtn = AddButton(view, "unlockBtn", {.at = AT, .size = BUTTON});
  panel.paidMsg = AddDoneMark(view, "paidMsg", "ALREADY_BUY", AT.x, BUTTON.x);
}

void AddWares(Object& screen) {
  auto& display = AddInterface(screen, "ShopItemsDisplay", depth::CONTROLS).Add<ShopItemsDisplay>();
  const ItemGrid grid = AddItemGrid(display.Owner(), "categoryBtns");
  display.containerImg = grid.containerImg;
  display.categoryBtns = grid.tabs;
  display.categoryBtnImgs = grid.tabImgs;

  constexpr Vec2 TILE{1.94f, ITEM_TILE_SIZE.y};
  constexpr std::size_t COLUMNS = 3;
  for (std::size_t i = 0; i < ITEM_TILE_COUNT; ++i) {
    // The column less one gives -1, 0 or 1, times 2.06, so tile 4 lands at x = 0 in the lower row.
    // Indices from 3 up share that row, and a seventh tile would cover the fourth.
    const Vec3 at{(static_cast<float>(i % COLUMNS) - 1) * (TILE.x + 0.12f), i < COLUMNS ? 0.74f : -0.76f};
    ShopItemSlot& tile = AddShopTile(grid.content, Indexed("shopItemSlots", i), at, TILE);
    tile.displayNoBack = AddTileTag(*tile.containerImg, "displayNoBack");
    tile.displayNoTxt = AddTagLabel(*tile.displayNoBack, "displayNoTxt");
    tile.slotBtn = MakeButton(tile.Owner(), TILE);
    display.shopItemSlots.emplace_back(tile);
  }
}

void AddBuyDialog(Object& screen) {
  auto& dialog = screen.AddChild("ShopBuyDialog").Add<ShopBuyDialog>();
  Object& box = AddQuestion(dialog, {.size = {6.2f, 6.4f}, .title = "BUY"}).box;
  AddPicture(box, "glow", {.sprite = "fx_glow", .at = {0, 1.5f}, .fit = 2.9f, .color = theme::GOLD});
  dialog.itemImg = AddPicture(box, "itemImg", {.at = {0, 1.5f}, .fit = 1.9f});
  dialog.msgTxt = AddLabel(box, "msgTxt", {.at = {0, -0.1f}, .box = {5.4f, 0.9f}, .size = 0.32f});
  dialog.priceGem = AddAmount(box, "priceGem", {.icon = "icon_gem", .at = {-1.2f, -1.08f}, .width = 1.4f});
  dialog.priceGold = AddAmount(box, "priceGold", {.icon = "icon_gold", .at = {0.85f, -1.08f}, .width = 2.1f});
}

void AddThanksDialog(Object& screen) {
  auto& dialog = screen.AddChild("ShopThanksDialog").Add<ShopThanksDialog>();
  // Lower z is nearer, so this opens in front of windows that stand at depth::WINDOW itself.
  const WindowParts window =
      AddWindow(dialog.Owner(), "root", {.size = {6.2f, 6.8f}, .title = "PAY_THANKS_TITLE", .z = depth::WINDOW - 0.2f});
  dialog.root = window.root;
  dialog.blackScreen = window.blackScreen;
  dialog.yesBtn = window.AddOkButton("yesBtn");
  dialog.noBtn = window.AddCloseButton("noBtn");
  dialog.itemImg = AddPrize(window.box, "itemImg", {0, 1.25f}, 2.2f, 3.3f);
  dialog.itemName = AddWindowItemName(window.box, "itemName", -0.6f);
  AddLabel(window.box, "text",
           {.at = {0, -1.32f}, .box = {5.3f, 0.8f}, .key = "SHOP_THANKS_MSG", .style = theme::Note, .size = 0.28f});
  AddEffect(window.box, "confetti", fx::Confetti(), {0, 1.5f}).playOnEnable = true;
}

void BuildShopScreen(Object& screen) {
  AddBackground(screen, "bg_shop");
  AddTopBar(screen);
  pvButton& exitBtn = AddHeader(screen, "exitBtn", "SHOP");
  AddShopKeeper(screen);
  AddWares(screen);
  AddBuyDialog(screen);
  AddThanksDialog(screen);
  screen.AddChild("ShopScene").Add<ShopScene>().exitBtn = exitBtn;
}

}  // namespace

// Hands over the builder under the screen's name; no screen is built at this point.
void RegisterShopScreen() { Screens::Register("ShopScene", BuildShopScreen); }

}  // namespace ovlet
