#pragma once

#include "playtest/autoplay/Gunner.h"
#include "playtest/autoplay/ScreenPlayer.h"
#include "playtest/autoplay/SideGamePlayer.h"

namespace ovlet::autoplay {

/// The egg screen: rubs egg after egg, with an eye on the sky, and goes back to the map now and then.
class EggPlayer final : public ScreenPlayer {
 public:
  using ScreenPlayer::ScreenPlayer;

  std::string_view Scene() const override { return "OvletScene"; }
  void Move() override;

 private:
  bool CatchFlyingItem();
  void GoOn();
  void LeaveForMap();

  SideGamePlayer sideGames_{hand_, diary_};
  Gunner gunner_{hand_, diary_};
  int eggsSinceMap_ = 0;
  int eggOfLastGoldCatch_ = -1;
};

}  // namespace ovlet::autoplay
