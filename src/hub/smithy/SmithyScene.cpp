#include "hub/smithy/SmithyScene.h"

#include "engine/Resources.h"

namespace ovlet {

void SmithyScene::LoadScene(std::optional<Item> item, std::optional<SceneTable> prevSceneInfo) {
  LOAD_TARGET_ITEM = std::move(item);
  PREV_SCENE_INFO = std::move(prevSceneInfo);
  Screens::Load("SmithyScene");
}

}  // namespace ovlet
