#pragma once

#include <vector>

#include "data/Item.h"

namespace ovlet {

/// The lists of items that the screens show. Ties keep the catalogue's order.
struct ItemHelper {
  /// The items not yet owned come first, then the others as they were obtained.
  static std::vector<Item> Get_BuyOrder_SortedItems(int categoryId);
  static std::vector<Item> Get_ConfOrderNo_SortedItems(int categoryId);
  /// Dearest first.
  static std::vector<Item> GetPriceSortedItems(int categoryId);

  /// In slot order, empty slots left out.
  static std::vector<Item> GetEquippedItems();
  /// None for an empty slot, and for an id that the catalogue lacks, which is logged.
  static std::optional<Item> GetItemInSlot(int slotId);
  /// 0 unless the item is equipped. It stays within what enchanting can reach, whatever level the save claims.
  static float EquippedAbility(ItemConf::rowIds rowId);
};

}  // namespace ovlet
