#pragma once

#include "uikit/pvButton.h"

namespace ovlet {

/// Runs a compound: asks, checks, takes the payment, plays the effects and hands the nuclear missile over.
class MissileCompoundManager : public Component {
 public:
  static inline Ref<MissileCompoundManager> INSTANCE;

  Ref<pvButton> compoundButton;

 protected:
  void OnCreate() override { INSTANCE = this; }
  void OnEnable() override;

 private:
  static void OnCompoundDialogResult(bool result);
  static void StartCompoundMissileProcess();
};

}  // namespace ovlet
