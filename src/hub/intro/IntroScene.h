#pragma once

#include "hub/intro/PrivacyAgreeController.h"

namespace ovlet {

/// The start screen. Once the player has given consent, a touch plays the intro, which leads to the map.
class IntroScene : public Component {
 public:
  /// A maker's mark, which this screen keeps hidden.
  Ref<Object> logo;
  Ref<pvButton> adOkBtn;
  Ref<TextMesh> touchMsg;
  Ref<PrivacyAgreeController> privacyAgreeController;

  void PlayBlinkTouchMessage();
  /// Leaves the message as it is at that moment.
  void StopBlinkTouchMessage() { blinkTouchMsg_.Stop(); }

 protected:
  void OnCreate() override;
  void OnEnable() override { Listen(adOkBtn->OnClick, &IntroScene::OnOkClick); }
  void OnStart() override;

 private:
  void OnOkClick();
  void HidePrivacyAgreeTooltip() { privacyAgreeController->tooltip->Hide(); }

  Job blinkTouchMsg_;
};

}  // namespace ovlet
