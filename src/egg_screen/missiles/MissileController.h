#pragma once

#include <vector>

#include "egg_screen/missiles/MissileFx.h"
#include "egg_screen/missiles/MissileGaugeBar.h"
#include "engine/Resources.h"
#include "uikit/pvButton.h"
#include "uikit/pvFlyingToast.h"

namespace ovlet {

/// The missile strike. Holding the main missile button runs the gauge; letting go spends one missile and drops
/// a run of five on the egg, the harder the higher the gauge stood. Its object must stay shown when the game's
/// controls are hidden, so that a run is always seen through.
class MissileController : public Component {
 public:
  enum class MissileTypes { Missile, Nucleus };

  static constexpr int MISSILE_COUNT_PER_RUN = 5;
  static constexpr float MISSILE_DROP_INTERVAL_SEC = 0.15f;

  /// A release at `gauge` or above multiplies the power by `factor`.
  struct Grade {
    float gauge;
    float factor;
  };
  static constexpr Grade PERFECT{0.9f, 2};
  static constexpr Grade GOOD{0.5f, 1.5f};

  static inline Ref<MissileController> instance;

  /// With the power of each missile that lands, whether or not there is an egg to hit.
  Event<int> OnEachMissileExploded;

  Ref<pvButton> missileBtn;
  Ref<pvButton> nucleusBtn;
  Ref<MissileGaugeBar> missileGaugeBar;
  Ref<pvFlyingToast> perfectToast;
  Ref<pvFlyingToast> goodToast;
  Template<MissileFx> missileFxSpawnBase;
  Template<MissileFx> nucleusFxSpawnBase;

  /// Of the run last started. Runs may overlap, and each keeps what it started with.
  MissileTypes CurrMissileType = MissileTypes::Missile;
  int CurrMissilePower = 0;

  /// Once the stage's egg exists: the powers are shares of its hit points.
  void Setup();

  /// A free run of normal missiles. `callback` runs when the last has landed.
  void OnFlyingMissileTouched(Callback callback);
  /// A run of the current kind and power.
  void FireMissiles(Callback callback);
  void RefreshMissileBtn();

  static int MissileCount();
  static int NucleusCount();
  /// Both also redraw the buttons.
  static void SetMissileCount(int count);
  static void SetNucleusCount(int count);

 protected:
  void OnCreate() override { instance = this; }
  void OnEnable() override;

 private:
  void InitMissilePower();

  void OnMissileBtnDown(pvButton& btn);
  void OnMissileBtnUp(pvButton& btn);
  void OnMissileBtnCancelled(pvButton& btn);
  void OnMissileBtnComplete();
  void EndCharge();
  /// Praises a high release, and answers how much stronger it makes the run.
  float GradeRelease(float gauge);
  /// False when the player has none.
  static bool Spend(MissileTypes type);
  void EnableButtons(bool enabled);

  Routine FireMissilesRoutine(MissileTypes type, int power, Callback callback);

  int missilePower_ = 0;
  int nucleusPower_ = 0;
  std::vector<Ref<MissileFx>> spawnedMissileFxs_;
  std::vector<Ref<MissileFx>> spawnedNucleusFxs_;
  /// The button whose press runs the gauge. No other release fires.
  Ref<pvButton> chargingBtn_;
};

}  // namespace ovlet
