#pragma once

#include "uikit/pvButton.h"

namespace ovlet {

/// The window that explains a side game until its OK is pressed. It is not in the window list, so the Back key
/// leaves it alone. Each game's own window derives from this.
class HowToView : public Component {
 public:
  /// The window has just been hidden.
  Event<> OnHowToOk;

  Ref<Object> visibleRoot;
  Ref<pvButton> okButton;

  void ShowWindow() { visibleRoot->Show(); }
  void HideWindow() { visibleRoot->Hide(); }

 protected:
  void OnCreate() override { HideWindow(); }
  void OnEnable() override { Listen(okButton->OnClick, &HowToView::OnOkButtonClick); }

 private:
  void OnOkButtonClick() {
    HideWindow();
    OnHowToOk();
  }
};

}  // namespace ovlet
