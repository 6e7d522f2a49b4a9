#pragma once

namespace ovlet {

/// Progress is never stored: it follows from the collection, so the two cannot disagree.
struct StageHelper {
  /// Every monster of the stage but its legend has been caught.
  static bool IsStageClear(int stageId);
  /// The first stage, or one that follows a cleared stage.
  static bool IsAvailable(int stageId);
  static int HighestOpenStage();
};

}  // namespace ovlet
