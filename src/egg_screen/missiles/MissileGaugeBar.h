#pragma once

#include "uikit/pvProgressBar.h"

namespace ovlet {

/// The power gauge that sweeps up and down while a missile button is held. It starts hidden.
class MissileGaugeBar : public Component {
 public:
  Ref<pvProgressBar> gaugeBar;

  void Show() { Owner().Show(); }
  void Hide() { Owner().Hide(); }

  /// From 0 to 1.
  float Value() const { return gaugeBar->partValue; }
  void SetValue(float value) { gaugeBar->SetValue(value, 1); }

  /// Sweeps from the bottom, in place of an earlier sweep.
  void MoveGaugeBar();
  /// The bar keeps the value it shows.
  void StopGaugeBar() { sweep_.Stop(); }

 protected:
  void OnCreate() override;

 private:
  Routine MoveGaugeBarRoutine();

  Job sweep_;
};

}  // namespace ovlet
