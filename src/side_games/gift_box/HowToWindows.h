#pragma once

#include "engine/Sprite.h"
#include "side_games/HowToView.h"
#include "uikit/pvAnimMove.h"

namespace ovlet {

/// What the two boxes' windows share. The box does not wait for their OK: they merely stand in the finger's way.
class BoxHowToView : public HowToView {
 public:
  Event<> OnHowToOk;

 protected:
  void RaiseOk() override { OnHowToOk(); }
};

/// Shows the stage's gift box being rubbed.
class GiftOvletHowToWindow : public BoxHowToView {
 public:
  Ref<Sprite> giftBoxImage;
  /// Runs by itself.
  Ref<pvAnimMove> fingerMove;

  void ShowWindow(int stageId);
};

/// Tells what rubbing a gold box pays.
class GoldBoxOvletHowToWindow : public BoxHowToView {
 public:
  Ref<TextMesh> howToText1;
  Ref<TextMesh> howToText2;

  void ShowWindow();
};

}  // namespace ovlet
