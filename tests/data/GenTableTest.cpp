/*
 * Checks that the data tables parse, refer to each other correctly and can be searched by id, name
 * or index. Rows are also built from raw cells to pin down which number formats are accepted.
 * Expected errors are taken out of the log as they are checked, so that the next check starts with
 * an empty one.
 */
#include "data/FloatConf.h"
#include "data/IntConf.h"
#include "data/ItemCategoryConf.h"
#include "data/ItemConf.h"
#include "data/OvletRewardConf.h"
#include "support/EngineTest.h"

namespace ovlet {
namespace {

using testing::ElementsAre;
using GenTableTest = EngineTest;

TEST_F(GenTableTest, TheTablesParseOnAnyDeviceAndAgreeWithEachOther) {
  // With the device's comma and point swapped, 0.1 must still parse as a tenth.
  game.device.marks = {.decimal = ",", .group = "."};
  EXPECT_EQ(FloatConf::Value(FloatConf::ID_BonusHitEnchant_Inc), 0.1f);
  EXPECT_EQ(IntConf::Value(IntConf::ID_SlotUnlockGem_3), 10);
  EXPECT_EQ(OvletRewardConf::Instance().GetRow(OvletRewardConf::ID_GoldBox)->Id, 11);

  float chances = 0;
  for (const auto& row : OvletRewardConf::Instance().Rows) chances += row.Chance;
  EXPECT_EQ(chances, 100);

  for (const auto& row : ItemConf::Instance().Rows) {
    // Compared by address: the lookup must return this very row, so a repeated id would fail here.
    EXPECT_EQ(ItemConf::Instance().GetRow(row.StringId), &row);
    EXPECT_EQ(ItemCategoryConf::Instance().GetRow(row.CategoryStringId)->No, row.CategoryId);
  }
  EXPECT_THAT(log.errors, ElementsAre());
}

TEST_F(GenTableTest, CellsAreReadAsASpreadsheetWritesThem) {
  // Thousands marks, a trailing minus, brackets for negatives, a currency sign and exponents are
  // accepted, as is the lowest int.
  const std::pair<const char*, int> cases[] = {{" 12 ", 12},  {"1,000", 1000}, {"+5", 5},
                                               {"5-", -5},    {"(5)", -5},     {"-$5", -5},
                                               {"1e3", 1000}, {"2.0", 2},      {"-2147483648", -2147483648}};
  for (const auto& [cell, value] : cases) EXPECT_EQ(IntConfRow({"ID_X", "", cell}).Value, value) << cell;
  EXPECT_EQ(FloatConfRow({"ID_X", "", "5e-1"}).Value, 0.5f);
  EXPECT_EQ(IntConfRow({"ID_X", " 인형 ", "1"}).Desc, "인형");
  EXPECT_THAT(log.errors, ElementsAre());

  // A failed cell becomes 0 with one error; 2147483648 is one above the largest int.
  for (const char* cell : {"abc", "", "1.5", "2147483648", "--1"}) {
    EXPECT_EQ(IntConfRow({"ID_X", "", cell}).Value, 0);
    EXPECT_THAT(std::exchange(log.errors, {}),
                ElementsAre(Format("Failed To Convert _Value string: {0} to int", cell)));
  }
}

TEST_F(GenTableTest, FindsRowsByNameOrIndexAndLogsAMiss) {
  const auto& table = ItemCategoryConf::Instance();
  // Spaces around a name are dropped, and a number is taken as a row index.
  for (const char* name : {"ID_Glove", " ID_Glove ", "2", "+2"}) EXPECT_EQ(table.GetGenRow(name), &table.Rows[2]);
  for (const char* name : {"id_glove", "", "4", "-1"}) {
    EXPECT_EQ(table.GetGenRow(name), nullptr);
    EXPECT_THAT(std::exchange(log.errors, {}),
                ElementsAre(Format("{0} is not a member of the rowIds enumeration.", name)));
  }
  EXPECT_EQ(table.GetRow(ItemCategoryConf::rowIds{9}), nullptr);
  EXPECT_THAT(log.errors, ElementsAre(testing::StartsWith("9 not found: ")));
}

TEST_F(GenTableTest, ARowGivesItsColumnsAsText) {
  const auto& row = *OvletRewardConf::Instance().GetRow(OvletRewardConf::ID_EnchantStone);
  EXPECT_EQ(row.ToString(), "{Id : 5} {StringId : ID_EnchantStone} {Name : 강화석} {Chance : 9} {GiveCount : 3} ");
  EXPECT_EQ(row.GetStringData("GiveCount"), "3");
  EXPECT_EQ(row.GetStringData("givecount"), "");
  EXPECT_EQ(row[2], "강화석");
  // One past the last column gives empty text.
  EXPECT_EQ(row[row.Length()], "");
}

}  // namespace
}  // namespace ovlet
