#pragma once

#include <string>
#include <vector>

#include "engine/TextMesh.h"
#include "engine/Touchable.h"

namespace ovlet {

/// Every button of the game. A press clicks, shrinks the button and darkens the sprites and texts that it
/// held when it was created. Its object needs a `UIItem` and a `BoxCollider`.
class pvButton : public Component {
 public:
  static constexpr int TWEEN_COLOR = 60;
  static constexpr float TWEEN_SCALE = 0.95f;

  /// Of each pair, the event that carries the button is raised first.
  Event<pvButton&> OnButtonDown;
  Event<> OnDown;
  /// The finger was lifted, or slid off.
  Event<pvButton&> OnButtonUp;
  Event<> OnUp;
  /// Follows the up events when the finger was lifted over the button.
  Event<pvButton&> OnButtonClick;
  Event<> OnClick;
  /// The button was hidden or disabled while pressed: no up and no click will come.
  Event<> OnPressCancelled;

  bool playSoundOnClick = true;
  std::string clickSound = "button";
  bool changeScaleOnClick = true;
  bool changeColorOnClick = true;
  /// Optional: the label, for screens that rewrite it.
  Ref<TextMesh> buttonName;

  bool IsEnabled() const { return isEnabled_; }
  /// A disabled button looks pressed, and touches pass through it.
  void SetIsEnabled(bool enabled);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { CancelPress(); }

 private:
  struct Tinted {
    Ref<Renderer> renderer;
    Color originColor;
  };

  void Press();
  void Release();
  void Click();
  void CancelPress();
  void EndPress();
  void Paint(bool dark);

  Ref<UIItem> uiItem_;
  Ref<BoxCollider> boxCollider_;
  std::vector<Tinted> children_;
  Vec2 originScale_{1, 1};
  bool isEnabled_ = true;
  bool isPressed_ = false;
};

}  // namespace ovlet
