#pragma once

#include "engine/Tween.h"

namespace ovlet {

/// Each time its object is shown, slides it to the place where it was built.
class pvUISlideIn : public Component {
 public:
  /// A world point, whatever its name says.
  Vec2 slideFrom_LocalPosition;
  float slideTime = 1;
  Ease easeType = Ease::Linear;

 protected:
  void OnCreate() override { initialPosition_ = Owner().Position(); }
  void OnEnable() override;

 private:
  Vec3 initialPosition_;
};

}  // namespace ovlet
