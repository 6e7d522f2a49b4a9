#pragma once

#include "engine/Component.h"
#include "hub/SceneTable.h"

namespace ovlet {

class LaborScene : public Component {
 public:
  static void LoadScene(std::optional<SceneTable> prevSceneInfo);

  static inline std::optional<SceneTable> PREV_SCENE_INFO;
};

}  // namespace ovlet
