#pragma once

#include <vector>

#include "hub/items/ConfirmWindow.h"
#include "hub/items/ItemSlot.h"
#include "hub/items/KeeperPanel.h"
#include "scenes/common/Widgets.h"

/// What the item box, the shop and the smithy have in common: a card about the selected item, and a tabbed
/// grid below it.
namespace ovlet {

/// One for each item of a category.
constexpr std::size_t ITEM_TILE_COUNT = 6;
constexpr Vec2 ITEM_TILE_SIZE{1.4f, 1.4f};

// Tiles

/// A tile's ground, on an object named `name`.
Sprite& AddTileGround(Object& parent, std::string name, Vec3 at, Vec2 size);
/// A tile's tag in its category's colour, across its top edge.
Sprite& AddTileTag(Sprite& ground, std::string name);
TextMesh& AddTagLabel(Sprite& tag, std::string name);

struct ItemPicture {
  Sprite& itemImg;
  TextMesh& itemLevel;
};
/// An item on a tile, with its level in the corner.
ItemPicture AddItemPicture(Sprite& ground);

struct ItemSlotOptions {
  Vec3 at;
  /// Of `ITEM_TILE_SIZE`.
  float scale = 1;
  bool clickable = true;
  /// For an equip slot, the category it takes.
  int slotId = 0;
};
/// The slot is its own button.
ItemSlot& AddItemSlot(Object& parent, std::string name, const ItemSlotOptions& options);
/// The three equip slots, `pitch` apart, the middle one at `options.at`.
std::vector<Ref<ItemSlot>> AddEquipSlots(Object& parent, std::string_view name, float pitch, ItemSlotOptions options);

// The grid

struct ItemGrid {
  Sprite& containerImg;
  /// Parent of the tiles, centred in the container.
  Object& content;
  std::vector<Ref<pvButton>> tabs{};
  std::vector<Ref<Sprite>> tabImgs{};

  std::vector<Ref<ItemSlot>> AddBoughtTiles(std::string_view name) const;
  Object& AddEmptyNote(std::string name, std::string_view key) const;
};
ItemGrid AddItemGrid(Object& parent, std::string_view tabsName);

// The card. Whatever goes on it is placed from its centre.

/// Where the selected item's tile stands, and the height of the row of prices and buttons.
constexpr Vec3 CARD_TILE{-2.55f, 0.5f};
constexpr float CARD_FOOT = -0.87f;
constexpr float CARD_BUTTON_HEIGHT = 0.92f;

Object& AddItemCard(Object& parent);
TextMesh& AddCardName(Object& card, std::string name);
TextMesh& AddCardDescription(Object& card, std::string name);
/// Asks the player to pick from the grid.
Object& AddPickHint(Object& card, std::string name, std::string_view key, float y = 0);
/// A tick and a few words, where a button would be if there were anything left to do.
Object& AddDoneMark(Object& card, std::string name, std::string_view key, float x, float width);

/// Stands a place's keeper behind its counter.
void AddKeeperFigure(Object& parent, std::string_view sprite, std::string_view nameKey);
/// The same, and gives `panel` its three views on a card in front of the counter.
void AddKeeper(KeeperPanel& panel, std::string_view sprite, std::string_view nameKey, std::string_view hintKey);
/// The keeper's speech bubble, as part of one of those views. Its label is named `name`.
TextMesh& AddKeeperSpeech(Object& view, std::string name, std::string_view key = {});

// Windows

/// Gives `dialog` its window, with a no and a yes button.
WindowParts AddQuestion(ConfirmWindow& dialog, const WindowOptions& options);
/// An item's name, and its abilities in a well below it, centred in a window. A long text shrinks to its `lines`.
TextMesh& AddWindowItemName(Object& box, std::string name, float y);
TextMesh& AddWindowAbilities(Object& box, std::string name, float y, float height, int lines);

}  // namespace ovlet
