#pragma once

#include "uikit/pvButton.h"

namespace ovlet {

/// Shows the two missile buttons with their counts. The large one in the main position fires; a click on the
/// small one beside it swaps them.
class MissileButtonView : public Component {
 public:
  static constexpr Vec3 MAIN_LOCAL_POS{-2.706098f, -3.948102f, -0.2f};
  static constexpr Vec3 SUB_LOCAL_POS{-1.640736f, -4.236377f, -0.1f};
  static constexpr Vec2 MAIN_BTN_SIZE{1, 1};
  static constexpr Vec2 SUB_BTN_SIZE{0.5f, 0.5f};
  static constexpr Vec2 MAIN_COLLIDER_SIZE{1.4f, 1.6f};
  static constexpr Vec2 SUB_COLLIDER_SIZE{3, 1.6f};
  static constexpr float SWITCH_TIME = 0.3f;

  static inline Ref<MissileButtonView> INSTANCE;

  Ref<pvButton> missileButton;
  Ref<pvButton> nucleusButton;
  Ref<TextMesh> missileCountLabel;
  Ref<TextMesh> nucleusCountLabel;

  /// During a swap these still answer as they did before it.
  pvButton& CurrMainButton() const { return *currMainButton_; }
  pvButton& CurrSubButton() const { return OtherThan(CurrMainButton()); }
  bool IsMainButton(pvButton& btn) const { return currMainButton_ == btn; }

  /// Hides a button that has run out, and gives the main position to the other if that has not.
  void Refresh(bool playSwitchAnim);
  /// Dropped while a swap is under way.
  void SwitchButton(pvButton& mainButton, bool playSwitchAnim);

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  void OnButtonClick(pvButton& btn);
  Routine SwitchButtonRoutine(Ref<pvButton> mainButton, bool playSwitchAnim);
  pvButton& OtherThan(pvButton& btn) const { return missileButton == btn ? *nucleusButton : *missileButton; }

  Ref<pvButton> currMainButton_;
  Job switching_;
};

}  // namespace ovlet
