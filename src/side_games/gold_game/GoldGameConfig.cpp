/*
 * Builds the working tables from the base tables and the equipped items, then draws coins and play
 * times from them by weight.
 */
#include "side_games/gold_game/GoldGameConfig.h"

#include <algorithm>

#include "data/ItemHelper.h"
#include "data/RandomItemPicker.h"

namespace ovlet {

std::string_view GoldGameConfig::NameOf(GoldType type) {
  constexpr std::string_view NAMES[] = {"gold", "silver", "bronze"};
  return NAMES[static_cast<std::size_t>(type)];
}

void GoldGameConfig::ApplyEquipments() {
  const float extraSeconds = ItemHelper::EquippedAbility(ItemConf::ID_GoldGameTime);
  // Starts from the base values each time, so repeated calls do not add the bonus twice.
  std::ranges::transform(BASE_PLAY_TIMES, play_times_.begin(), &PlayTime::Copy);
  for (PlayTime& time : play_times_) time.play_time_sec_ += extraSeconds;

  const float bronzeToGold = ItemHelper::EquippedAbility(ItemConf::ID_GoldGameGold);
  std::ranges::transform(BASE_GOLDS, golds_.begin(), &Gold::Copy);
  // What gold gains bronze loses, so the sum stays 100: a bonus of 10 makes 43, 33 and 24.
  Row(GoldType::gold).chance_ += bronzeToGold;
  Row(GoldType::bronze).chance_ -= bronzeToGold;
}

const GoldGameConfig::Gold& GoldGameConfig::Pick_RandomGold() { return RandomItemPicker::Pick(golds_); }

float GoldGameConfig::Pick_RandomPlayTime() { return RandomItemPicker::Pick(play_times_).play_time_sec_; }

}  // namespace ovlet
