#pragma once

#include "engine/Sprite.h"

namespace ovlet {

/// Fades its object's sprite out and in again, over and over, while it is shown.
class pvAnimFade_TODO : public Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine Fade();

  Color restColor_;
};

}  // namespace ovlet
