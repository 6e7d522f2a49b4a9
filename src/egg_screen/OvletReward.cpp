/*
 * Finds a reward's display text by its numeric row id, and works out its rank by matching it
 * against the four monster rows, so that an item has none.
 */
#include "egg_screen/OvletReward.h"

#include "text/pvLang.h"

namespace ovlet {

const std::string& OvletReward::RewardName() const { return pvLang::Get(Format("OVLET_REWARD_{0}", RewardId())); }

std::optional<MonRank> OvletReward::Rank() const {
  if (Is(OvletRewardConf::ID_CommonMon)) return MonRank::COMMON;
  if (Is(OvletRewardConf::ID_UncommonMon)) return MonRank::UNCOMMON;
  if (Is(OvletRewardConf::ID_RareMon)) return MonRank::RARE;
  if (Is(OvletRewardConf::ID_LegendMon)) return MonRank::LEGEND;
  return std::nullopt;
}

}  // namespace ovlet
