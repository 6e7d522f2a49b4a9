#pragma once

#include "engine/Renderer.h"

namespace ovlet {

/// Switches its object's renderer off and on, off first.
class pvAnimBlink : public Component {
 public:
  bool playOnEnable = true;
  float tickTime = 0.5f;

  void Play();
  /// Leaves the renderer on, as hiding the object does.
  void Stop();

 protected:
  void OnCreate() override { render_ = Owner().Get<Renderer>(); }
  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  Routine PlayRoutine();

  Ref<Renderer> render_;
  Job blink_;
};

}  // namespace ovlet
