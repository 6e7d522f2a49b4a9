/*
 * Holds the item catalogue as text cells, parsed into rows when the table is first asked for. An
 * item has two numbers that must not be confused: its row's position, which has to match its
 * enumeration member, and its Id, which the save stores. ID_GoldGameGem is at position 1 but has
 * Id 15, so rows may be moved together with the enumeration, while a changed Id would cut players
 * off from what they own. Within a category the rows stand in CategoryOrderNo order, and
 * Item::GetItems returns them that way.
 */
#include "data/ItemConf.h"

namespace ovlet {

// GenRow::Read pairs this list with a row's cells by position, after the name in cell 0. In the
// ID_GoldGameGem row, "15" in cell 2 becomes Id and "2" in cell 7 becomes BaseAbility. A column
// added or moved here therefore needs the same change in every row; a word that lands in a numeric
// field is logged and read as 0. StringId must repeat the row's name, because Item::Is compares
// the two.
std::span<const Column<ItemConfRow>> ItemConfRow::Columns() {
  // The type of each field picks the parser: abilities are float and may be "0.5", while prices
  // and costs must be whole.
  static constexpr Column<ItemConfRow> COLUMNS[] = {
      {"Desc", &ItemConfRow::Desc},
      {"Id", &ItemConfRow::Id},
      {"StringId", &ItemConfRow::StringId},
      {"CategoryId", &ItemConfRow::CategoryId},
      {"CategoryStringId", &ItemConfRow::CategoryStringId},
      {"CategoryOrderNo", &ItemConfRow::CategoryOrderNo},
      {"BaseAbility", &ItemConfRow::BaseAbility},
      {"EnchantAbility", &ItemConfRow::EnchantAbility},
      {"PriceGem", &ItemConfRow::PriceGem},
      {"PriceGold", &ItemConfRow::PriceGold},
      {"BaseEnchantGem", &ItemConfRow::BaseEnchantGem},
      {"BaseEnchantStone", &ItemConfRow::BaseEnchantStone},
      {"BaseEnchantGold", &ItemConfRow::BaseEnchantGold},
      {"IncEnchantGem", &ItemConfRow::IncEnchantGem},
      {"IncEnchantStone", &ItemConfRow::IncEnchantStone},
      {"IncEnchantGold", &ItemConfRow::IncEnchantGold},
  };
  return COLUMNS;
}

// clang-format off
ItemConf::ItemConf() : GenTable({
    {"ID_NoItem", "아이템 없음", "0", "ID_NoItem", "0", "ID_None", "0",
     "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"},
    {"ID_GoldGameGem", "젬 인형", "15", "ID_GoldGameGem", "1", "ID_Doll", "1",
     "2", "0.5", "5", "50000", "0", "10", "1000", "0", "0", "1000"},
    {"ID_GoldGameTime", "골드 시계 인형", "5", "ID_GoldGameTime", "1", "ID_Doll", "2",
     "0.5", "0.1", "4", "40000", "0", "10", "1000", "0", "0", "1000"},
    {"ID_GoldGameGold", "골드 보따리 인형", "7", "ID_GoldGameGold", "1", "ID_Doll", "3",
     "15", "1", "4", "40000", "0", "10", "1000", "0", "0", "1000"},
    {"ID_FlyingGift", "플라잉 선물 인형", "8", "ID_FlyingGift", "1", "ID_Doll", "4",
     "5", "0.5", "3", "30000", "0", "10", "1000", "0", "0", "1000"},
    {"ID_FlyGold", "플라잉 동전 인형", "10", "ID_FlyGold", "1", "ID_Doll", "5",
     "10", "0.5", "1", "10000", "0", "10", "1000", "0", "0", "1000"},
    {"ID_FlyingMissile", "플라잉 미사일 인형", "9", "ID_FlyingMissile", "1", "ID_Doll", "6",
     "10", "0.5", "1", "10000", "0", "10", "1000", "0", "0", "1000"},
    {"ID_BonusGold", "보너스 골드 장갑", "16", "ID_BonusGold", "2", "ID_Glove", "1",
     "1", "0.5", "10", "100000", "0", "10", "1000", "0", "0", "1000"},
    {"ID_BonusHit", "보너스 히트 장갑", "4", "ID_BonusHit", "2", "ID_Glove", "2",
     "1", "0.5", "10", "100000", "0", "10", "1000", "0", "0", "1000"},
    {"ID_GoldScore", "골드 스코어 3배 장갑", "14", "ID_GoldScore", "2", "ID_Glove", "3",
     "50", "5", "9", "90000", "0", "10", "1000", "0", "0", "1000"},
    {"ID_BonusSilver", "보너스 실버 장갑", "17", "ID_BonusSilver", "2", "ID_Glove", "4",
     "1", "0.5", "7", "70000", "0", "10", "1000", "0", "0", "1000"},
    {"ID_EvoPower", "진화 파워 장갑", "18", "ID_EvoPower", "2", "ID_Glove", "5",
     "50", "5", "6", "60000", "0", "10", "1000", "0", "0", "1000"},
    {"ID_MissilePower", "미사일 파워 장갑", "6", "ID_MissilePower", "2", "ID_Glove", "6",
     "50", "5", "5", "50000", "0", "10", "1000", "0", "0", "1000"},
    {"ID_DigestPotion", "소화제 뱃지", "13", "ID_DigestPotion", "3", "ID_Badge", "1",
     "5", "0.5", "5", "50000", "0", "10", "1000", "0", "0", "1000"},
    {"ID_GoldBox", "골드 상자 뱃지", "3", "ID_GoldBox", "3", "ID_Badge", "2",
     "5", "0.5", "6", "60000", "0", "10", "1000", "0", "0", "1000"},
    {"ID_EnchantStone", "강화석 뱃지", "11", "ID_EnchantStone", "3", "ID_Badge", "3",
     "5", "0.5", "7", "70000", "0", "10", "1000", "0", "0", "1000"},
    {"ID_EvoFruit", "진화열매 뱃지", "12", "ID_EvoFruit", "3", "ID_Badge", "4",
     "5", "0.5", "8", "80000", "0", "10", "1000", "0", "0", "1000"},
    {"ID_Rare", "알에서 레어 나오는 뱃지", "2", "ID_Rare", "3", "ID_Badge", "5",
     "1", "0.5", "10", "100000", "0", "10", "1000", "0", "0", "1000"},
    {"ID_Legend", "알에서 레전드 나오는 뱃지", "1", "ID_Legend", "3", "ID_Badge", "6",
     "1", "0.5", "20", "200000", "0", "10", "1000", "0", "0", "1000"},
}) {}
// clang-format on

}  // namespace ovlet
