#pragma once

#include <vector>

#include "data/Monster.h"

namespace ovlet {

/// Questions about the monster catalogue. The records handed out are the shared normal forms, in
/// catalogue order. A stage or a position that does not exist throws `std::out_of_range`.
struct MonHelper {
  static const std::vector<MonsterPtr>& GetMonstersByStageId(int stageId);
  static std::vector<MonsterPtr> GetMonstersByStageIdAndRank(int stageId, MonRank rank);
  static std::vector<MonsterPtr> GetNotLegendMonstersByStageId(int stageId);

  static MonsterPtr GetMonsterByStageIdAndIdx(int stageId, int idx);
  static MonsterPtr GetLegendMonsterByStageId(int stageId);
  /// Null for an id that the catalogue lacks, which every evolved id is.
  static MonsterPtr GetMonsterByMonId(int monId);
  static MonsterPtr GetMonsterByStageIdAndMonId(int stageId, int monId);

  /// Normal forms only.
  static int CalcTotalMonsterCount();
  static int CalcCaptured_Norm_MonCount();
  static int CalcCaptured_Norm_MonCount(int stageId);
  static int CalcCaptured_Evo_MonCount();
  static int CalcCaptured_Evo_MonCount(int stageId);
};

}  // namespace ovlet
