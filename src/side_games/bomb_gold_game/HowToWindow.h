#pragma once

#include "engine/Resources.h"
#include "side_games/HowToView.h"

namespace ovlet::BombGoldGame {

/// Explains the bomb game, which waits for its OK.
class HowToWindow : public HowToView {
 public:
  static constexpr const char* RES_NAME = "BombGoldGame/HowToWindow";

  static HowToWindow& InstantiateHowToWindow() { return Resources::Instantiate<HowToWindow>(RES_NAME); }

  Event<> OnHowToOkEvent;

 protected:
  void RaiseOk() override { OnHowToOkEvent(); }
};

}  // namespace ovlet::BombGoldGame
