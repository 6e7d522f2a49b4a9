#pragma once

#include "uikit/pvButton.h"

namespace ovlet {

/// The window that explains a side game until its OK is pressed. It is not in the window list, so the Back key
/// leaves it alone. Each game's own window derives from this.
class HowToView : public Component {
 public:
  Ref<Object> visibleRoot;
  Ref<pvButton> okButton;

  void ShowWindow() { visibleRoot->Show(); }
  void HideWindow() { visibleRoot->Hide(); }

 protected:
  void OnCreate() override { HideWindow(); }
  void OnEnable() override { Listen(okButton->OnClick, &HowToView::OnOkButtonClick); }

  /// Tells the game that the window has just been hidden by its OK.
  virtual void RaiseOk() = 0;

 private:
  void OnOkButtonClick() {
    HideWindow();
    RaiseOk();
  }
};

}  // namespace ovlet
