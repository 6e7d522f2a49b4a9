#include "data/OvletHelper.h"

#include "data/FloatConf.h"
#include "data/ItemHelper.h"
#include "data/MonConfig.h"
#include "data/Numbers.h"

// The order of the float steps decides how a half is rounded, so it is part of the game's balance.

namespace ovlet {
namespace {

constexpr float PERCENT = OvletConfig::MISSILE_POWER_WEIGHT;
constexpr int BARE_TOUCH_POWER = 1;
constexpr float MISSILES_PER_NUCLEUS = 10;

/// What a glove whose ability is a percentage adds to `power`; nothing unless it is worn.
float GloveBonus(ItemConf::rowIds gloveId, int power) {
  const Item glove = Item::GetItem(gloveId);
  return glove.IsEquipped() ? glove.CurrAbility() * static_cast<float>(power) * PERCENT : 0.0f;
}

float MissileShare(int eggFullHp) { return static_cast<float>(eggFullHp) * OvletConfig::MISSILE_POWER_WEIGHT; }

int WithMissileGlove(float share) {
  const int power = RoundHalfEven(share);
  return RoundHalfEven(GloveBonus(ItemConf::ID_MissilePower, power) + static_cast<float>(power));
}

}  // namespace

int OvletHelper::CalcTouchPower() {
  std::int64_t normalPower = BARE_TOUCH_POWER;
  int evolvedPower = 0;
  for (const auto& [stageId, monsters] : MonConfig::monsters()) {
    for (const MonsterPtr& monster : monsters) {
      if (monster->IsCaptured()) normalPower += monster->Power();
      if (const MonsterPtr evolved = monster->GetEvoMonster(); evolved->IsCaptured())
        evolvedPower += evolved->BasePower();
    }
  }
  const int gloveBonus = Truncate(GloveBonus(ItemConf::ID_EvoPower, evolvedPower));
  // A damaged level must not leave the player unable to break an egg.
  return std::max(Saturate(normalPower + evolvedPower + gloveBonus), BARE_TOUCH_POWER);
}

int OvletHelper::CalcBonusHitPower(int eggFullHp) {
  const Item glove = Item::GetItem(ItemConf::ID_BonusHit);
  if (!glove.IsEquipped()) return 0;
  const float gain = FloatConf::Value(FloatConf::ID_BonusHitEnchant_Inc) * static_cast<float>(glove.EnchantLevel());
  const float rate = FloatConf::Value(FloatConf::ID_BonusHitRate) + gain;
  return RoundHalfEven(rate * PERCENT * static_cast<float>(eggFullHp));
}

float OvletHelper::CalcBonusHitInvoke() {
  for (const Item& item : ItemHelper::GetEquippedItems()) {
    if (item.Is(ItemConf::ID_BonusHit)) return item.CurrAbility();
  }
  return 0;
}

int OvletHelper::CalcMissilePower(int eggFullHp) { return WithMissileGlove(MissileShare(eggFullHp)); }

int OvletHelper::CalcNucleusPower(int eggFullHp) {
  return WithMissileGlove(MissileShare(eggFullHp) * MISSILES_PER_NUCLEUS);
}

}  // namespace ovlet
