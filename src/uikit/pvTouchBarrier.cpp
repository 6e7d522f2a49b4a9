/*
 * Fetches the shared barrier on demand, starts it inactive and switches it off again whenever the
 * screen changes.
 */
#include "uikit/pvTouchBarrier.h"

#include "uikit/KeptInstance.h"
#include "uikit/pvTransformHelper.h"

namespace ovlet {

pvTouchBarrier& pvTouchBarrier::INSTANCE() { return KeptInstance(instance_, RES_NAME); }

void pvTouchBarrier::OnCreate() {
  SetIs_Activated(false);
  Screens::OnChanged().Add(*this, [this] { SetIs_Activated(false); });
}

void pvTouchBarrier::SetPositionZ(float z) { pvTransformHelper::SetZ(Owner(), z); }

}  // namespace ovlet
