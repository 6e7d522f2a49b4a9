#pragma once

#include <span>

#include "playtest/autoplay/ScreenPlayer.h"

namespace ovlet::autoplay {

/// The map: takes what is free, runs the errands that are due, and enters the highest open stage.
class MapPlayer final : public ScreenPlayer {
 public:
  /// `errands` are in the order of their claim on the player's purse.
  MapPlayer(Hand& hand, Diary& diary, std::span<Errand* const> errands)
      : ScreenPlayer(hand, diary), errands_(errands) {}

  std::string_view Scene() const override { return "MapScene"; }
  void Move() override;

 private:
  bool TakeDailyGift();
  bool TakeBuff();
  bool RunErrand();
  void EnterStage();

  std::span<Errand* const> errands_;
};

}  // namespace ovlet::autoplay
