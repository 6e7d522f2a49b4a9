/*
 * Shows and pays one gift from a box: a press of its button is passed on as OnClick with the gift
 * itself, and the toast text and the payment both take their amount from giveCount(). The stage id
 * must be set before either is asked for.
 */
#include "side_games/gift_box/GiftOvletGift.h"

#include "data/UserResourceDB.h"
#include "egg_screen/touch_power_buff/TouchPowerBuffManager.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "text/Format.h"

namespace ovlet {

std::string_view GiftOvletGift::IconNameOf(GiftTypes type) {
  // Indexed by the enum's value, so a new kind needs its icon at the same position; at() throws
  // past the end.
  constexpr std::array ICONS{"icon_touch_power_buff", "icon_digestive", "icon_stone", "icon_evo_fruit", "icon_gem"};
  return ICONS.at(static_cast<std::size_t>(type));
}

GiftOvletGift& GiftOvletGift::InstantiateGift(std::string_view giftName) {
  return Resources::Instantiate<GiftOvletGift>(Format(RES_PATH, giftName));
}

void GiftOvletGift::OnCreate() {
  giftButton_ = Owner().Get<pvButton>();
  floatingAnim_ = Owner().Get<pvAnimFloating>();
}

void GiftOvletGift::OnEnable() {
  Listen(giftButton_->OnClick, [this] { OnClick(*this); });
}

int GiftOvletGift::giveCount() const {
  if (currentStageId == 0) Log::Error("currentStageId가 없습니다.");
  // A base of 3 on stage 4 gives 12 when scaled, otherwise 3.
  return applyStageIdToGiveCount ? baseGiveCount * currentStageId : baseGiveCount;
}

std::string GiftOvletGift::userFriendlyGiveCountString() const {
  return flyingToastMessagePREfix + Grouped(giveCount()) + flyingToastMessagePOSTfix;
}

void GiftOvletGift::WriteGiveCount() const {
  const int count = giveCount();
  switch (giftType) {
    // The buff alone is written together with its stage.
    case GiftTypes::Buff: return TouchPowerBuffManager::WriteRemainBuffCount(currentStageId, count);
    case GiftTypes::Digestive: return UserResourceDB::AddDigestPotionCount(count);
    case GiftTypes::EnchantStone: return UserResourceDB::AddStoneCount(count);
    case GiftTypes::EvoFruit: return UserResourceDB::AddEvoFruitCount(count);
    case GiftTypes::Gem: return UserResourceDB::AddGemCount(count);
  }
}

}  // namespace ovlet
