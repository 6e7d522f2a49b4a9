/*
 * Checks items against the save: lists sorted by table order, price or purchase, the one slot of
 * each category, enchant costs, abilities and their texts. The cost test writes levels straight to
 * the save and expects an Item made earlier to follow them, so an Item must not keep its own copy
 * of the level.
 */
#include <algorithm>
#include <climits>

#include "data/ItemDB.h"
#include "data/ItemHelper.h"
#include "data/pvDB.h"
#include "support/EngineTest.h"

namespace ovlet {
namespace {

using testing::ElementsAre;
using ItemTest = EngineTest;

std::vector<int> Ids(const std::vector<Item>& items) {
  std::vector<int> ids;
  for (const Item& item : items) ids.push_back(item.ItemId());
  return ids;
}

TEST_F(ItemTest, AnItemIdIsNotARowIndex) {
  // Both calls name the same item: a plain int is an item id, a rowIds value a table row.
  EXPECT_EQ(Item::GetItem(4), Item::GetItem(ItemConf::ID_BonusHit));
  EXPECT_TRUE(Item::GetItem(0)->Is(ItemConf::ID_NoItem));
  EXPECT_FALSE(Item::GetItem(7)->Is(ItemConf::ID_BonusGold));
  // The last id is 18, so 19 gives no item.
  EXPECT_FALSE(Item::GetItem(19));
}

TEST_F(ItemTest, ListsAreSortedStably) {
  EXPECT_THAT(Ids(ItemHelper::Get_ConfOrderNo_SortedItems(2)), ElementsAre(16, 4, 14, 17, 18, 6));
  EXPECT_THAT(Ids(ItemHelper::GetPriceSortedItems(2)), ElementsAre(16, 4, 14, 17, 18, 6));
  EXPECT_THAT(Ids(ItemHelper::GetPriceSortedItems(3)), ElementsAre(1, 2, 12, 11, 3, 13));

  // Items 10 and 15 receive orders 1 and 2, which puts them behind the four that got none.
  for (const int id : {10, 15}) Item::GetItem(id)->SetBuyOrder(ItemDB::Get_NextBuyOrder());
  EXPECT_THAT(Ids(ItemHelper::Get_BuyOrder_SortedItems(1)), ElementsAre(5, 7, 8, 9, 10, 15));
  EXPECT_EQ(pvDB::ReadInt("item_10_buy_order", 0), 1);
  // Item 1 is in another category, yet its 5 makes the next order 6: the numbering runs across
  // categories.
  ItemDB::Write_BuyOrder(1, 5);
  EXPECT_EQ(ItemDB::Get_NextBuyOrder(), 6);
}

TEST_F(ItemTest, EachCategoryHasOneSlotAndAnUnknownItemIsSkipped) {
  // 16 and 4 share category 2, so equipping 4 replaces 16.
  for (const int id : {1, 16, 4}) Item::GetItem(id)->SetIsEquipped(true);
  pvDB::Write("item_slot_1_item_id", 99);
  EXPECT_THAT(Ids(ItemHelper::GetEquippedItems()), ElementsAre(4, 1));
  EXPECT_EQ(log.errors.size(), 1u);

  // Taking off 16 empties the category's slot although 4 is the one in it, which leaves only 1.
  Item::GetItem(16)->SetIsEquipped(false);
  EXPECT_THAT(Ids(ItemHelper::GetEquippedItems()), ElementsAre(1));
}

TEST_F(ItemTest, EnchantsCostMoreAndNeverWrap) {
  const Item doll = Item::GetItem(ItemConf::ID_GoldGameGem);
  // Gold is 1000 x (level + 1), so level 9 costs 10000, and the price stops at INT_MAX.
  for (const auto& [level, gold] : {std::pair{0, 1000}, {9, 10000}, {10, 11000}, {INT_MAX, INT_MAX}}) {
    pvDB::Write("item_15_enchant_level", level);
    EXPECT_EQ(doll.EnchantCostGold(), gold);
    EXPECT_EQ(doll.EnchantCostStone(), 10);
    EXPECT_EQ(doll.EnchantCostGem(), 0);
    EXPECT_EQ(doll.IsMaxEnchanted(), level >= 10);
  }
}

TEST_F(ItemTest, TheEquippedAbilityStaysWithinWhatEnchantingReaches) {
  EXPECT_EQ(ItemHelper::EquippedAbility(ItemConf::ID_GoldGameGem), 0);
  Item::GetItem(ItemConf::ID_GoldGameGem).SetIsEquipped(true);
  // The ability is 2 + 0.5 x level, with the level held between 0 and 10: 2 + 2 = 4 at level 4,
  // and 2 + 5 = 7 at most.
  for (const auto& [level, ability] : {std::pair{4, 4.0f}, {INT_MAX, 7.0f}, {INT_MIN, 2.0f}}) {
    pvDB::Write("item_15_enchant_level", level);
    EXPECT_EQ(ItemHelper::EquippedAbility(ItemConf::ID_GoldGameGem), ability);
  }
}

TEST_F(ItemTest, DescriptionsShowTheNumbersOfTheItem) {
  struct Case {
    int id, level;
    std::string (Item::*describe)() const;
    const char* text;
  };
  // Item 4 gains 0.1 and 0.5 a level, so level 3 reads 0.3 and 1.5, and the next one 0.4 and 2.
  // Item 5 at level 10 still describes level 11, as 11 x 0.1 = 1.1.
  const Case cases[] = {
      {4, 3, &Item::BaseAbilityDesc, "Bonus hit_Hit 1% of egg's HP / trigger 1%"},
      {4, 3, &Item::CurrAbilityDesc, "Bonus hit_Hit 1 + 0.3% of egg's HP / trigger 1 + 1.5%"},
      {4, 3, &Item::NextAbilityDesc, "Bonus hit_Hit 1 + 0.4% of egg's HP / trigger 1 + 2%"},
      {4, 9, &Item::CurrShortAbilityDesc, "Hit 1 + 0.9% / trigger 1 + 4.5%"},
      {4, 0, &Item::EnchantDesc, "Every enchant, hit +0.1%, trigger +0.5%"},
      {16, 2, &Item::CurrAbilityDesc, "Bonus gold_Stage No x 6G / trigger 1 + 1%"},
      {16, 2, &Item::CurrShortAbilityDesc, "Trigger 1 + 1%"},
      {17, 0, &Item::BaseAbilityDesc, "Bonus silver_Stage No x 3G / trigger 1%"},
      {15, 0, &Item::BaseAbilityDesc, "Gold game's gem chance 2%_up"},
      {15, 0, &Item::EnchantDesc, "Every enchant, 0.5% added"},
      {5, 10, &Item::NextAbilityDesc, "Gold game time_0.5 + 1.1 sec longer"},
      {18, 5, &Item::DetailDesc, "Touch power will be increased 50% by your evolved monster power."},
  };
  for (const auto& [id, level, describe, text] : cases) {
    const Item item = *Item::GetItem(id);
    item.SetEnchantLevel(level);
    EXPECT_EQ((item.*describe)(), text);
  }
}

TEST_F(ItemTest, EveryItemIsFullyDescribedInBothLanguages) {
  for (const auto language : {SystemLanguage::Korean, SystemLanguage::English}) {
    game.device.language = language;
    for (int id = 1; id <= 18; ++id) {
      const Item item = Item::GetItem(id).value();
      for (const std::string& text : {item.BaseAbilityDesc(), item.CurrAbilityDesc()})
        EXPECT_EQ(std::ranges::count(text, '_'), 1) << text;
      for (const std::string& text :
           {item.ItemName(), item.CurrShortAbilityDesc(), item.EnchantDesc(), item.DetailDesc()}) {
        // A brace left in the text would be a placeholder that was not filled.
        EXPECT_EQ(text.find_first_of("{_"), text.npos) << text;
      }
    }
  }
}

}  // namespace
}  // namespace ovlet
