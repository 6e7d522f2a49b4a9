#include "hub/lab/LaborScene.h"

#include "engine/Resources.h"

namespace ovlet {

void LaborScene::LoadScene(std::optional<SceneTable> prevSceneInfo) {
  if (prevSceneInfo) PREV_SCENE_INFO = std::move(prevSceneInfo);
  Screens::Load("LaborScene");
}

}  // namespace ovlet
