#include "hub/collection/CollectionScene.h"

#include "engine/Resources.h"

namespace ovlet {

void CollectionScene::LoadScene(int stageId, std::optional<SceneTable> option) {
  loadTargetStageId = stageId;
  loadOption = std::move(option);
  Screens::Load("CollectionScene");
}

}  // namespace ovlet
