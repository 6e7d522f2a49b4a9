#pragma once

#include <array>

#include "playtest/autoplay/CollectionErrand.h"
#include "playtest/autoplay/EggPlayer.h"
#include "playtest/autoplay/ItemErrands.h"
#include "playtest/autoplay/LabErrand.h"
#include "playtest/autoplay/MapPlayer.h"
#include "playtest/autoplay/StartPlayer.h"

namespace ovlet::autoplay {

/// A sensible player, who looks at the screen and knows the save and the tables, but acts by touches and keys alone.
class Player {
 public:
  explicit Player(HeadlessGame& game) : hand_(game) {}

  /// From wherever the game stands until the all-clear box is shown. Throws when it gets stuck.
  void PlayToTheEnd();

  const Diary& Deeds() const { return diary_; }

 private:
  ScreenPlayer& PlayerOfThisScreen() const;

  Hand hand_;
  Diary diary_;

  LabErrand lab_{hand_, diary_};
  ItemBoxErrand itemBox_{hand_, diary_};
  ShopErrand shop_{hand_, diary_};
  SmithyErrand smithy_{hand_, diary_};
  CollectionErrand collection_{hand_, diary_};
  const std::array<Errand*, 5> errands_{&lab_, &itemBox_, &shop_, &smithy_, &collection_};

  StartPlayer start_{hand_, diary_};
  MapPlayer map_{hand_, diary_, errands_};
  EggPlayer egg_{hand_, diary_};
  const std::array<ScreenPlayer*, 8> screens_{&egg_, &map_, &start_, &lab_, &itemBox_, &shop_, &smithy_, &collection_};
};

}  // namespace ovlet::autoplay
