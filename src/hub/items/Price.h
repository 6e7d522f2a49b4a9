#pragma once

#include <optional>

#include "data/Item.h"

namespace ovlet {

/// What a slot, an item or an enchant costs. Every part of it is paid.
struct Price {
  static Price ToBuy(const Item& item) { return {.gems = item.PriceGem(), .gold = item.PriceGold()}; }
  static Price ToEnchant(const Item& item) {
    return {item.EnchantCostGem(), item.EnchantCostStone(), item.EnchantCostGold()};
  }

  int gems = 0;
  /// Absent where stones play no part.
  std::optional<int> stones{};
  int gold = 0;

  /// When the player cannot pay, the toast names the first thing they are short of.
  bool CheckAffordable() const;
  /// Does not check.
  void Pay() const;
};

}  // namespace ovlet
