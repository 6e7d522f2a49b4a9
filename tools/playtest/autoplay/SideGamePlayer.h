#pragma once

#include "playtest/autoplay/Diary.h"
#include "playtest/autoplay/Hand.h"

namespace ovlet::autoplay {

/// The games that take the egg's place: the gold catch, the bomb game and the gift box.
class SideGamePlayer {
 public:
  SideGamePlayer(Hand& hand, Diary& diary) : hand_(hand), diary_(diary) {}

  /// False when none of them is on.
  bool Move();

 private:
  void Catch(Deed game, std::string_view endsWith);
  void OpenBox(const std::string& name);
  bool PickUpGift();

  Hand& hand_;
  Diary& diary_;
};

}  // namespace ovlet::autoplay
