#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/ItemConf.h"

namespace ovlet {

/// A doll, a glove or a badge: a light view of one catalogue row, to be passed by value. What the player
/// has done with the item is in the save, so all views of it agree, and even a const one can change it.
class Item {
 public:
  explicit Item(const ItemConfRow& row) : conf_(&row) {}

  static Item GetItem(ItemConf::rowIds rowId);
  /// By item id, which is not the row's index; none when the catalogue lacks it.
  static std::optional<Item> GetItem(int itemId);
  /// In catalogue order.
  static std::vector<Item> GetItems(int categoryId);

  bool operator==(const Item& other) const { return ItemId() == other.ItemId(); }
  bool Is(ItemConf::rowIds rowId) const { return ItemStringId() == ItemConf::NameOf(rowId); }

  const ItemConfRow& Conf() const { return *conf_; }
  int ItemId() const { return conf_->Id; }
  const std::string& ItemStringId() const { return conf_->StringId; }
  /// Also the number of the slot it goes in.
  int CategoryId() const { return conf_->CategoryId; }
  int CategoryOrderNo() const { return conf_->CategoryOrderNo; }
  int PriceGem() const { return conf_->PriceGem; }
  int PriceGold() const { return conf_->PriceGold; }

  float BaseAbility() const { return conf_->BaseAbility; }
  float EnchantAbility() const { return conf_->EnchantAbility; }
  float CurrAbility() const;

  bool IsPaid() const;
  void SetIsPaid(bool isPaid) const;
  int BuyOrder() const;
  void SetBuyOrder(int order) const;
  bool IsEquipped() const;
  /// False empties the slot of this item's category, whichever item is in it.
  void SetIsEquipped(bool isEquipped) const;

  int EnchantLevel() const;
  void SetEnchantLevel(int level) const;
  int MaxEnchantLevel() const;
  bool IsMaxEnchanted() const { return EnchantLevel() >= MaxEnchantLevel(); }

  /// The price of the next enchant.
  int EnchantCostGem() const;
  int EnchantCostStone() const;
  int EnchantCostGold() const;

  const std::string& ItemName() const;
  /// In these three a "_" parts the title from the detail; the screens break the line there.
  std::string BaseAbilityDesc() const;
  std::string CurrAbilityDesc() const;
  std::string NextAbilityDesc() const;
  std::string CurrShortAbilityDesc() const;
  std::string EnchantDesc() const;
  std::string DetailDesc() const;

 private:
  const ItemConfRow* conf_;
};

}  // namespace ovlet
