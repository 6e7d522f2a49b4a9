#include "hub/item_box/ItemBoxScene.h"

#include "engine/Resources.h"

namespace ovlet {

void ItemBoxScene::LoadScene(std::optional<SceneTable> prevSceneInfo) {
  if (prevSceneInfo) PREV_SCENE_INFO = std::move(prevSceneInfo);
  Screens::Load("ItemBoxScene");
}

}  // namespace ovlet
