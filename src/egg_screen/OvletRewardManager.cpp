/*
 * Holds the weighted list of rewards for the egg screen and draws from it what the next egg pays.
 * `Setup` has to run first, because it fills the list that the badge, the timed buff and the draw
 * all work on. Badges and buffs change only the shift stored beside each table row, and the draw
 * sums the shifted weights anew each time. A picked reward is a copy, so a later change to the
 * weights does not touch it; a new pick is needed for that.
 */
#include "egg_screen/OvletRewardManager.h"

#include <algorithm>
#include <utility>

#include "data/ItemHelper.h"
#include "data/MonHelper.h"
#include "data/OvletDB.h"
#include "data/StageHelper.h"
#include "engine/Random.h"

namespace ovlet {
namespace {

using enum OvletRewardConfRowId;

/// Who gives up a point for a badge, one after the other.
constexpr OvletRewardConf::rowIds CHANCE_DECREASE_ORDER[] = {
    ID_CommonMon, ID_UncommonMon,  ID_CommonMon,    ID_UncommonMon, ID_CommonMon, ID_UncommonMon,
    ID_Missile,   ID_DigestPotion, ID_EnchantStone, ID_GoldBox,     ID_EvoFruit};

constexpr int FIRST_MONSTER_ID = 1;

/// None for an item that is no badge.
std::optional<OvletRewardConf::rowIds> RewardFavouredBy(const Item& item) {
  if (item.Is(ItemConf::ID_DigestPotion)) return ID_DigestPotion;
  if (item.Is(ItemConf::ID_GoldBox)) return ID_GoldBox;
  if (item.Is(ItemConf::ID_EnchantStone)) return ID_EnchantStone;
  if (item.Is(ItemConf::ID_EvoFruit)) return ID_EvoFruit;
  if (item.Is(ItemConf::ID_Rare)) return ID_RareMon;
  if (item.Is(ItemConf::ID_Legend)) return ID_LegendMon;
  return std::nullopt;
}

std::string Describe(const MonsterPtr& monster) {
  return monster ? Format("{0} {1}", monster->MonsterName(), ToString(monster->Rank())) : "null";
}

}  // namespace

// The fresh list carries no buff shift, so the flag has to be cleared with it. Left true, it would
// make `Start_RewardBuff` do nothing on the new weights.
void OvletRewardManager::Setup() {
  CreateRewardList();
  ApplyItems();
  IS_BUFF_APPLYED = false;
}

void OvletRewardManager::CreateRewardList() {
  rewards_.clear();
  for (const OvletRewardConfRow& row : OvletRewardConf::Instance().Rows) rewards_.push_back({&row});
}

// The pointer leads into `rewards_`, so it holds only until `CreateRewardList` fills the list
// again. A row that the table lacks gives null.
OvletReward* OvletRewardManager::GetReward(OvletRewardConf::rowIds rowId) {
  const auto found = std::ranges::find_if(rewards_, [&](const OvletReward& reward) { return reward.Is(rowId); });
  return found == rewards_.end() ? nullptr : &*found;
}

void OvletRewardManager::ApplyItems() {
  int index = 0;
  for (const Item& item : ItemHelper::GetEquippedItems()) {
    Log::Info(Format("#Item# 장착 중인 아이템[{0}]={1}", index++, item.ItemName()));
    // A damaged save can hold a badge in another kind's slot, where it counts for nothing.
    const auto target = RewardFavouredBy(item);
    if (target && item.IsEquipped()) ApplyBadge(*target, item.CurrAbility());
  }
}

// Adds the whole ability to the target, then collects it from the others, at most one point per
// entry of the order. An ability of 2.5 for the rare monster takes 1 from common, 1 from uncommon
// and 0.5 from common again. The target is skipped, so that it never pays for itself.
void OvletRewardManager::ApplyBadge(OvletRewardConf::rowIds target, float ability) {
  GetReward(target)->AppliedItemAbility += ability;
  float remaining = ability;
  for (const auto rowId : CHANCE_DECREASE_ORDER) {
    if (remaining <= 0) break;
    if (rowId == target) continue;
    OvletReward& giver = *GetReward(rowId);
    const float taken = std::min(1.0f, remaining);
    giver.AppliedItemAbility -= taken;
    remaining -= taken;
    Log::Info(Format("#Reward# 확률 차감 {0} -= {1}%", giver.DebugName(), taken));
  }
}

void OvletRewardManager::Start_RewardBuff(OvletRewardConf::rowIds rewardId, int buffAbility) {
  if (!std::exchange(IS_BUFF_APPLYED, true)) ShiftFromMissile(rewardId, buffAbility);
}

void OvletRewardManager::Quit_RewardBuff(OvletRewardConf::rowIds rewardId, int buffAbility) {
  if (std::exchange(IS_BUFF_APPLYED, false)) ShiftFromMissile(rewardId, -buffAbility);
}

void OvletRewardManager::ShiftFromMissile(OvletRewardConf::rowIds rewardId, int points) {
  GetReward(ID_Missile)->AppliedItemAbility -= static_cast<float>(points);
  GetReward(rewardId)->AppliedItemAbility += static_cast<float>(points);
}

// The reward is picked before the monster, because `GetRandomMonster` reads the rank of
// `pickedReward_`. Drawing again after a barred legend leaves the odds among the other rewards in
// proportion.
void OvletRewardManager::PickRandomReward(int stageId) {
  if (OvletDB::EggBreakCount() <= 0) {
    pickedReward_ = rewards_.front();
    pickedMonster_ = MonHelper::GetMonsterByMonId(FIRST_MONSTER_ID);
  } else {
    const bool allowsLegend = StageHelper::IsStageClear(stageId);
    do {
      pickedReward_ = GetRandomReward();
    } while (pickedReward_->Is(ID_LegendMon) && !allowsLegend);
    pickedMonster_ = GetRandomMonster(stageId);
  }
  Log::Info(Format("#Reward# Picked reward={0}\nPicked mon={1}", pickedReward_->DebugName(), Describe(pickedMonster_)));
}

// Draws up to the real sum of the weights, so they need not add up to 100. With weights 50, 30 and
// 20, a draw of 65 passes the first reach of 50 and stops at the second, 80.
const OvletReward& OvletRewardManager::GetRandomReward() {
  float total = 0;
  for (const OvletReward& reward : rewards_) total += reward.Chance();
  Log::Info(Format("#Debug# maxPoint={0}", total));
  const float draw = Random::Range(0.0f, total);
  Log::Info(Format("#Debug# randomPoint={0}", draw));

  float reach = 0;
  for (const OvletReward& reward : rewards_) {
    reach += reward.Chance();
    if (draw < reach) {
      Log::Info(Format("#Debug# picked reward={0} {1}%(point: {2}", reward.DebugName(), reward.Chance(), reach));
      return reward;
    }
  }
  // Comes into play when the draw is not below the last reach, as when it equals the total.
  return rewards_.front();
}

MonsterPtr OvletRewardManager::GetRandomMonster(int stageId) {
  // An item has no rank, and the null returned for it also clears the monster of the egg before.
  const auto rank = pickedReward_->Rank();
  if (!rank) return nullptr;
  const auto candidates = MonHelper::GetMonstersByStageIdAndRank(stageId, *rank);
  int count = 0;
  for (const MonsterPtr& monster : candidates)
    Log::Info(Format("#Debug# rand mon[{0}]={1}", count++, Describe(monster)));
  return candidates.at(static_cast<std::size_t>(Random::Range(0, count)));
}

}  // namespace ovlet
