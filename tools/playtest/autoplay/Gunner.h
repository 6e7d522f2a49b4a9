#pragma once

#include "playtest/autoplay/Diary.h"
#include "playtest/autoplay/Hand.h"

namespace ovlet::autoplay {

/// Works the egg screen's missile buttons, and lets go with the gauge at its top.
class Gunner {
 public:
  Gunner(Hand& hand, Diary& diary) : hand_(hand), diary_(diary) {}

  /// False when there is nothing to spare, or no button within reach.
  bool Fire();

 private:
  bool Fire(std::string_view button, int (*stock)(), Deed deed);

  Hand& hand_;
  Diary& diary_;
};

}  // namespace ovlet::autoplay
