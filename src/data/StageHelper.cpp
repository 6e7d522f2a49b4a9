#include "data/StageHelper.h"

#include <algorithm>

#include "data/MonHelper.h"

namespace ovlet {

bool StageHelper::IsStageClear(int stageId) {
  return std::ranges::none_of(MonHelper::GetNotLegendMonstersByStageId(stageId),
                              [](const MonsterPtr& monster) { return monster->CaptureCount() == 0; });
}

bool StageHelper::IsAvailable(int stageId) { return stageId == 1 || IsStageClear(stageId - 1); }

}  // namespace ovlet
