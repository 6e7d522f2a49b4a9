#pragma once

#include "engine/Object.h"

namespace ovlet {

/// Turns its object clockwise while it is shown, `unitAngle` degrees every `tickTime`.
class pvAnimRotate : public Component {
 public:
  float unitAngle = 0;
  float tickTime = 0;

  void Play() { Start(PlayRoutine(), turning_); }
  void Stop() { turning_.Stop(); }

 protected:
  void OnEnable() override { Play(); }

 private:
  Routine PlayRoutine();

  Job turning_;
};

}  // namespace ovlet
