/*
 * Places the target in the frame and then scales it to fit.
 */
#include "uikit/pvImageSizer.h"

#include "engine/Renderer.h"
#include "uikit/pvTransformHelper.h"

namespace ovlet {

void pvImageSizer::OnEnable() {
  if (hideMeshOnEnable) Owner().Get<Renderer>().visible = false;
  if (target) Run();
}

void pvImageSizer::Run() {
  // Comes first, so that the local position below is measured from the frame.
  target->SetParent(Owner());
  target->SetLocalPosition({0, 0, -0.01f});
  pvTransformHelper::SetScaleByContainer(*target, Owner(), scaleRate);
}

}  // namespace ovlet
