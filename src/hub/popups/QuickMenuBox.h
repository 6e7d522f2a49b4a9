#pragma once

#include "engine/Controls.h"
#include "uikit/pvButton.h"

namespace ovlet {

/// The volume settings of the map and the egg screen, and on the egg screen a way back to the map.
class QuickMenuBox : public Component {
 public:
  static inline Ref<QuickMenuBox> Instance;

  Ref<Object> rootWin;
  Ref<Scrollbar> musicSlider;
  Ref<Scrollbar> soundSlider;
  Ref<pvButton> openBtn;
  Ref<pvButton> closeBtn;
  Ref<pvButton> blackScreen;
  /// Absent on a screen that has no exit.
  Ref<pvButton> exitBtn;

  void Show();
  void Hide();

 protected:
  void OnCreate() override;
  void OnEnable() override;
};

}  // namespace ovlet
