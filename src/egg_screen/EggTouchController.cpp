/*
 * Filters touches on the egg and turns the accepted ones into damage, feedback and glove gold.
 * OnTouchDown drops touches that the game state, an open window or the touch zone rules out,
 * CheckTouch limits the pace and tells taps from rubs, and then the hit, the bonus hit, the gold
 * and the event follow in that order. Setup needs the egg, and the touch power stays 0 until
 * Init_TouchPower.
 */
#include "egg_screen/EggTouchController.h"

#include <cmath>

#include "data/IntConf.h"
#include "data/Item.h"
#include "data/OvletHelper.h"
#include "data/UserResourceDB.h"
#include "egg_screen/BonusHitFx.h"
#include "egg_screen/Egg.h"
#include "egg_screen/EggSFXPlayer.h"
#include "egg_screen/OvletScene.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "uikit/TopGIB.h"
#include "uikit/pvWindowManager.h"

namespace ovlet {

void EggTouchController::OnEnable() {
  Listen(Touch::OnDown(), &EggTouchController::OnTouchDown);
  Listen(Touch::OnUp(), &EggTouchController::OnTouchUp);
}

void EggTouchController::Setup() {
  Setup_BonusHitPower();
  Setup_EggFx();
  Setup_BonusHitFx();
  Setup_ItemGoldBonus();
}

void EggTouchController::Setup_BonusHitPower() {
  bonus_hit_power_ = OvletHelper::CalcBonusHitPower(Egg::Instance->FullHp());
  bonus_hit_invoke_ = OvletHelper::CalcBonusHitInvoke();
}

void EggTouchController::Setup_EggFx() { EggSFXPlayer::Instance->Setup(); }

void EggTouchController::Setup_BonusHitFx() { BonusHitFx::instance->Setup(); }

void EggTouchController::Setup_ItemGoldBonus() {
  const Item goldGlove = Item::GetItem(ItemConf::ID_BonusGold);
  showGoldFx_Yellow_ = goldGlove.IsEquipped();
  // The gold glove wins when both are equipped. With neither, the trigger stays 0 and PayGloveGold
  // never pays.
  const Item glove = showGoldFx_Yellow_ ? goldGlove : Item::GetItem(ItemConf::ID_BonusSilver);
  if (glove.IsEquipped()) {
    const auto power = showGoldFx_Yellow_ ? IntConf::ID_GoldTouchItem_Power : IntConf::ID_SilverTouchItem_Power;
    // The payout grows with the stage: a power of 5 pays 15 on stage 3.
    itemGoldBonus_Count_ = OvletScene::STAGE_ID * IntConf::Value(power);
    itemGoldBonus_Trigger_ = glove.CurrAbility();
  }
  Log::Info(Format("@Setup Item Gold Bonus>> Gold={0}, trigger={1}%", itemGoldBonus_Count_, itemGoldBonus_Trigger_));
}

void EggTouchController::Init_TouchPower() {
  touch_power_ = OvletHelper::CalcTouchPower();
  buffPower_ = 0;
  Log::Info(Format("#TouchPower# Init TouchPower={0}", touch_power_));
  TopGIB::Instance->RefreshTouchPowerInfo(touch_power_, buffPower_);
}

void EggTouchController::StartTouchPowerBuff(float buffAbility) {
  // Starts from the plain power and not from touch_power_, so a second buff replaces the first
  // instead of multiplying it. A base of 15 with an ability of 1.5 gives 22.5, rounded to the even
  // 22, of which 7 count as the buff.
  const int base = OvletHelper::CalcTouchPower();
  touch_power_ = RoundHalfEven(static_cast<float>(base) * buffAbility);
  buffPower_ = Saturate(std::int64_t{touch_power_} - base);
  Log::Info(Format("#TouchPower# Buff TouchPower={0}+{1}", base, buffPower_));
  TopGIB::Instance->RefreshTouchPowerInfo(base, buffPower_);
}

void EggTouchController::OnTouchDown(const Gesture& gesture) {
  using enum OvletScene::GameStates;
  const auto state = OvletScene::Instance->GameState;
  if (pvWindowManager::GetWindowCount() > 0 || state == GoldGame || state == Ending) return;
  if (gesture.picked != touch_zone_) return;

  if (CheckTouch(gesture)) {
    HitEgg(gesture.worldPoint);
    BonusHit();
    PayGloveGold(gesture.worldPoint);
    OnEggTouched(gesture.worldPoint);
  }
  // Set even when CheckTouch refuses the touch, so a finger held down cannot tap again before
  // OnTouchUp; it can only rub.
  is_finger_released_ = false;
}

bool EggTouchController::CheckTouch(const Gesture& gesture) {
  if (Time::Now() - lastTouchInputTime_ < TOUCH_TIME_SENSIBILITY) return false;
  // Noted before the kind of touch is judged, so a refused tap or rub starts the wait as well.
  lastTouchInputTime_ = Time::Now();
  // The larger axis decides, not the length: a step of (2, -3) is a rub, but (2, 2) is not.
  const bool isRub = std::max(std::abs(gesture.delta.x), std::abs(gesture.delta.y)) > RUB_WIDTH_SENSIBILITY;
  return isRub ? RubEnabled : TapEnabled && is_finger_released_;
}

void EggTouchController::HitEgg(Vec2 point) {
  // The hit point events are raised inside this call, so their listeners run before the hit is
  // seen or heard.
  Egg::Instance->ApplyDamage(touch_power_);
  EggSFXPlayer::Instance->Play_TouchFx(point, touch_power_);
}

void EggTouchController::BonusHit() {
  // The draw is a whole number from 0 to 99. A chance of 5 lets 0 to 4 through, and a chance of 0
  // lets nothing through.
  if (bonus_hit_invoke_ <= static_cast<float>(Random::Range(0, 100))) return;
  Egg::Instance->ApplyDamage(bonus_hit_power_);
  BonusHitFx::instance->Play_TouchFx(bonus_hit_power_);
}

void EggTouchController::PayGloveGold(Vec2 point) {
  if (Random::Range(0.0f, 100.0f) >= itemGoldBonus_Trigger_) return;
  UserResourceDB::AddGoldCount(itemGoldBonus_Count_);
  TopGIB::Instance->RefreshGoldCount();
  EggSFXPlayer::Instance->Show_GoldToast(point, itemGoldBonus_Count_);
  EggSFXPlayer::Instance->Show_GoldToastEffect(point, showGoldFx_Yellow_);
}

}  // namespace ovlet
