#pragma once

#include "engine/Object.h"

namespace ovlet {

/// Sits on a frame, an object with a renderer, and fits a picture into it.
class pvImageSizer : public Component {
 public:
  /// The frame only marks the place and is not drawn.
  bool hideMeshOnEnable = false;
  float scaleRate = 1;
  /// The picture. When it is set, the sizer runs each time it is enabled.
  Ref<Object> target;

  /// Makes `target` a child of the frame, centred just in front of it and scaled to fit.
  void Run();

 protected:
  void OnEnable() override;
};

}  // namespace ovlet
