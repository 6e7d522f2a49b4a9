/*
 * Answers questions by scanning the shared catalogue, one stage at a time or all stages in
 * ascending id. The templates at the top do the scanning and the public methods supply the
 * condition. Lookups hand out pointers to the catalogue's own records, so a change made through
 * one is seen by every holder. Capture totals are not stored; they are recounted from the save at
 * each call.
 */
#include "data/MonHelper.h"

#include <algorithm>
#include <iterator>

#include "data/MonConfig.h"

namespace ovlet {
namespace {

// Copies the pointers, not the monsters. The result is empty when nothing matches, but an unknown
// stage still throws.
std::vector<MonsterPtr> Select(int stageId, auto isWanted) {
  std::vector<MonsterPtr> selected;
  std::ranges::copy_if(MonHelper::GetMonstersByStageId(stageId), std::back_inserter(selected), isWanted);
  return selected;
}

MonsterPtr Find(int stageId, auto isWanted) {
  const auto& stage = MonHelper::GetMonstersByStageId(stageId);
  const auto found = std::ranges::find_if(stage, isWanted);
  return found != stage.end() ? *found : nullptr;
}

int Count(int stageId, auto isWanted) {
  return static_cast<int>(std::ranges::count_if(MonHelper::GetMonstersByStageId(stageId), isWanted));
}

int CountInAllStages(auto isWanted) {
  int count = 0;
  // The ids come from the map itself, so looking each stage up again inside Count cannot throw.
  for (const auto& [stageId, stage] : MonConfig::monsters()) count += Count(stageId, isWanted);
  return count;
}

bool IsLegend(const MonsterPtr& monster) { return monster->Rank() == MonRank::LEGEND; }
bool IsCaptured(const MonsterPtr& monster) { return monster->IsCaptured(); }
// The evolved form is a temporary record, and its capture count is read under its own id: for
// monster 57 that is 1057. Whether the normal form is still owned plays no part.
bool HasEvolved(const MonsterPtr& monster) { return monster->GetEvoMonster()->IsCaptured(); }

}  // namespace

const std::vector<MonsterPtr>& MonHelper::GetMonstersByStageId(int stageId) {
  return MonConfig::monsters().at(stageId);
}

std::vector<MonsterPtr> MonHelper::GetMonstersByStageIdAndRank(int stageId, MonRank rank) {
  return Select(stageId, [rank](const MonsterPtr& monster) { return monster->Rank() == rank; });
}

std::vector<MonsterPtr> MonHelper::GetNotLegendMonstersByStageId(int stageId) {
  return Select(stageId, [](const MonsterPtr& monster) { return !IsLegend(monster); });
}

MonsterPtr MonHelper::GetMonsterByStageIdAndIdx(int stageId, int idx) {
  // Positions count from 0 while OrderNo counts from 1, so position 9 is the tenth monster. A
  // negative position becomes a huge unsigned one and is refused by at().
  return GetMonstersByStageId(stageId).at(static_cast<std::size_t>(idx));
}

MonsterPtr MonHelper::GetLegendMonsterByStageId(int stageId) { return Find(stageId, IsLegend); }

MonsterPtr MonHelper::GetMonsterByMonId(int monId) {
  for (const auto& [stageId, stage] : MonConfig::monsters()) {
    // A stage without the id gives null and the search moves on; the first match ends it.
    if (MonsterPtr monster = GetMonsterByStageIdAndMonId(stageId, monId)) return monster;
  }
  return nullptr;
}

MonsterPtr MonHelper::GetMonsterByStageIdAndMonId(int stageId, int monId) {
  return Find(stageId, [monId](const MonsterPtr& monster) { return monster->monsterId() == monId; });
}

int MonHelper::CalcTotalMonsterCount() {
  return CountInAllStages([](const MonsterPtr&) { return true; });
}

int MonHelper::CalcCaptured_Norm_MonCount() { return CountInAllStages(IsCaptured); }

int MonHelper::CalcCaptured_Norm_MonCount(int stageId) { return Count(stageId, IsCaptured); }

int MonHelper::CalcCaptured_Evo_MonCount() { return CountInAllStages(HasEvolved); }

int MonHelper::CalcCaptured_Evo_MonCount(int stageId) { return Count(stageId, HasEvolved); }

}  // namespace ovlet
