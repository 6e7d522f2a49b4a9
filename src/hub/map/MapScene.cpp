#include "hub/map/MapScene.h"

#include "engine/Resources.h"

namespace ovlet {

void MapScene::LoadScene() { Screens::Load("MapScene"); }

}  // namespace ovlet
