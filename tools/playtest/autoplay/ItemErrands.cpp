/*
 * Runs the item box, the shop and the smithy. In each, IsDue and Work ask the same plan functions,
 * so Work can dereference what IsDue has just found, and nothing has to be remembered between
 * moves. Work then taps its way to the item and its button, and the deed is noted once the item or
 * slot shows the change.
 */
#include "playtest/autoplay/ItemErrands.h"

#include <algorithm>

#include "data/IntConf.h"
#include "data/ItemDB.h"
#include "data/ItemHelper.h"
#include "data/UserResourceDB.h"
#include "hub/lab/MissileCompoundConfig.h"
#include "playtest/autoplay/Plans.h"
#include "scenes/common/Widgets.h"

namespace ovlet::autoplay {
namespace {

/// The names of a screen's tabs and tiles, and what it lists under a tab.
struct Grid {
  std::string_view tabs;
  std::string_view tiles;
  std::vector<Item> (*list)(int categoryId);
};

std::vector<Item> OwnedItems(int categoryId) {
  std::vector<Item> items = ItemHelper::Get_BuyOrder_SortedItems(categoryId);
  std::erase_if(items, [](const Item& item) { return !item.IsPaid(); });
  return items;
}

constexpr Grid ITEM_BOX{"categoryBtns", "displayItemSlots", OwnedItems};
constexpr Grid SHOP{"categoryBtns", "shopItemSlots", ItemHelper::Get_ConfOrderNo_SortedItems};
constexpr Grid SMITHY{"itemTypeBtns", "itemSlots", OwnedItems};

// A tile is found by the item's position in the list, so the list has to be in the order the
// screen shows. Categories count from 1 but tabs and tiles from 0: the third item of category 2 is
// tab 1, tile 2.
bool Select(Hand& hand, const Grid& grid, const Item& item) {
  const std::vector<Item> items = grid.list(item.CategoryId());
  const auto index = static_cast<int>(std::ranges::find(items, item) - items.begin());
  return hand.TapSoon(Indexed(grid.tabs, item.CategoryId() - 1)) && hand.TapSoon(Indexed(grid.tiles, index));
}

// Takes the lowest slot whose favourite is not worn yet; a slot that is locked, or for which
// nothing is owned, is passed over.
std::optional<Item> ItemToEquip() {
  for (int slotId = 1; slotId <= IntConf::Value(IntConf::ID_MaxSlot); ++slotId) {
    if (const auto item = plans::Favourite(slotId); item && !item->IsEquipped()) return item;
  }
  return std::nullopt;
}

std::optional<Item> ItemToEnchant() {
  // Holds back the stones for one compound. The result is negative while there are fewer than
  // that.
  const int spareStones = UserResourceDB::StoneCount() - MissileCompoundConfig::COST_ENCHANTSTONE_COUNT;
  // The last slot's item is the dearest, and gains the most.
  for (int slotId = IntConf::Value(IntConf::ID_MaxSlot); slotId >= 1; --slotId) {
    const auto item = plans::Favourite(slotId);
    // An item that costs too much does not hold up the slots below it. Stones and gold are
    // measured against what can be spared, gems against all there are.
    if (item && !item->IsMaxEnchanted() && item->EnchantCostStone() <= spareStones &&
        item->EnchantCostGold() <= plans::SpareGold() && item->EnchantCostGem() <= UserResourceDB::GemCount())
      return item;
  }
  return std::nullopt;
}

}  // namespace

bool ItemBoxErrand::IsDue() const { return plans::SlotToUnlock() || ItemToEquip(); }

void ItemBoxErrand::Work() {
  // Unlocking goes before equipping. When no slot is due, IsDue can only have been true because of
  // an item to equip, so the other branch may dereference it.
  if (const auto slotId = plans::SlotToUnlock()) {
    if (hand_.TapSoon(Indexed("equipItemSlots", *slotId - 1)) && hand_.TapSoon("yesBtn"))
      NoteWhen(Deed::Slot, [&] { return ItemDB::Read_IsUnlockedSlot(*slotId); });
  } else if (const Item item = *ItemToEquip(); Select(hand_, ITEM_BOX, item) && hand_.TapSoon("equipBtn")) {
    NoteWhen(Deed::Equip, [&] { return item.IsEquipped(); });
  }
}

bool ShopErrand::IsDue() const {
  const auto wish = plans::Wish();
  // The wish's slot has to be open first, which is the item box's work. The price is held against
  // the whole purse and not the spare gold, since spare gold is what the wish leaves over.
  return wish && ItemDB::Read_IsUnlockedSlot(wish->CategoryId()) && wish->PriceGem() <= UserResourceDB::GemCount() &&
         wish->PriceGold() <= UserResourceDB::GoldCount();
}

void ShopErrand::Work() {
  // Kept from before the purchase: once it is paid for, Wish() moves on to the next item.
  const Item wish = *plans::Wish();
  if (Select(hand_, SHOP, wish) && hand_.TapSoon("buyBtn") && hand_.TapSoon("yesBtn"))
    NoteWhen(Deed::Purchase, [&] { return wish.IsPaid(); });
}

bool SmithyErrand::IsDue() const { return ItemToEnchant().has_value(); }

void SmithyErrand::Work() {
  const Item item = *ItemToEnchant();
  // Read before the taps, as only a rise above it shows that the enchantment went through.
  const int level = item.EnchantLevel();
  if (Select(hand_, SMITHY, item) && hand_.TapSoon("enchantBtn") && hand_.TapSoon("yesBtn"))
    NoteWhen(Deed::Enchant, [&] { return item.EnchantLevel() > level; });
}

}  // namespace ovlet::autoplay
