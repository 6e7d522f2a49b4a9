#pragma once

#include "engine/TextMesh.h"

namespace ovlet {

/// The bar of touch power, gems, stones and gold at the top of a screen. It never updates itself: whoever
/// changes a counter calls the matching refresh.
class TopGIB : public Component {
 public:
  static inline Ref<TopGIB> Instance;

  Ref<TextMesh> touchPowerTxt;
  Ref<TextMesh> gemTxt;
  Ref<TextMesh> stoneTxt;
  Ref<TextMesh> goldTxt;

  /// All four labels; the touch power without any buff.
  void Refresh();
  void RefreshTouchPowerInfo(int power, int buffPower);
  void RefreshGemCount();
  void RefreshStoneCount();
  void RefreshGoldCount();

 protected:
  void OnCreate() override { Instance = this; }
};

}  // namespace ovlet
