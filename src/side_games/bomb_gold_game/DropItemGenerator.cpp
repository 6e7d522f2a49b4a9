/*
 * Makes all the clones a game needs up front and then drops them from three routines running side
 * by side. A pointer per id walks through that id's clones: coins start over when they run out,
 * while gifts and bombs are used once. Items in flight are listed by id until they are caught,
 * land or are all hidden. `Init` must come before each `StartGen`, as it resets the pointers.
 */
#include "side_games/bomb_gold_game/DropItemGenerator.h"

#include <span>

#include "engine/Random.h"
#include "text/Format.h"

namespace ovlet::BombGoldGame {
namespace {

/// The chances of `ids` add up to 100.
int DrawId(std::span<const int> ids, const Config::Table& chances) {
  // Takes each chance off the draw until it falls below zero. For gifts a draw of 85 goes to 25, 5
  // and then -5, which picks the third, `ID_EVOFRUIT`.
  int draw = Random::Range(0, 100);
  for (const int id : ids) {
    draw -= chances[id];
    if (draw < 0) return id;
  }
  return ids.back();
}

}  // namespace

// Also the limit that `IsUsedUp` compares the pointer with, so it must match the clones made.
int DropItemGenerator::GetBakeCount(int itemId) {
  if (itemId == Config::ID_BOMB) return Config::BOMB_MAXDROP_COUNT;
  return Config::IsGiftType(itemId) ? Config::GIFT_MAXDROP_TABLE[itemId] : COIN_BAKE_COUNT;
}

void DropItemGenerator::Init() {
  StopGen();
  itemListTable_ = {};
  itemPointers_ = {};
  DroppingItemListTable = {};
  for (int id = 0; id < Config::ITEMS_COUNT; ++id) {
    for (int number = 1; number <= GetBakeCount(id); ++number) {
      DropItem& item = DropItem::InstantiateDropItem(id);
      item.Owner().SetParent(Owner());
      item.Owner().name += Format("_{0}", number);
      item.Withdraw();
      item.OnDropSuccessEvent.Add(*this, [this](DropItem& missed) { OnDropSuccess(missed); });
      itemListTable_[id].emplace_back(item);
    }
  }
}

void DropItemGenerator::StartGen(Callback onGenCompleted) {
  // All three share one job, so a single `StopGen` ends them together.
  StartOnScreen(GenCoins(), generating_);
  StartOnScreen(GenGifts(std::move(onGenCompleted)), generating_);
  StartOnScreen(GenBombs(), generating_);
}

Routine DropItemGenerator::GenCoins() {
  for (;;) {
    Drop(GetRandomCoin());
    co_await Seconds(Config::NEXT_DROPCOIN_DELAY);
  }
}

Routine DropItemGenerator::GenGifts(Callback onGenCompleted) {
  for (;;) {
    Drop(GetRandomGift());
    // Checked right after the drop, so the callback runs without another wait, and `GetRandomGift`
    // is not called with nothing left.
    if (IsGiftDropCompleted()) break;
    co_await Seconds(Random::Range(Config::NEXT_DROPITEM_DELAY_MIN, Config::NEXT_DROPITEM_DELAY_MAX));
  }
  onGenCompleted();
}

Routine DropItemGenerator::GenBombs() {
  while (!IsUsedUp(Config::ID_BOMB)) {
    // Waiting first keeps the opening seconds free of bombs.
    co_await Seconds(Random::Range(Config::NEXT_DROPBOMB_DELAY_MIN, Config::NEXT_DROPBOMB_DELAY_MAX));
    Drop(TakeNext(Config::ID_BOMB));
  }
}

void DropItemGenerator::Drop(DropItem& item) {
  item.Drop();
  DroppingItemListTable[item.ItemId].emplace_back(item);
}

void DropItemGenerator::Withdraw(DropItem& item) {
  item.Withdraw();
  std::erase(DroppingItemListTable[item.ItemId], Ref(item));
}

void DropItemGenerator::HideAllDroppingItems() {
  for (auto& items : DroppingItemListTable) {
    // The list is emptied before its items are withdrawn, so none stays listed as in flight.
    for (const auto& item : std::exchange(items, {})) item->Withdraw();
  }
}

DropItem& DropItemGenerator::GetRandomCoin() {
  const int id = DrawId(Config::COIN_IDS, Config::COIN_CHANCE_TABLE);
  // Coins wrap round to the first clone. Even if every draw gave the same id, a clone returns only
  // after 20 drops, about 2 seconds, by which time its fall must be over.
  if (IsUsedUp(id)) itemPointers_[id] = 0;
  return TakeNext(id);
}

DropItem& DropItemGenerator::GetRandomGift() {
  for (;;) {
    const int id = DrawId(Config::GIFT_IDS, Config::GIFT_CHANCE_TABLE);
    // A used-up id is simply drawn again, so the remaining gifts share its chance.
    if (!IsUsedUp(id)) return TakeNext(id);
  }
}

bool DropItemGenerator::IsGiftDropCompleted() const {
  return std::ranges::all_of(Config::GIFT_IDS, [this](int id) { return IsUsedUp(id); });
}

}  // namespace ovlet::BombGoldGame
