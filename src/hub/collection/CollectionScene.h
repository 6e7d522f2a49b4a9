#pragma once

#include "engine/Component.h"
#include "hub/SceneTable.h"

namespace ovlet {

class CollectionScene : public Component {
 public:
  static void LoadScene(int stageId, std::optional<SceneTable> option);

  static inline int loadTargetStageId = 1;
  static inline std::optional<SceneTable> loadOption;
};

}  // namespace ovlet
