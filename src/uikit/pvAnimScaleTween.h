#pragma once

#include "engine/Tween.h"

namespace ovlet {

/// Scales its object from one size to another, once for each `Play`: the way things pop up.
class pvAnimScaleTween : public Component {
 public:
  bool tweenOnEnable = true;
  Vec2 scaleFrom{1, 1};
  Vec2 scaleTo{1, 1};
  float tweenTime = 1;
  Ease easeType = Ease::Linear;

  void Play() { Start(PlayRoutine()); }

 protected:
  void OnEnable() override;

 private:
  Routine PlayRoutine();
};

}  // namespace ovlet
