#pragma once

#include <string>

#include "engine/Resources.h"

namespace ovlet {

class ParticleSystem;
class Sprite;
class TrailRenderer;
class pvButton;
class pvFlyingToast;
class pvTutorialFinger;

/// Makes a new object in the loaded screen from a template, and returns the component that matters.
/// The loaders of UI-kit components are templates only so that this floor need not see the kit.
class ResLoader {
 public:
  enum class ParticleSystemNames { FxItemLoopBig, FxExplosionCoin, FxExplosionMissile };
  enum class ButtonNames { Btn_TutoItemGift };
  enum class TrailRendererNames { FxTrailRub };
  enum class FlyingToastNames { ResourceFlyingToast };

  static Sprite& GetItemImage(int itemId);
  static ParticleSystem& GetParticleSystem(ParticleSystemNames name);
  static TrailRenderer& GetTrailRenderer(TrailRendererNames name);

  template <class Button = pvButton>
  static Button& GetButton(ButtonNames name) {
    return Resources::Instantiate<Button>(PathOf(name));
  }

  template <class Finger = pvTutorialFinger>
  static Finger& GetFinger() {
    return Resources::Instantiate<Finger>(FINGER_PATH);
  }

  template <class Toast = pvFlyingToast>
  static Toast& GetFlyingToast(FlyingToastNames name) {
    return Resources::Instantiate<Toast>(PathOf(name));
  }

  /// Where the scenes register each template.
  static constexpr const char* FINGER_PATH = "Tutorial/Finger";
  static std::string ItemImagePath(int itemId);
  static std::string PathOf(ParticleSystemNames name);
  static std::string PathOf(ButtonNames name);
  static std::string PathOf(TrailRendererNames name);
  static std::string PathOf(FlyingToastNames name);
};

}  // namespace ovlet
