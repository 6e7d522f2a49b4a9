#pragma once

#include <string_view>

#include "engine/Sprite.h"
#include "engine/TextMesh.h"
#include "engine/Tween.h"

namespace ovlet {

/// A note, perhaps with an icon, that rises a little way and hides its object. It starts hidden.
class pvFlyToast : public Component {
 public:
  static constexpr float DEFAULT_FLY_TIME = 1;
  static constexpr float DEFAULT_FLY_HEIGHT = 0.5f;

  Ref<Sprite> toastIcon;
  Ref<TextMesh> msgTxt;
  /// Seconds and world units of the rise; the defaults stand in for what is not above 0.
  float ShowTime = 0;
  float FlyHeight = 0;
  Ease easeType = Ease::Linear;

  /// Shows the toast and starts a rise. Without `iconName` the icon stays as it is. An earlier rise still hides
  /// the toast when its time is over.
  void Play(Vec3 startLocalPos, std::string_view msg, std::string_view iconName = {});
  /// Rises from where the shown toast stands, in place of an earlier `Fly`.
  void Fly();
  void StopFly();

 protected:
  void OnCreate() override { Owner().Hide(); }
  void OnDisable() override;

 private:
  Routine FlyRoutine();

  Job fly_;
};

}  // namespace ovlet
