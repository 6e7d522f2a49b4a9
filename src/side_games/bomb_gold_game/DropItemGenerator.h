#pragma once

#include <array>
#include <vector>

#include "side_games/bomb_gold_game/Config.h"
#include "side_games/bomb_gold_game/DropItem.h"

namespace ovlet::BombGoldGame {

/// Rains the bomb game's items: coins without end, each of the gifts once, and now and then a bomb.
class DropItemGenerator : public Component {
 public:
  using ItemListTable = std::array<std::vector<Ref<DropItem>>, Config::ITEMS_COUNT>;

  static int GetBakeCount(int itemId);

  /// By id, the items in flight.
  ItemListTable DroppingItemListTable;

  /// Makes every item that a game needs.
  void Init();
  /// `onGenCompleted` runs when the last gift begins to fall.
  void StartGen(Callback onGenCompleted);
  /// What is in flight falls on.
  void StopGen() { generating_.Stop(); }

  /// Takes an item out of the air.
  void Withdraw(DropItem& item);
  void HideAllDroppingItems();

 private:
  static constexpr int COIN_BAKE_COUNT = 20;

  Routine GenCoins();
  Routine GenGifts(Callback onGenCompleted);
  Routine GenBombs();
  void Drop(DropItem& item);
  void OnDropSuccess(DropItem& item) { std::erase(DroppingItemListTable[item.ItemId], Ref(item)); }

  DropItem& GetRandomCoin();
  /// Some gift must be left.
  DropItem& GetRandomGift();
  bool IsGiftDropCompleted() const;
  bool IsUsedUp(int itemId) const { return itemPointers_[itemId] == GetBakeCount(itemId); }
  DropItem& TakeNext(int itemId) { return *itemListTable_[itemId].at(itemPointers_[itemId]++); }

  ItemListTable itemListTable_;
  /// By id, the clone that falls next.
  Config::Table itemPointers_{};
  Job generating_;
};

}  // namespace ovlet::BombGoldGame
