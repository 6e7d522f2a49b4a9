#pragma once

#include <span>
#include <string>

#include "data/GenTable.h"

namespace ovlet {

enum class IntConfRowId {
  ID_MaxSlot,
  ID_SlotUnlockGem_1,
  ID_SlotUnlockGem_2,
  ID_SlotUnlockGem_3,
  ID_MaxEnchantLevel,
  ID_GoldTouchItem_Power,  ///< Gold from a lucky touch, times the stage id.
  ID_SilverTouchItem_Power,
};

struct IntConfRow : GenRow<IntConfRow> {
  explicit IntConfRow(Cells cells) { Read(cells); }
  static std::span<const Column<IntConfRow>> Columns();

  std::string Desc;  ///< The designers' note; never shown.
  int Value = 0;
};

/// Whole-number settings: `IntConf::Value(IntConf::ID_MaxSlot)`.
class IntConf : public GenTable<IntConf, IntConfRow, IntConfRowId> {
 public:
  using enum IntConfRowId;

  static int Value(rowIds id) { return Instance().GetRow(id)->Value; }

 private:
  friend GenTable;
  IntConf();
};

}  // namespace ovlet
