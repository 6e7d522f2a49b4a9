#pragma once

#include "engine/Tween.h"

namespace ovlet {

/// Lets its object spring to its own size each time it is shown.
class PopUp : public Component {
 public:
  explicit PopUp(float fromScale = 0.9f, float seconds = 0.16f) : fromScale_(fromScale), seconds_(seconds) {}

 protected:
  void OnEnable() override {
    Tween::ScaleFrom(Owner(), {fromScale_, fromScale_}, {.time = seconds_, .ease = Ease::OutBack});
  }

 private:
  float fromScale_;
  float seconds_;
};

}  // namespace ovlet
