#pragma once

#include <optional>
#include <string>

#include "data/MonRank.h"
#include "data/OvletRewardConf.h"

namespace ovlet {

/// One thing that an egg can pay: a row of the reward table, and how far its chance has been shifted.
struct OvletReward {
  const OvletRewardConfRow* Conf;
  /// In percentage points, by the badge and the timed buff.
  float AppliedItemAbility = 0;

  /// The weight in the draw.
  float Chance() const { return Conf->Chance + AppliedItemAbility; }
  int RewardId() const { return Conf->Id; }
  const std::string& RewardStringId() const { return Conf->StringId; }
  const std::string& DebugName() const { return Conf->Name; }
  const std::string& RewardName() const;

  bool Is(OvletRewardConf::rowIds rowId) const { return RewardStringId() == OvletRewardConf::NameOf(rowId); }
  /// Of the monster that it pays; none for an item.
  std::optional<MonRank> Rank() const;
  bool IsMonsterReward() const { return Rank().has_value(); }
  bool IsGoldReward() const { return Is(OvletRewardConf::ID_GoldBox); }
  /// Gold alone grows with the stage.
  int CalcGiveCount(int stageId) const { return IsGoldReward() ? Conf->GiveCount * stageId : Conf->GiveCount; }
};

}  // namespace ovlet
