#pragma once

#include "egg_screen/HitFx.h"

namespace ovlet {

/// What the extra blow of the bonus-hit glove looks and sounds like. It lands anywhere on the egg.
class BonusHitFx : public HitFx {
 public:
  static constexpr const char* BONUS_HIT_SOUND = "bonus_hit";

  static inline Ref<BonusHitFx> instance;

  void Setup();
  void Play_TouchFx(int power);

 protected:
  void OnCreate() override { instance = this; }
};

}  // namespace ovlet
