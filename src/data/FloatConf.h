#pragma once

#include <span>
#include <string>

#include "data/GenTable.h"

namespace ovlet {

enum class FloatConfRowId {
  ID_BonusHitRate,         ///< Percent of the egg's full hit points that a bonus hit deals.
  ID_BonusHitEnchant_Inc,  ///< What each enchant of the glove adds to that.
};

struct FloatConfRow : GenRow<FloatConfRow> {
  explicit FloatConfRow(Cells cells) { Read(cells); }
  static std::span<const Column<FloatConfRow>> Columns();

  std::string Desc;  ///< The designers' note; never shown.
  float Value = 0;
};

/// Fractional settings: `FloatConf::Value(FloatConf::ID_BonusHitRate)`.
class FloatConf : public GenTable<FloatConf, FloatConfRow, FloatConfRowId> {
 public:
  using enum FloatConfRowId;

  static float Value(rowIds id) { return Instance().GetRow(id)->Value; }

 private:
  friend GenTable;
  FloatConf();
};

}  // namespace ovlet
