#pragma once

#include "playtest/autoplay/ScreenPlayer.h"

namespace ovlet::autoplay {

/// The start screen: gives consent, and sits through the intro.
class StartPlayer final : public ScreenPlayer {
 public:
  using ScreenPlayer::ScreenPlayer;

  std::string_view Scene() const override { return "IntroScene"; }
  void Move() override;
};

}  // namespace ovlet::autoplay
