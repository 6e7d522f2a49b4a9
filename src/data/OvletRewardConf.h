#pragma once

#include <span>
#include <string>

#include "data/GenTable.h"

namespace ovlet {

enum class OvletRewardConfRowId {
  ID_CommonMon,
  ID_UncommonMon,
  ID_RareMon,
  ID_LegendMon,
  ID_EnchantStone,
  ID_EvoFruit,
  ID_DigestPotion,
  ID_Missile,
  ID_GoldBox,
};

struct OvletRewardConfRow : GenRow<OvletRewardConfRow> {
  explicit OvletRewardConfRow(Cells cells) { Read(cells); }
  static std::span<const Column<OvletRewardConfRow>> Columns();

  int Id = 0;  ///< Names the reward's texts and picture; not the row's index.
  std::string StringId;
  std::string Name;  ///< The designers' label, for the log.
  float Chance = 0;  ///< In percent; the rows add up to 100.
  int GiveCount = 0;
};

/// What an egg can pay, and how likely each reward is.
class OvletRewardConf : public GenTable<OvletRewardConf, OvletRewardConfRow, OvletRewardConfRowId> {
 public:
  using enum OvletRewardConfRowId;

 private:
  friend GenTable;
  OvletRewardConf();
};

}  // namespace ovlet
