#pragma once

#include "uikit/pvButton.h"

namespace ovlet {

/// Asks whether the monster in view is to eat an evolution fruit.
class EvoDialog : public Component {
 public:
  static inline Ref<EvoDialog> Instance;

  Ref<Object> rootWin;
  Ref<TextMesh> myFruitCountLabel;
  Ref<TextMesh> msgTxt;
  Ref<pvButton> blackScreen;
  Ref<pvButton> noBtn;
  Ref<pvButton> yesBtn;
  /// Forgotten once it has run.
  Callback OnYes;

  void Show(Callback onYes);
  void Hide();

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  void OnYesClick();
};

}  // namespace ovlet
