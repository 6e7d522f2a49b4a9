/*
 * Holds the fixed numbers of the bomb game in tables indexed by item id, with a few compile-time
 * lookups over them. A new id needs an entry in each table, a larger `ITEMS_COUNT` and a place in
 * the right id list.
 */
#pragma once

#include <algorithm>
#include <array>

namespace ovlet::BombGoldGame {

/// What falls in the bomb game, how often, and what it pays.
struct Config {
  static constexpr int ID_BOMB = 0;
  static constexpr int ID_COINGOLD = 1;
  static constexpr int ID_COINSILVER = 2;
  static constexpr int ID_COINBRONZE = 3;
  static constexpr int ID_DIGESTIVE = 4;
  static constexpr int ID_ENCHANTSTONE = 5;
  static constexpr int ID_EVOFRUIT = 6;
  static constexpr int ID_GEM = 7;
  static constexpr int ITEMS_COUNT = 8;

  /// A number for each item id.
  using Table = std::array<int, ITEMS_COUNT>;

  static constexpr std::array COIN_IDS{ID_COINGOLD, ID_COINSILVER, ID_COINBRONZE};
  static constexpr std::array GIFT_IDS{ID_DIGESTIVE, ID_ENCHANTSTONE, ID_EVOFRUIT, ID_GEM};

  static constexpr Table COIN_GIVECOUNT_TABLE{0, 10, 5, 1, 0, 0, 0, 0};
  // Each chance table must add up to 100 over its own id list, as the draw relies on it.
  static constexpr Table COIN_CHANCE_TABLE{0, 33, 33, 34, 0, 0, 0, 0};
  static constexpr Table GIFT_CHANCE_TABLE{0, 0, 0, 0, 60, 20, 10, 10};
  // Both the clones made and the number that fall in one game: 18 gifts in all.
  static constexpr Table GIFT_MAXDROP_TABLE{0, 0, 0, 0, 10, 5, 2, 1};
  static constexpr int BOMB_MAXDROP_COUNT = 3;

  static constexpr float NEXT_DROPCOIN_DELAY = 0.1f;
  static constexpr float NEXT_DROPITEM_DELAY_MIN = 0.3f;
  static constexpr float NEXT_DROPITEM_DELAY_MAX = 0.7f;
  static constexpr float NEXT_DROPBOMB_DELAY_MIN = 2.0f;
  static constexpr float NEXT_DROPBOMB_DELAY_MAX = 3.0f;

  static constexpr bool IsCoinType(int itemId) { return std::ranges::count(COIN_IDS, itemId) > 0; }
  static constexpr bool IsGiftType(int itemId) { return std::ranges::count(GIFT_IDS, itemId) > 0; }

  // The pay grows with the stage: a silver coin in stage 4 gives 4 * 5 = 20. Anything but a coin
  // gives 0.
  static constexpr int GetCoinGiveCount(int itemId, int stageId) {
    return IsCoinType(itemId) ? stageId * COIN_GIVECOUNT_TABLE[itemId] : 0;
  }
};

}  // namespace ovlet::BombGoldGame
