#pragma once

#include "uikit/pvButton.h"

namespace ovlet::OvletRewardBuff {

/// The map's offer of a buff: a bright button with a tooltip when one can be chosen, a grey button when not
/// now, and none while a buff runs.
class BuffChoiceManager : public Component {
 public:
  static constexpr const char* BUTTON_RES_NAME = "OvletRewardBuff/BuffChoiceButton";
  static constexpr const char* TOOLTIP_RES_NAME = "OvletRewardBuff/BuffChoiceButtonTooltip";

  static inline Ref<BuffChoiceManager> INSTANCE;

  void Run();

 protected:
  void OnCreate() override { INSTANCE = this; }

 private:
  void RemoveOffer();
  void OnChoiceButtonClick();
  void OnBuffChoice(int buffId);
  void OnBuffFinished(int /*buffId*/) { Run(); }

  Ref<pvButton> _buffChoiceButton;
  Ref<Object> _buffChoiceButtonTooltip;
  Job rerun_;
};

}  // namespace ovlet::OvletRewardBuff
