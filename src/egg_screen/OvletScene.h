#pragma once

#include "engine/Component.h"

namespace ovlet {

class OvletScene : public Component {
 public:
  static void LoadScene(int stageId);

  static inline int STAGE_ID = 1;
};

}  // namespace ovlet
