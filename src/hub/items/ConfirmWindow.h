#pragma once

#include "uikit/pvButton.h"
#include "uikit/pvWindowManager.h"

namespace ovlet {

/// Base of the item screens' questions. Either button and the backdrop close the window; yes runs `OnYes` first.
class ConfirmWindow : public Component {
 public:
  Ref<Object> root;
  Ref<pvButton> yesBtn;
  Ref<pvButton> noBtn;
  Ref<pvButton> blackScreen;

 protected:
  void Open() { pvWindowManager::OpenWindow(*root); }
  virtual void OnYes() {}

  void OnEnable() override {
    for (const auto& button : {yesBtn, noBtn, blackScreen})
      Listen(button->OnButtonClick, &ConfirmWindow::OnButtonClick);
  }

 private:
  void OnButtonClick(pvButton& button) {
    if (yesBtn == button) OnYes();
    pvWindowManager::CloseWindow(*root);
  }
};

}  // namespace ovlet
