/*
 * Shared pieces of the item box, the shop and the smithy, from single tiles up to the tabbed grid,
 * the card, the keeper and the windows. The larger functions are built from the smaller: a slot is
 * a ground with a picture, a tag and a button, and the grid fills itself with slots. The functions
 * make objects under a given parent and return references to them, and the caller connects those
 * to its components. The categories count from 1 in slot ids and text keys, but from 0 in
 * CATEGORY_ICONS, whose length also sets the number of equip slots and tabs.
 */
#include "scenes/hub/ItemWidgets.h"

#include <array>

#include "hub/items/CategoryDisplay.h"
#include "scenes/common/Effects.h"
#include "text/Format.h"
#include "uikit/PopUp.h"

namespace ovlet {
namespace {

// The order is the categories' order: entry 0 belongs to slot id 1 and to the text ITEM_TYPE_1. A
// fourth entry would add an equip slot and a tab, and both rows would then be off centre.
constexpr std::array<const char*, 3> CATEGORY_ICONS{"icon_doll", "icon_glove", "icon_badge"};

// Height of the card's centre. AddKeeperSpeech subtracts it again to place a bubble by the height
// of the room.
constexpr float CARD_Y = -0.3f;
/// The backdrops of the shop and the smithy have their counter's top here.
constexpr float COUNTER_TOP = 1.1f;

/// These texts hold a saved level, which can be any number.
constexpr theme::TextStyle ITEM_NAME{0.36f, theme::INK, 0, 0.16f};
constexpr theme::TextStyle ABILITIES{0.27f, theme::INK, 0, 0.14f};

}  // namespace

Sprite& AddTileGround(Object& parent, std::string name, Vec3 at, Vec2 size) {
  // The size is always set here, and AddTileTag and AddItemPicture depend on that, as they read it
  // without checking.
  return AddPicture(parent, std::move(name), {.sprite = ItemSlot::GroundSprite(false), .at = at, .size = size});
}

Sprite& AddTileTag(Sprite& ground, std::string name) {
  constexpr Vec2 TAG{0.9f, 0.34f};
  // Half the tile, so its top right corner. On a tile of 1.4 the tag's centre comes to x 0.45 -
  // 0.7 - 0.03 = -0.28 and y 0.7 - 0.11 = 0.59, so the tag sticks out a little past the left and
  // top edges.
  const Vec2 corner = *ground.size / 2;
  return AddPicture(
      ground.Owner(), std::move(name),
      {.sprite = ItemSlot::TagSprite(0), .at = {TAG.x / 2 - corner.x - 0.03f, corner.y - 0.11f}, .size = TAG});
}

TextMesh& AddTagLabel(Sprite& tag, std::string name) {
  return AddLabel(tag.Owner(), std::move(name), {.box = {0.78f, 0.24f}, .style = theme::OnPlate, .size = 0.22f});
}

ItemPicture AddItemPicture(Sprite& ground) {
  Object& tile = ground.Owner();
  // Everything on the tile is a share of its width, so it fits any scale. At 1.4 the picture fits
  // into 1.06 and the level's box is 1.15 wide, 0.41 below the centre. The picture gets no sprite
  // here; the caller has to set one.
  const float width = ground.size->x;
  return {AddPicture(tile, "itemImg", {.fit = width * 0.76f}), AddLabel(tile, "itemLevel",
                                                                        {.at = {0, -width * 0.29f},
                                                                         .box = {width * 0.82f, width * 0.24f},
                                                                         .style = theme::Count,
                                                                         .size = width * 0.22f,
                                                                         .color = theme::GOLD,
                                                                         .align = Align::Right})};
}

ItemSlot& AddItemSlot(Object& parent, std::string name, const ItemSlotOptions& options) {
  const Vec2 size = ITEM_TILE_SIZE * options.scale;
  Sprite& ground = AddTileGround(parent, std::move(name), options.at, size);
  Object& tile = ground.Owner();
  auto& slot = tile.Add<ItemSlot>();
  slot.btnImg = ground;

  // Id 0 means an ordinary tile, and 1 to 3 mean an equip slot for that category. A larger id
  // makes the `at` below throw.
  const bool equips = options.slotId > 0;
  // An item's picture covers the plus.
  if (equips) AddPicture(tile, "plus", {.sprite = "slot_plus", .fit = size.x * 0.26f});
  slot.noItemImg = AddPicture(tile, "noItemImg",
                              {.sprite = equips ? CATEGORY_ICONS.at(options.slotId - 1) : "",
                               .fit = size.x * 0.72f,
                               .color = Color::White().WithAlpha(0.3f)});
  slot.lockImg = AddPicture(tile, "lockImg", {.sprite = "icon_lock", .at = {0, -0.04f}, .fit = size.x * 0.48f});
  const ItemPicture picture = AddItemPicture(ground);
  slot.itemImg = picture.itemImg;
  slot.itemLevel = picture.itemLevel;
  slot.itemTypeBack = AddTileTag(ground, "itemTypeBack");
  slot.itemType = AddTagLabel(*slot.itemTypeBack, "itemType");
  // The tag is 0.9 wide at any scale, so the corner offset does not suit a small tile. Here it is
  // centred on the top edge instead: at scale 0.6 the tile is 0.84 wide and the tag's centre is at
  // y 0.44.
  if (options.scale < 1) {
    // A small tile wears its tag higher, clear of the picture.
    slot.itemTypeBack->Owner().SetLocalPosition({0, size.y / 2 + 0.02f});
  }
  // Otherwise slotBtn stays unset, so code that uses it must know that the slot was made
  // clickable.
  if (options.clickable) slot.slotBtn = MakeButton(tile, size);
  return slot;
}

std::vector<Ref<ItemSlot>> AddEquipSlots(Object& parent, std::string_view name, float pitch, ItemSlotOptions options) {
  std::vector<Ref<ItemSlot>> slots;
  // The options are a copy, so they can be moved along from slot to slot. With a pitch of 2.1
  // around 0 the slots stand at -2.1, 0 and 2.1.
  options.at.x -= pitch;
  for (std::size_t i = 0; i < CATEGORY_ICONS.size(); ++i) {
    // Raised before use, so the ids are 1, 2 and 3. The caller must leave slotId at 0, since a
    // start at 1 would end at 4, for which there is no icon.
    ++options.slotId;
    slots.emplace_back(AddItemSlot(parent, Indexed(name, i), options));
    options.at.x += pitch;
  }
  return slots;
}

ItemGrid AddItemGrid(Object& parent, std::string_view tabsName) {
  constexpr Vec3 CENTER{0, -4.55f};
  constexpr Vec2 SIZE{6.9f, 3.6f};
  constexpr Vec2 TAB{2.06f, 0.92f};
  // Only the two references are given here; the lists start empty and are filled by the loop.
  ItemGrid grid{AddPicture(parent, "containerImg", {.sprite = "items_back_1", .at = CENTER, .size = SIZE}),
                parent.AddChild("grid", CENTER + Vec3{0, 0.02f})};

  // The tabs stand 2.1 apart, at -2.1, 0 and 2.1. Their centre is at -4.55 + 2.26 - 0.12 = -2.41,
  // so a foot at -2.87 reaches 0.12 below the container's top at -2.75.
  for (std::size_t i = 0; i < CATEGORY_ICONS.size(); ++i) {
    // A tab's foot overlaps the container's outline, so that the open one and the frame are all of a piece.
    const Vec3 at{(static_cast<float>(i) - 1) * (TAB.x + 0.04f), CENTER.y + (SIZE.y + TAB.y) / 2 - 0.12f};
    Sprite& face = AddPicture(parent, Indexed(tabsName, i), {.sprite = "items_category", .at = at, .size = TAB});
    Object& tab = face.Owner();
    AddPicture(tab, "icon", {.sprite = CATEGORY_ICONS[i], .at = {-0.55f, -0.02f}, .fit = 0.54f});
    const std::string key = Format("ITEM_TYPE_{0}", i + 1);
    AddLabel(tab, "buttonName", {.at = {0.3f, -0.02f}, .box = {1.1f, 0.4f}, .key = key, .style = theme::Label});
    pvButton& button = MakeButton(tab, TAB);
    // A tab that changed its size on a click would come apart from the frame it overlaps.
    button.changeScaleOnClick = false;
    // Both lists grow in the same pass, so one index finds a tab's button and its picture.
    grid.tabs.emplace_back(button);
    grid.tabImgs.emplace_back(face);
  }
  return grid;
}

// Const, yet it adds objects: `content` is a reference, and the struct itself does not change. A
// second call would add a second set.
std::vector<Ref<ItemSlot>> ItemGrid::AddBoughtTiles(std::string_view name) const {
  constexpr std::size_t SOCKET_COUNT = 8;
  // The sockets take their places from CategoryDisplay, without the depth, so they lie under tiles
  // put at the same index. There are eight sockets for six tiles, so at least two are always
  // empty.
  for (std::size_t i = 0; i < SOCKET_COUNT; ++i) {
    AddPicture(content, "socket",
               {.sprite = "well",
                .at = Vec3(CategoryDisplay::TilePosition(i).XY()),
                .size = ITEM_TILE_SIZE * 0.92f,
                .color = theme::INK.WithAlpha(0.07f)});
  }
  std::vector<Ref<ItemSlot>> tiles;
  // The tiles all start at the centre of the content, as the default options give no position.
  for (std::size_t i = 0; i < ITEM_TILE_COUNT; ++i) tiles.emplace_back(AddItemSlot(content, Indexed(name, i), {}));
  return tiles;
}

Object& ItemGrid::AddEmptyNote(std::string name, std::string_view key) const {
  Object& note = AddBubble(content, std::move(name), {.size = {5.3f, 1.5f}, .tail = Tail::None});
  AddPicture(note, "icon", {.sprite = "icon_shop", .at = {-1.9f, 0.03f}, .fit = 0.95f});
  AddLabel(note, "text", {.at = {0.45f, 0.03f}, .box = {3.2f, 1.05f}, .key = key, .align = Align::Left});
  return note;
}

Object& AddItemCard(Object& parent) {
  return AddPicture(parent, "card", {.sprite = "card", .at = {0, CARD_Y}, .size = Vec2{6.9f, 3.1f}}).Owner();
}

TextMesh& AddCardName(Object& card, std::string name) {
  // The texts begin at 0.8 - 2.45 = -1.65, just right of a full-size tile at CARD_TILE, which ends
  // at -1.85. The description's box ends at -0.31, above the buttons, whose top is at -0.41.
  return AddLabel(card, std::move(name),
                  {.at = {0.8f, 1.13f}, .box = {4.9f, 0.4f}, .style = ITEM_NAME, .align = Align::Left});
}

TextMesh& AddCardDescription(Object& card, std::string name) {
  return AddLabel(card, std::move(name),
                  {.at = {0.8f, 0.27f}, .box = {4.9f, 1.16f}, .style = ABILITIES, .align = Align::Left});
}

Object& AddPickHint(Object& card, std::string name, std::string_view key, float y) {
  Object& hint = card.AddChild(std::move(name), {0, y});
  float x = -1.15f;
  for (const char* icon : CATEGORY_ICONS) {
    // The tilt follows from x: about 8 degrees on the left, none in the middle and -8 on the
    // right, so the icons fan out.
    AddPicture(hint, "icon", {.sprite = icon, .at = {x, 0.48f}, .fit = 0.95f, .rotation = -7 * x});
    x += 1.15f;
  }
  AddLabel(hint, "text", {.at = {0, -0.42f}, .box = {6.2f, 0.4f}, .key = key, .size = 0.34f, .color = theme::SOFT_INK});
  return hint;
}

Object& AddDoneMark(Object& card, std::string name, std::string_view key, float x, float width) {
  Object& mark =
      AddPicture(card, std::move(name), {.sprite = "well", .at = {x, CARD_FOOT}, .size = Vec2{width, 0.76f}}).Owner();
  // The tick keeps its distance from the left end whatever the width. With a width of 2.5 it
  // stands at -0.8 and the words get 1.5, so the width has to be well above 1.
  AddPicture(mark, "icon", {.sprite = "icon_check", .at = {0.45f - width / 2, 0}, .fit = 0.54f});
  AddLabel(mark, "text", {.at = {0.25f, 0}, .box = {width - 1, 0.4f}, .key = key, .style = theme::Accent});
  return mark;
}

void AddKeeperFigure(Object& parent, std::string_view sprite, std::string_view nameKey) {
  constexpr float X = -1.95f;
  Object& behindCounter = parent.AddChild("keeper", {X, COUNTER_TOP});
  // Cuts off whatever falls below the counter's top, so the keeper can bob without showing in
  // front of the counter. The bounds are measured from this object, which stands at that height.
  behindCounter.clip = Bounds{{-2, 0}, {2, 4}};
  MakeBob(AddPicture(behindCounter, "picture", {.sprite = sprite, .at = {0, 1.45f}}).Owner(), 0.06f);
  AddNameTag(parent, {X, 1.42f, -0.01f}, nameKey);
}

void AddKeeper(KeeperPanel& panel, std::string_view sprite, std::string_view nameKey, std::string_view hintKey) {
  AddKeeperFigure(panel.Owner(), sprite, nameKey);
  Object& card = AddItemCard(panel.Owner());

  // Three views on the same card, of which the first two get the same hint below. itemInfoRoot is
  // left empty for the caller to fill.
  panel.greetMentRoot = card.AddChild("greetMentRoot");
  panel.noItemRoot = card.AddChild("noItemRoot");
  panel.itemInfoRoot = card.AddChild("itemInfoRoot");
  for (const auto& view : {panel.greetMentRoot, panel.noItemRoot}) {
    Object& hint = AddPickHint(*view, "hint", hintKey, 0.22f);
    MakeBob(AddPicture(hint, "arrow", {.sprite = "icon_arrow_down", .at = {0, -1.14f}, .fit = 0.56f}).Owner());
  }
}

TextMesh& AddKeeperSpeech(Object& view, std::string name, std::string_view key) {
  // The view is expected at the centre of the card, so 3.5 - (-0.3) = 3.8 above it is 3.5 in the
  // panel, wherever the card is moved.
  Object& bubble = AddBubble(view, "speech", {.at = {1.6f, 3.5f - CARD_Y}, .size = {3.7f, 1.75f}, .tail = Tail::Left});
  bubble.Add<PopUp>();
  return AddLabel(bubble, std::move(name), {.at = {0, 0.03f}, .box = {3.25f, 1.35f}, .key = key, .size = 0.29f});
}

WindowParts AddQuestion(ConfirmWindow& dialog, const WindowOptions& options) {
  // The window's root and dark screen go to the dialog, and the caller gets the parts back to fill
  // the box.
  const WindowParts window = AddWindow(dialog.Owner(), "root", options);
  dialog.root = window.root;
  dialog.blackScreen = window.blackScreen;
  dialog.noBtn = window.AddNoButton("noBtn");
  dialog.yesBtn = window.AddYesButton("yesBtn");
  return window;
}

TextMesh& AddWindowItemName(Object& box, std::string name, float y) {
  return AddLabel(box, std::move(name), {.at = {0, y}, .box = {5.3f, 0.46f}, .style = ITEM_NAME, .size = 0.4f});
}

TextMesh& AddWindowAbilities(Object& box, std::string name, float y, float height, int lines) {
  AddPicture(box, "well", {.sprite = "well", .at = {0, y}, .size = Vec2{5.4f, height}});
  // Each line gets 0.38 of height, so three lines make a box of 1.14. The well does not grow with
  // them: the caller must pass a `height` that holds them.
  return AddLabel(
      box, std::move(name),
      {.at = {0, y - 0.02f}, .box = {5.1f, 0.38f * static_cast<float>(lines)}, .style = ABILITIES, .size = 0.29f});
}

}  // namespace ovlet
