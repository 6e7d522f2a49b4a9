#pragma once

#include "engine/Component.h"

namespace ovlet {

class MapScene : public Component {
 public:
  static void LoadScene();
};

}  // namespace ovlet
