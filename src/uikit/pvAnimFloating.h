#pragma once

#include "engine/Object.h"

namespace ovlet {

/// Bobs its object up and down around the height at which it starts.
class pvAnimFloating : public Component {
 public:
  /// How far it goes each way.
  float floatingHeight = 0.3f;
  /// World units a tick.
  float floatingSpeed = 0.3f;
  bool floatingOnEnable = false;

  /// Does nothing while it floats already.
  void PlayFloating();

 protected:
  void OnEnable() override;
  void OnDisable() override { floating_.Stop(); }

 private:
  Routine PlayFloatingRoutine();

  Job floating_;
};

}  // namespace ovlet
