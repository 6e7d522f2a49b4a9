#pragma once

#include "uikit/pvDialog.h"

namespace ovlet {

/// Announces the touch-power buff, the first time it starts on a stage. Its object needs a `pvDialog`.
class TouchPowerBuffGetMessageBox : public Component {
 public:
  static bool ReadIsMessageShown(int stageId);
  static void WriteIsMessageShown(int stageId, bool isShown);

  void Show(int stageId, float buffAbility, int buffCount);

 protected:
  void OnCreate() override { dialog_ = Owner().Get<pvDialog>(); }

 private:
  Ref<pvDialog> dialog_;
};

}  // namespace ovlet
