#pragma once

#include <span>
#include <string>

#include "data/GenTable.h"

namespace ovlet {

enum class ItemConfRowId {
  ID_NoItem,
  ID_GoldGameGem,
  ID_GoldGameTime,
  ID_GoldGameGold,
  ID_FlyingGift,
  ID_FlyGold,
  ID_FlyingMissile,
  ID_BonusGold,
  ID_BonusHit,
  ID_GoldScore,
  ID_BonusSilver,
  ID_EvoPower,
  ID_MissilePower,
  ID_DigestPotion,
  ID_GoldBox,
  ID_EnchantStone,
  ID_EvoFruit,
  ID_Rare,
  ID_Legend,
};

struct ItemConfRow : GenRow<ItemConfRow> {
  explicit ItemConfRow(Cells cells) { Read(cells); }
  static std::span<const Column<ItemConfRow>> Columns();

  std::string Desc;  ///< The designers' note; never shown.
  int Id = 0;        ///< What the save, the texts and the pictures go by; not the row's index.
  std::string StringId;
  int CategoryId = 0;
  std::string CategoryStringId;
  int CategoryOrderNo = 0;
  float BaseAbility = 0;     ///< Percent, or seconds for the clock doll.
  float EnchantAbility = 0;  ///< Gained with each enchant.
  int PriceGem = 0;
  int PriceGold = 0;
  int BaseEnchantGem = 0;
  int BaseEnchantStone = 0;
  int BaseEnchantGold = 0;
  int IncEnchantGem = 0;
  int IncEnchantStone = 0;
  int IncEnchantGold = 0;
};

/// The catalogue of dolls, gloves and badges. Screens reach it through `Item`.
class ItemConf : public GenTable<ItemConf, ItemConfRow, ItemConfRowId> {
 public:
  using enum ItemConfRowId;

 private:
  friend GenTable;
  ItemConf();
};

}  // namespace ovlet
