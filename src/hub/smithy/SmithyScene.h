#pragma once

#include "data/Item.h"
#include "engine/Component.h"
#include "hub/SceneTable.h"

namespace ovlet {

class SmithyScene : public Component {
 public:
  static void LoadScene(std::optional<Item> item, std::optional<SceneTable> prevSceneInfo);

  static inline std::optional<Item> LOAD_TARGET_ITEM;
  static inline std::optional<SceneTable> PREV_SCENE_INFO;
};

}  // namespace ovlet
