#pragma once

#include "engine/Object.h"

namespace ovlet {

/// Turns its object counter-clockwise, `RotationAngle` degrees a tick.
class Anim_Rotation : public Component {
 public:
  static constexpr float DEFAULT_ROTATION_ANGLE = 5;

  bool play_on_enable_ = false;
  float rotation_angle_ = 0;

  float RotationAngle() const { return rotation_angle_ > 0 ? rotation_angle_ : DEFAULT_ROTATION_ANGLE; }

  /// Does nothing while it turns already.
  void Play();
  void Stop() { turning_.Stop(); }

 protected:
  void OnEnable() override;
  void OnDisable() override { Log::Info("Stop Anim_Rotation"); }

 private:
  Routine PlayRoutine();

  Job turning_;
};

}  // namespace ovlet
