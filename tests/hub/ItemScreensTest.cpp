/*
 * Walks through the shop, the item box, the smithy and the item dialog, and checks that their
 * texts fit and that slots and keys behave. The long test has no expectations of its own: it puts
 * extreme values into the game, opens what a player could open, and relies on logged faults to
 * fail. The shorter ones start a screen with prepared preferences or compare single texts and
 * positions.
 */
#include <limits>

#include "data/UserResourceDB.h"
#include "hub/item_box/ItemBoxDisplay.h"
#include "hub/item_box/ItemBoxScene.h"
#include "hub/items/ItemInfoDialog.h"
#include "hub/items/ItemText.h"
#include "support/GameTest.h"
#include "text/Format.h"

namespace ovlet {
namespace {

constexpr int MOST = std::numeric_limits<int>::max();

class ItemScreensTest : public GameTest {
 protected:
  ItemScreensTest() {
    UseSave("lessons_done");
    UseSave("all_items");
  }

  /// Selects each of the eighteen items on the loaded screen, and then calls `look`.
  void SelectEach(std::string_view tabs, std::string_view tiles, const Callback& look = {}) {
    for (int tab = 0; tab < 3; ++tab) {
      // The tab has to be chosen first, since the same six tile names serve for each of the three
      // tabs.
      Tap(Format("{0}[{1}]", tabs, tab));
      for (int tile = 0; tile < 6; ++tile) {
        Tap(Format("{0}[{1}]", tiles, tile));
        // Without a callback this does nothing, so selecting the tile is then the whole check.
        look();
      }
    }
  }

  void OpenAndDecline(std::string_view button) {
    // Not every item offers the button, and one without it is passed over.
    if (!inspect::IsShown(button)) return;
    Tap(button);
    // Declining closes the dialog again, so the next tile can be reached and nothing is bought or
    // enchanted.
    Tap("noBtn");
  }
};

// A text that bursts its box is a fault, which fails the test.
TEST_F(ItemScreensTest, EveryItemsTextsFitInBothLanguagesAtAnyLevel) {
  // The largest amounts give the widest figures to fit.
  UserResourceDB::SetGemCount(MOST);
  UserResourceDB::SetStoneCount(MOST);
  UserResourceDB::SetGoldCount(MOST);
  const auto forEachItem = [](auto change) {
    // The items are passed as constant, yet the changes last: the setters can be called on a
    // constant item.
    for (int id = 1; id <= 18; ++id) change(*Item::GetItem(id));
  };

  for (const SystemLanguage language : {SystemLanguage::English, SystemLanguage::Korean}) {
    game.device.language = language;
    // Items must be unpaid for the shop to offer them, and owned before they are looked at in the
    // item box and the smithy.
    forEachItem([](const Item& item) { item.SetIsPaid(false); });
    Start("ShopScene");
    SelectEach("categoryBtns", "shopItemSlots", [this] { OpenAndDecline("buyBtn"); });

    forEachItem([](const Item& item) { item.SetIsPaid(true); });
    // The last value is the smallest integer, with the longest figure and a sign. It is written as
    // -MOST - 1 because negating it directly would overflow.
    for (const int level : {9, MOST, -MOST - 1}) {
      forEachItem([level](const Item& item) { item.SetEnchantLevel(level); });
      // The level is set before each of these screens starts, so their first display already has
      // to cope with it.
      Start("ItemBoxScene");
      SelectEach("categoryBtns", "displayItemSlots");
      Start("SmithyScene");
      SelectEach("itemTypeBtns", "itemSlots", [this] { OpenAndDecline("enchantBtn"); });
      Start("OvletScene");
      forEachItem([](const Item& item) { ItemInfoDialog::instance->Show(item); });
    }
  }
}

TEST_F(ItemScreensTest, ADescriptionChangesColourWithEachLine) {
  const Item doll = Item::GetItem(ItemConf::ID_FlyingMissile);
  EXPECT_EQ(ItemText::AbilityAndGain(doll.BaseAbilityDesc(), doll),
            "^c744fFlying missile chance\n^c46df10% up^cf24f\n(Every enchant, 0.5% added)");
}

TEST_F(ItemScreensTest, TheFifthTileBeginsTheSecondRow) {
  Start("ItemBoxScene");
  const auto& tiles = ItemBoxDisplay::Instance->displayItemSlots;
  // Tiles are 1.5 apart both ways. The fourth is at x = -2.26 + 3 * 1.5 = 2.24, and the fifth
  // returns to -2.26, one row lower at 0.74 - 1.5 = -0.76.
  EXPECT_THAT(tiles[3]->Owner().LocalPosition(), IsAt(2.24, 0.74));
  EXPECT_THAT(tiles[4]->Owner().LocalPosition(), IsAt(-2.26, -0.76));
}

TEST_F(ItemScreensTest, ALockedSlotOrAnUnknownItemShowsAsEmpty) {
  // The first slot holds a real item but is locked, and the second names an item outside the
  // eighteen. Neither may crash the screen or show anything.
  game.preferences.Set("item_slot_1_unlocked", 0);
  game.preferences.Set("item_slot_1_item_id", 9);
  game.preferences.Set("item_slot_2_item_id", 999);
  Start("ItemBoxScene");
  for (const auto& slot : ItemBoxDisplay::Instance->equipItemSlots) EXPECT_FALSE(slot->CurrItem());
}

TEST_F(ItemScreensTest, TheItemBoxsBackKeyCanBeSwitchedOff) {
  Start("ItemBoxScene");
  ItemBoxScene::GetInstance()->SetIs_HardwareKeyEnabled(false);
  // The press would otherwise leave the screen, so the name stays the same only if the switch is
  // obeyed.
  game.Press(Key::Back);
  EXPECT_EQ(Screens::LoadedName(), "ItemBoxScene");
}

}  // namespace
}  // namespace ovlet
