#pragma once

#include <array>

#include "uikit/pvAlignContainer.h"
#include "uikit/pvAnimBlink.h"
#include "uikit/pvButton.h"

namespace ovlet::OvletRewardBuff {

/// The running buff's badge on a screen.
class BuffIcon : public Component {
 public:
  Ref<pvButton> button;
  Ref<pvAnimBlink> blink;
  Ref<TextMesh> remainTimeLabel;
};

/// Shows the running buff on the map or the egg screen, and ends it. The timers read the device's clock once
/// and then count game time.
class BuffManager : public Component {
 public:
  using OnBuffFinishedDelegate = Action<int>;

  /// By buff id.
  static constexpr std::array<const char*, 2> BUFF_ICON_NAMES{"OvletRewardBuff/LegendIcon", "OvletRewardBuff/RareIcon"};

  static inline Ref<BuffManager> INSTANCE;

  Ref<pvAlignContainer> buffIconAligner;

  /// Clearing one ends that timer at its next second, without a callback.
  bool _isFinishTimerEnabled = false;
  bool _isAlertTimerEnabled = false;

  /// Does nothing unless a buff has time left.
  void Run(OnBuffFinishedDelegate onBuffFinished);
  void HideCurrentBuffIcon();

 protected:
  void OnCreate() override { INSTANCE = this; }

 private:
  void ShowCurrentBuffIcon();
  void OnBuffIconClick();
  Routine FinishTimer(OnBuffFinishedDelegate onFinished);
  Routine AlertTimer();

  Ref<BuffIcon> _currBuffIcon;
  Job timers_;
};

}  // namespace ovlet::OvletRewardBuff
