/*
 * Holds the egg rewards as rows of text and names the field that each column fills. A row opens
 * with its row id, in the order of the enum, and its other cells follow COLUMNS. The chances, 28 +
 * 24 + 6 + 1 + 9 + 3 + 11 + 11 + 7, make 100, so raising one means lowering another.
 */
#include "data/OvletRewardConf.h"

namespace ovlet {

std::span<const Column<OvletRewardConfRow>> OvletRewardConfRow::Columns() {
  // Static because the returned span only points at the array.
  static constexpr Column<OvletRewardConfRow> COLUMNS[] = {
      {"Id", &OvletRewardConfRow::Id},
      {"StringId", &OvletRewardConfRow::StringId},
      {"Name", &OvletRewardConfRow::Name},
      {"Chance", &OvletRewardConfRow::Chance},
      {"GiveCount", &OvletRewardConfRow::GiveCount},
  };
  return COLUMNS;
}

// clang-format off
OvletRewardConf::OvletRewardConf() : GenTable({
    {"ID_CommonMon", "1", "ID_CommonMon", "일반몬(1성)", "28", "1"},
    {"ID_UncommonMon", "2", "ID_UncommonMon", "고급몬(2성)", "24", "1"},
    {"ID_RareMon", "3", "ID_RareMon", "레어몬(3성)", "6", "1"},
    {"ID_LegendMon", "4", "ID_LegendMon", "레전드몬(4성)", "1", "1"},
    {"ID_EnchantStone", "5", "ID_EnchantStone", "강화석", "9", "3"},
    {"ID_EvoFruit", "6", "ID_EvoFruit", "진화열매", "3", "1"},
    {"ID_DigestPotion", "7", "ID_DigestPotion", "소화제", "11", "1"},
    {"ID_Missile", "8", "ID_Missile", "미사일", "11", "1"},
    {"ID_GoldBox", "11", "ID_GoldBox", "골드 상자(대)", "7", "1000"},
}) {}
// clang-format on

}  // namespace ovlet
