#pragma once

#include <vector>

#include "data/Monster.h"
#include "egg_screen/OvletReward.h"

namespace ovlet {

/// Draws what an egg will pay, before it can be hit. The weights hold for one visit of the egg screen.
class OvletRewardManager {
 public:
  /// Starts from the table afresh, and applies the equipped badge.
  static void Setup();
  /// The player's very first egg is not left to chance, and no legend comes before its stage is cleared.
  static void PickRandomReward(int stageId);

  /// The timed buff moves points from the missile to a reward. Its shift is in the weights at most once.
  static void Start_RewardBuff(OvletRewardConf::rowIds rewardId, int buffAbility);
  static void Quit_RewardBuff(OvletRewardConf::rowIds rewardId, int buffAbility);

  /// In the table's order.
  static const std::vector<OvletReward>& Rewards() { return rewards_; }
  /// Null before `Setup`.
  static OvletReward* GetReward(OvletRewardConf::rowIds rowId);
  static const OvletReward& PickedReward() { return pickedReward_.value(); }
  /// Null unless the reward is a monster.
  static const MonsterPtr& PickedMonster() { return pickedMonster_; }

 private:
  static void CreateRewardList();
  static void ApplyItems();
  static void ApplyBadge(OvletRewardConf::rowIds target, float ability);
  static void ShiftFromMissile(OvletRewardConf::rowIds rewardId, int points);
  static const OvletReward& GetRandomReward();
  static MonsterPtr GetRandomMonster(int stageId);

  static inline std::vector<OvletReward> rewards_;
  static inline std::optional<OvletReward> pickedReward_;
  static inline MonsterPtr pickedMonster_;
  static inline bool IS_BUFF_APPLYED = false;
};

}  // namespace ovlet
