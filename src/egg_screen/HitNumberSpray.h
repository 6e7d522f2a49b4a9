#pragma once

#include "engine/Object.h"

namespace ovlet {

/// Goes on a hit's rising number. A rub throws thirty a second from one spot, so each veers off in another
/// direction than the one before, dwindles, and gives way to the newer ones.
class HitNumberSpray : public Component {
 public:
  /// How far the outermost numbers drift to either side.
  float reach = 1;

 protected:
  void OnEnable() override;

 private:
  Routine Drift(float sideways);
};

}  // namespace ovlet
