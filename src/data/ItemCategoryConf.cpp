/*
 * Lists the item categories; each row's position equals its No, from 0 to 3, so enumeration member
 * and category number agree.
 */
#include "data/ItemCategoryConf.h"

namespace ovlet {

std::span<const Column<ItemCategoryConfRow>> ItemCategoryConfRow::Columns() {
  static constexpr Column<ItemCategoryConfRow> COLUMNS[] = {
      {"Name", &ItemCategoryConfRow::Name},
      {"No", &ItemCategoryConfRow::No},
  };
  return COLUMNS;
}

// clang-format off
ItemCategoryConf::ItemCategoryConf() : GenTable({
    {"ID_None", "없음", "0"},
    {"ID_Doll", "인형", "1"},
    {"ID_Glove", "장갑", "2"},
    {"ID_Badge", "뱃지", "3"},
}) {}
// clang-format on

}  // namespace ovlet
