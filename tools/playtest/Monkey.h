#pragma once

#include "headless/HeadlessGame.h"

namespace ovlet {

/// A player with no plan, two fingers and a loose grip on the calendar.
class Monkey {
 public:
  Monkey(HeadlessGame& game, std::uint32_t seed) : game_(game), dice_(seed) {}

  /// Plays for about that many steps. Throws as soon as a counter falls below 0.
  void Play(std::int64_t steps);
  /// Gets to the map by touches and Back alone. Throws when the game is at a dead end.
  void FindMap();

 private:
  void Act();
  void LiftFingers();
  bool Chance(int percent) { return dice_.Range(0, 100) < percent; }
  Vec2 AnyPoint();
  Vec2 AnyControl();

  HeadlessGame& game_;
  SeededRandom dice_;
};

}  // namespace ovlet
