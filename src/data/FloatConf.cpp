/*
 * Lists the fractional settings as text: the cells after a row's name follow the column order, and
 * the rows follow FloatConfRowId.
 */
#include "data/FloatConf.h"

namespace ovlet {

std::span<const Column<FloatConfRow>> FloatConfRow::Columns() {
  static constexpr Column<FloatConfRow> COLUMNS[] = {
      {"Desc", &FloatConfRow::Desc},
      {"Value", &FloatConfRow::Value},
  };
  return COLUMNS;
}

// clang-format off
FloatConf::FloatConf() : GenTable({
    {"ID_BonusHitRate", "알의 몇%를 보너스 히트로 때릴 것인지", "1"},
    {"ID_BonusHitEnchant_Inc", "강화 시 마다 얼마나 올라갈지", "0.1"},
}) {}
// clang-format on

}  // namespace ovlet
