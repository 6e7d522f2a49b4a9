#pragma once

namespace ovlet {

struct OvletConfig {
  /// The share of an egg's full hit points that one missile deals.
  static constexpr float MISSILE_POWER_WEIGHT = 0.01f;
};

/// How hard the player hits an egg. Each formula reads the save afresh, so keep the result rather than
/// asking at every touch.
struct OvletHelper {
  static int CalcTouchPower();
  /// 0 without the bonus-hit glove.
  static int CalcBonusHitPower(int eggFullHp);
  /// The chance of a bonus hit, in percent.
  static float CalcBonusHitInvoke();
  static int CalcMissilePower(int eggFullHp);
  static int CalcNucleusPower(int eggFullHp);
};

}  // namespace ovlet
