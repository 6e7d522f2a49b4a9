/*
 * Lists the whole-number settings as text cells, which become rows when the table is first asked
 * for.
 */
#include "data/IntConf.h"

namespace ovlet {

// Cells are matched to these by position: in the ID_MaxSlot row, the first cell after the name
// fills Desc and "3" fills Value.
std::span<const Column<IntConfRow>> IntConfRow::Columns() {
  static constexpr Column<IntConfRow> COLUMNS[] = {
      {"Desc", &IntConfRow::Desc},
      {"Value", &IntConfRow::Value},
  };
  return COLUMNS;
}

// clang-format off
IntConf::IntConf() : GenTable({
    {"ID_MaxSlot", "맥스 슬롯 카운트", "3"},
    {"ID_SlotUnlockGem_1", "1번 슬롯 잠금해제 가격(젬)", "5"},
    {"ID_SlotUnlockGem_2", "2번 슬롯 잠금해제 가격(젬)", "5"},
    {"ID_SlotUnlockGem_3", "3번 슬롯 잠금해제 가격(젬)", "10"},
    {"ID_MaxEnchantLevel", "최고 강화 레벨", "10"},
    {"ID_GoldTouchItem_Power", "보너스 골드 장갑 파워 = 스테이지 ID x Value", "6"},
    {"ID_SilverTouchItem_Power", "보너스 실버 장갑 파워 = 스테이지 ID x Value", "3"},
}) {}
// clang-format on

}  // namespace ovlet
