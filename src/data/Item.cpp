/*
 * Answers questions about an item by joining its catalogue row with the player's record in ItemDB.
 * Abilities, costs and descriptions are worked out anew on each call, so a changed enchant level
 * shows at once in every view of the item. The description methods look up a text by a key made
 * from the item id and fill in its numbers; how many there are, and in what order, depends on the
 * item.
 */
#include "data/Item.h"

#include "data/FloatConf.h"
#include "data/IntConf.h"
#include "data/ItemConfig.h"
#include "data/ItemDB.h"
#include "data/Numbers.h"
#include "text/pvLang.h"

namespace ovlet {
namespace {

// The product is formed in 64 bits so that a high level cannot overflow before the result is
// brought back to int. With base 1000 and increase 1000, level 3 costs 1000 + 3 x 1000 = 4000.
int EnchantCost(int base, int increase, int level) { return Saturate(base + std::int64_t{level} * increase); }

const std::string& TextOf(const Item& item, std::string_view keyPattern) {
  return pvLang::Get(Format(keyPattern, item.ItemId()));
}

/// What a lucky touch pays for each stage number, if this is one of the two gloves that pay.
std::optional<int> GoldPerTouch(const Item& item) {
  if (item.Is(ItemConf::ID_BonusGold)) return IntConf::Value(IntConf::ID_GoldTouchItem_Power);
  if (item.Is(ItemConf::ID_BonusSilver)) return IntConf::Value(IntConf::ID_SilverTouchItem_Power);
  return std::nullopt;
}

/// Fills in the ability and its gain at `level`. The bonus-hit glove has two abilities, the hit's size first.
std::string FillAbilities(std::string_view text, const Item& item, int level) {
  const auto enchants = static_cast<float>(level);
  // The gain is the total over all enchants, apart from the base. The bonus-hit glove at level 2
  // gets 1 and 0.1 x 2 = 0.2 for the hit's size, then 1 and 0.5 x 2 = 1.
  const float gain = item.EnchantAbility() * enchants;
  if (!item.Is(ItemConf::ID_BonusHit)) return Format(text, item.BaseAbility(), gain);
  return Format(text, FloatConf::Value(FloatConf::ID_BonusHitRate),
                FloatConf::Value(FloatConf::ID_BonusHitEnchant_Inc) * enchants, item.BaseAbility(), gain);
}

std::string DescribeAt(const Item& item, int level) {
  const std::string& text = TextOf(item, "ITEM_CURR_DESC_{0}");
  // The texts of the paying gloves expect the gold first: ID_BonusGold at level 2 fills in 6, 1
  // and 1.
  if (const auto gold = GoldPerTouch(item)) {
    return Format(text, *gold, item.BaseAbility(), item.EnchantAbility() * static_cast<float>(level));
  }
  return FillAbilities(text, item, level);
}

}  // namespace

// The row is dereferenced unchecked, so rowId must be a real member of the enumeration.
Item Item::GetItem(ItemConf::rowIds rowId) { return Item(*ItemConf::Instance().GetRow(rowId)); }

// Id 0 is the ID_NoItem row, so an emptied slot yields that item and not an empty result.
std::optional<Item> Item::GetItem(int itemId) {
  for (const ItemConfRow& row : ItemConf::Instance().Rows) {
    if (row.Id == itemId) return Item(row);
  }
  return std::nullopt;
}

std::vector<Item> Item::GetItems(int categoryId) {
  std::vector<Item> items;
  for (const ItemConfRow& row : ItemConf::Instance().Rows) {
    if (row.CategoryId == categoryId) items.emplace_back(row);
  }
  return items;
}

// ID_MissilePower at level 3 gives 50 + 5 x 3 = 65.
float Item::CurrAbility() const { return BaseAbility() + EnchantAbility() * static_cast<float>(EnchantLevel()); }

bool Item::IsPaid() const { return ItemDB::ReadIsPaidItem(ItemId()); }

void Item::SetIsPaid(bool isPaid) const { ItemDB::WriteIsPaidItem(ItemId(), isPaid); }

int Item::BuyOrder() const { return ItemDB::Read_BuyOrder(ItemId()); }

void Item::SetBuyOrder(int order) const { ItemDB::Write_BuyOrder(ItemId(), order); }

bool Item::IsEquipped() const { return ItemDB::ReadItemId(CategoryId()) == ItemId(); }

// A slot holds one id, so equipping an item replaces the one before it. Neither payment nor the
// slot's lock is looked at here.
void Item::SetIsEquipped(bool isEquipped) const {
  ItemDB::WriteItemId(CategoryId(), isEquipped ? ItemId() : GetItem(ItemConf::ID_NoItem).ItemId());
}

int Item::EnchantLevel() const { return ItemDB::ReadEnchantLevel(ItemId()); }

void Item::SetEnchantLevel(int level) const { ItemDB::WriteEnchantLevel(ItemId(), level); }

int Item::MaxEnchantLevel() const { return IntConf::Value(IntConf::ID_MaxEnchantLevel); }

// The present level prices the next enchant. The costs do not stop at the top level, so
// IsMaxEnchanted has to be asked separately.
int Item::EnchantCostGem() const { return EnchantCost(conf_->BaseEnchantGem, conf_->IncEnchantGem, EnchantLevel()); }

int Item::EnchantCostStone() const {
  return EnchantCost(conf_->BaseEnchantStone, conf_->IncEnchantStone, EnchantLevel());
}

int Item::EnchantCostGold() const { return EnchantCost(conf_->BaseEnchantGold, conf_->IncEnchantGold, EnchantLevel()); }

const std::string& Item::ItemName() const { return TextOf(*this, "ITEM{0}"); }

std::string Item::BaseAbilityDesc() const {
  const std::string& text = TextOf(*this, "ITEM_DESC_{0}");
  if (Is(ItemConf::ID_BonusHit)) return Format(text, FloatConf::Value(FloatConf::ID_BonusHitRate), BaseAbility());
  if (const auto gold = GoldPerTouch(*this)) return Format(text, *gold, BaseAbility());
  return Format(text, BaseAbility());
}

std::string Item::CurrAbilityDesc() const { return DescribeAt(*this, EnchantLevel()); }

// The sum cannot overflow, but it is not held to MaxEnchantLevel: at level 10 this describes level
// 11.
std::string Item::NextAbilityDesc() const { return DescribeAt(*this, SaturatingAdd(EnchantLevel(), 1)); }

// Unlike the longer descriptions, this one leaves out the gold of the paying gloves.
std::string Item::CurrShortAbilityDesc() const {
  return FillAbilities(TextOf(*this, "ITEM_SHORT_DESC_{0}"), *this, EnchantLevel());
}

// Gives the gain of a single enchant, whatever the present level.
std::string Item::EnchantDesc() const {
  const std::string& text = TextOf(*this, "ITEM_ENCHANT_DESC_{0}");
  if (!Is(ItemConf::ID_BonusHit)) return Format(text, EnchantAbility());
  return Format(text, FloatConf::Value(FloatConf::ID_BonusHitEnchant_Inc), EnchantAbility());
}

std::string Item::DetailDesc() const {
  const std::string& text = TextOf(*this, "ITEM{0}_DETAIL");
  // Only this glove's detail has a number to fill in; the other texts are returned as they stand.
  return ItemId() == ItemConfig::ID_GLOVE_EVO_POWER ? Format(text, BaseAbility()) : text;
}

}  // namespace ovlet
