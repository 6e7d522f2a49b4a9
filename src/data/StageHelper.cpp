/*
 * Derives which stages are open from the capture counts of their monsters.
 */
#include "data/StageHelper.h"

#include <algorithm>

#include "data/MonHelper.h"
#include "data/StageConfig.h"

namespace ovlet {

bool StageHelper::IsStageClear(int stageId) {
  return std::ranges::none_of(MonHelper::GetNotLegendMonstersByStageId(stageId),
                              [](const MonsterPtr& monster) { return monster->CaptureCount() == 0; });
}

bool StageHelper::IsAvailable(int stageId) { return stageId == 1 || IsStageClear(stageId - 1); }

int StageHelper::HighestOpenStage() {
  // Searches from the last stage downwards. Stage 1 is available without any capture, so the loop
  // ends there at the latest.
  int stageId = StageConfig::StageCount();
  while (!IsAvailable(stageId)) --stageId;
  return stageId;
}

}  // namespace ovlet
