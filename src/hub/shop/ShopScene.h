#pragma once

#include "engine/Component.h"
#include "hub/SceneTable.h"

namespace ovlet {

class ShopScene : public Component {
 public:
  static void LoadScene(std::optional<SceneTable> table);

  static inline std::optional<SceneTable> prevSceneInfo;
};

}  // namespace ovlet
