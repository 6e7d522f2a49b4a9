#pragma once

#include "engine/Object.h"

namespace ovlet {

/// Drifts a cloud to the right across `sky`, and brings it in from the left again. Each of the two needs a
/// renderer somewhere in its tree.
class CloudAnimation : public Component {
 public:
  Ref<Object> sky;
  /// World units a tick.
  float speed = 0.01f;

 protected:
  void OnCreate() override;
  void OnEnable() override { Start(Drift()); }

 private:
  Routine Drift();

  Bounds cloud_bounds_;
  Bounds sky_bounds_;
};

}  // namespace ovlet
