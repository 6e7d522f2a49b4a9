#pragma once

#include <span>
#include <string>

#include "data/GenTable.h"

namespace ovlet {

enum class ItemCategoryConfRowId {
  ID_None,
  ID_Doll,
  ID_Glove,
  ID_Badge,
};

struct ItemCategoryConfRow : GenRow<ItemCategoryConfRow> {
  explicit ItemCategoryConfRow(Cells cells) { Read(cells); }
  static std::span<const Column<ItemCategoryConfRow>> Columns();

  std::string Name;  ///< The designers' label; never shown.
  int No = 0;        ///< Also the number of the slot that takes this kind.
};

/// The kinds of item.
class ItemCategoryConf : public GenTable<ItemCategoryConf, ItemCategoryConfRow, ItemCategoryConfRowId> {
 public:
  using enum ItemCategoryConfRowId;

 private:
  friend GenTable;
  ItemCategoryConf();
};

}  // namespace ovlet
