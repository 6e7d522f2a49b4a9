#pragma once

#include "uikit/pvButton.h"

namespace ovlet {

class IntroScene;

/// Asks on the start screen for consent to the privacy and advertising policy, until it has been given.
class PrivacyAgreeController : public Component {
 public:
  /// The panel with the policy and the two answers.
  Ref<Object> root;
  Ref<pvButton> disagreeBtn;
  Ref<pvButton> agreeBtn;

  /// Opens the panel.
  Ref<pvButton> checkBtn;
  Ref<Object> checkBtnName;
  Ref<Object> checkIcon;
  /// Points at `checkBtn` when the player tries to start without it.
  Ref<Object> tooltip;

  Ref<IntroScene> introScene;

  bool agreeOk() const { return agreeOk_; }

  /// Reads the stored answer.
  void Init();

 protected:
  void OnEnable() override;

 private:
  void Agree();
  void Disagree();
  void TakeAnswer(bool agreed);

  bool agreeOk_ = false;
  Job blinkCheckMsg_;
};

}  // namespace ovlet
