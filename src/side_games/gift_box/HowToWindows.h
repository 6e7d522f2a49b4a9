#pragma once

#include "engine/Sprite.h"
#include "side_games/HowToView.h"
#include "uikit/pvAnimMove.h"

namespace ovlet {

/// Shows the stage's gift box being rubbed.
class GiftOvletHowToWindow : public HowToView {
 public:
  Ref<Sprite> giftBoxImage;
  /// Runs by itself.
  Ref<pvAnimMove> fingerMove;

  void ShowWindow(int stageId);
};

/// Tells what rubbing a gold box pays.
class GoldBoxOvletHowToWindow : public HowToView {
 public:
  Ref<TextMesh> howToText1;
  Ref<TextMesh> howToText2;

  void ShowWindow();
};

}  // namespace ovlet
