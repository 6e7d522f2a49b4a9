#include "hub/shop/ShopScene.h"

#include "engine/Resources.h"

namespace ovlet {

void ShopScene::LoadScene(std::optional<SceneTable> table) {
  prevSceneInfo = std::move(table);
  Screens::Load("ShopScene");
}

}  // namespace ovlet
