#include "uikit/pvAnimMovePoolManager.h"

#include "text/Format.h"

namespace ovlet {

void pvAnimMovePoolManager::Bake() {
  int number = 0;
  bakedObjectQueue_.Fill(baseObject, bakeCount, nullptr, [&](pvAnimMove& clone) {
    clone.Owner().name = Format("{0}(Baked {1})", baseObject.name, number++);
    clone.OnMoveDone.Add(*this, [this](pvAnimMove& done) { EnqueueOnMoveDone(done); });
  });
}

void pvAnimMovePoolManager::PlayNext() {
  pvAnimMove* mover = bakedObjectQueue_.Take();
  if (!mover) return;
  // One that set off on being shown would otherwise finish twice, and stand in the queue twice.
  mover->StopMove();
  mover->PlayMove();
}

}  // namespace ovlet
