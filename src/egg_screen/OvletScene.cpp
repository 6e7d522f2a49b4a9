#include "egg_screen/OvletScene.h"

#include "engine/Resources.h"

namespace ovlet {

void OvletScene::LoadScene(int stageId) {
  STAGE_ID = stageId;
  Screens::Load("OvletScene");
}

}  // namespace ovlet
