/*
 * Turns a press and release of the main missile button into a run of missiles on the egg. The
 * press starts the gauge; the release stops it, spends one from the stored count and scales the
 * base power by the gauge value. A coroutine then plays the lanes one after another and takes off
 * the hit points. Setup must come before the first run, as it fills both the powers and the lanes.
 * Free runs skip the gauge and the count but use the same coroutine.
 */
#include "egg_screen/missiles/MissileController.h"

#include "data/OvletHelper.h"
#include "data/UserResourceDB.h"
#include "egg_screen/Egg.h"
#include "egg_screen/OvletScene.h"
#include "egg_screen/missiles/MissileButtonView.h"
#include "text/Format.h"
#include "tutorials/Tutorial_Missile.h"

namespace ovlet {
namespace {

constexpr Vec3 PRAISE_POSITION{0, 0, -0.1f};

std::vector<Ref<MissileFx>> SpawnLanes(const Template<MissileFx>& spawnBase) {
  std::vector<Ref<MissileFx>> lanes;
  for (int lane = 0; lane < MissileController::MISSILE_COUNT_PER_RUN; ++lane) {
    // The lane number selects the clone's entry in STAND_BY_POS, which holds five. Raising
    // MISSILE_COUNT_PER_RUN alone would make the at() there throw.
    lanes.emplace_back(spawnBase.Clone())->Setup(lane);
  }
  return lanes;
}

void HitEgg(int power) {
  Egg& egg = *Egg::Instance;
  // Checked for every missile, because the egg may reach 0 or the game state may change in the
  // middle of a run.
  if (OvletScene::Instance->GameState == OvletScene::GameStates::OvletGame && egg.CurrHp() > 0) {
    egg.SetCurrHp(Saturate(std::int64_t{egg.CurrHp()} - power));
  }
}

}  // namespace

void MissileController::OnEnable() {
  for (const Ref<pvButton>& btn : {missileBtn, nucleusBtn}) {
    Listen(btn->OnButtonDown, &MissileController::OnMissileBtnDown);
    Listen(btn->OnButtonUp, &MissileController::OnMissileBtnUp);
    // This handler is given no button, so each lambda keeps its own copy of btn, which outlasts
    // the loop.
    Listen(btn->OnPressCancelled, [this, btn] { OnMissileBtnCancelled(*btn); });
  }
}

void MissileController::Setup() {
  InitMissilePower();
  spawnedMissileFxs_ = SpawnLanes(missileFxSpawnBase);
  spawnedNucleusFxs_ = SpawnLanes(nucleusFxSpawnBase);
}

void MissileController::InitMissilePower() {
  missilePower_ = OvletHelper::CalcMissilePower(Egg::Instance->FullHp());
  nucleusPower_ = OvletHelper::CalcNucleusPower(Egg::Instance->FullHp());
  Log::Info(Format("@Setup Missile Power = {0}", missilePower_));
  Log::Info(Format("@Setup Nucleus Power = {0}", nucleusPower_));
}

int MissileController::MissileCount() { return UserResourceDB::MissileCount(); }

int MissileController::NucleusCount() { return UserResourceDB::NucleusCount(); }

void MissileController::SetMissileCount(int count) {
  UserResourceDB::SetMissileCount(count);
  MissileButtonView::INSTANCE->Refresh(false);
}

void MissileController::SetNucleusCount(int count) {
  UserResourceDB::SetNucleusCount(count);
  MissileButtonView::INSTANCE->Refresh(false);
}

void MissileController::RefreshMissileBtn() { MissileButtonView::INSTANCE->Refresh(true); }

void MissileController::OnMissileBtnDown(pvButton& btn) {
  // A press on the small button starts no charge; MissileButtonView answers its click with a swap.
  if (!MissileButtonView::INSTANCE->IsMainButton(btn)) return;
  // No charge begins, so the release of this press fires nothing.
  if (Tutorial_Missile::INSTANCE->CanPlay()) return Tutorial_Missile::INSTANCE->Play();
  chargingBtn_ = btn;
  missileGaugeBar->Show();
  missileGaugeBar->MoveGaugeBar();
}

void MissileController::OnMissileBtnUp(pvButton& btn) {
  if (chargingBtn_ != btn || Tutorial_Missile::INSTANCE->IsTutorialPlaying()) return;
  // Done before the checks that may give up, so the sweep ends in either case. The bar keeps its
  // value, which is graded below.
  EndCharge();

  const MissileTypes type = missileBtn == btn ? MissileTypes::Missile : MissileTypes::Nucleus;
  // A second finger may have swapped the buttons meanwhile.
  if (!MissileButtonView::INSTANCE->IsMainButton(btn) || !Spend(type)) return missileGaugeBar->Hide();

  const double basePower = type == MissileTypes::Missile ? missilePower_ : nucleusPower_;
  CurrMissileType = type;
  // With a base power of 20, a release at 0.3 gives 20, at 0.6 gives 30 and at 0.95 gives 40.
  CurrMissilePower = RoundHalfEven(basePower * GradeRelease(missileGaugeBar->Value()));
  // Both buttons stay disabled until the run calls back, so no new charge begins while these
  // missiles fall.
  EnableButtons(false);
  FireMissiles([this] { OnMissileBtnComplete(); });
}

void MissileController::OnMissileBtnCancelled(pvButton& btn) {
  // The cancel of a press that started no charge must not stop a gauge that the other button is
  // running.
  if (chargingBtn_ != btn) return;
  EndCharge();
  missileGaugeBar->Hide();
}

void MissileController::OnMissileBtnComplete() {
  missileGaugeBar->Hide();
  EnableButtons(true);
}

void MissileController::EndCharge() {
  chargingBtn_ = nullptr;
  missileGaugeBar->StopGaugeBar();
}

float MissileController::GradeRelease(float gauge) {
  // Below 0.5 the factor is 1 and no toast flies.
  if (gauge < GOOD.gauge) return 1;
  const bool isPerfect = gauge >= PERFECT.gauge;
  (isPerfect ? perfectToast : goodToast)->PlayFly(PRAISE_POSITION);
  return isPerfect ? PERFECT.factor : GOOD.factor;
}

bool MissileController::Spend(MissileTypes type) {
  const bool isNormal = type == MissileTypes::Missile;
  const int count = isNormal ? MissileCount() : NucleusCount();
  if (count <= 0) return false;
  // Going through the setters also refreshes the view: spending the last one hides its button and
  // lets the other kind take the main seat.
  isNormal ? SetMissileCount(count - 1) : SetNucleusCount(count - 1);
  return true;
}

void MissileController::EnableButtons(bool enabled) {
  missileBtn->SetIsEnabled(enabled);
  nucleusBtn->SetIsEnabled(enabled);
}

void MissileController::OnFlyingMissileTouched(Callback callback) {
  CurrMissileType = MissileTypes::Missile;
  // The plain base power, with no gauge factor. Neither the count nor the buttons change.
  CurrMissilePower = missilePower_;
  FireMissiles(std::move(callback));
}

void MissileController::FireMissiles(Callback callback) {
  Start(FireMissilesRoutine(CurrMissileType, CurrMissilePower, std::move(callback)));
}

Routine MissileController::FireMissilesRoutine(MissileTypes type, int power, Callback callback) {
  const auto& lanes = type == MissileTypes::Missile ? spawnedMissileFxs_ : spawnedNucleusFxs_;
  for (const Ref<MissileFx>& lane : lanes) {
    lane->Play(power);
    // The damage follows this wait and not the end of the lane's own animation. The next lane
    // starts after the hit, so five lanes take about 0.75 seconds.
    co_await Seconds(MISSILE_DROP_INTERVAL_SEC);
    HitEgg(power);
    OnEachMissileExploded(power);
  }
  callback();
}

}  // namespace ovlet
