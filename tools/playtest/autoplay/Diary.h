#pragma once

#include <array>
#include <string>

namespace ovlet::autoplay {

enum class Deed {
  DailyGift,
  TimedBuff,
  FlyingItem,
  GoldCatch,
  GiftBox,
  BombGame,
  Missile,
  NuclearMissile,
  Slot,
  Purchase,
  Equip,
  Enchant,
  Compound,
  Sale,
  Meal,
  Potion,
  Evolution,
};

/// How often the player has done each thing. A deed is noted once the game has answered it, not when it is tried.
class Diary {
 public:
  void Note(Deed deed) { ++counts_[static_cast<std::size_t>(deed)]; }
  int CountOf(Deed deed) const { return counts_[static_cast<std::size_t>(deed)]; }

  /// "daily gifts 1, timed buffs 3, ..."
  std::string Summary() const;
  /// What was never done, by name; empty when everything was.
  std::string Omissions() const;

 private:
  std::array<int, static_cast<std::size_t>(Deed::Evolution) + 1> counts_{};
};

}  // namespace ovlet::autoplay
