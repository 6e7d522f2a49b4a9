#pragma once

#include "engine/Input.h"
#include "engine/Object.h"

namespace ovlet {

/// Turns fingers on the egg into hits. A press hits once; a finger that keeps moving hits over and over.
class EggTouchController : public Component {
 public:
  /// Screen pixels a step, along either axis, above which a touch is a rub.
  static constexpr float RUB_WIDTH_SENSIBILITY = 2.7f;
  /// Seconds between two hits, whatever the number of fingers.
  static constexpr float TOUCH_TIME_SENSIBILITY = 0.03f;

  static inline Ref<EggTouchController> Instance;

  /// After every hit, with its world point.
  Event<Vec2> OnEggTouched;

  Ref<Object> touch_zone_;
  bool TapEnabled = false;
  bool RubEnabled = false;

  void SetTouchEnabled(bool enabled) { TapEnabled = RubEnabled = enabled; }

  /// Once a visit, when the egg exists: what the equipped glove adds, and the effects.
  void Setup();
  /// For each egg. It also ends a buff.
  void Init_TouchPower();
  /// Multiplies the touch power until the next egg.
  void StartTouchPowerBuff(float buffAbility);
  void QuitTouchPowerBuff(float /*buffAbility*/) { Init_TouchPower(); }

 protected:
  void OnCreate() override { Instance = this; }
  void OnEnable() override;

 private:
  void Setup_BonusHitPower();
  void Setup_EggFx();
  void Setup_BonusHitFx();
  void Setup_ItemGoldBonus();

  void OnTouchDown(const Gesture& gesture);
  void OnTouchUp() { is_finger_released_ = true; }
  bool CheckTouch(const Gesture& gesture);
  void HitEgg(Vec2 point);
  void BonusHit();
  void PayGloveGold(Vec2 point);

  int touch_power_ = 0;
  /// The part of the touch power that the buff adds.
  int buffPower_ = 0;
  int bonus_hit_power_ = 0;
  /// Chances are in percent.
  float bonus_hit_invoke_ = 0;
  int itemGoldBonus_Count_ = 0;
  float itemGoldBonus_Trigger_ = 0;
  bool showGoldFx_Yellow_ = false;
  bool is_finger_released_ = false;
  double lastTouchInputTime_ = 0;
};

}  // namespace ovlet
