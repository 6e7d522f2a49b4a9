#pragma once

#include "uikit/EffectPool.h"
#include "uikit/pvAnimMove.h"

namespace ovlet {

/// A pool of things that fly along one path, made when the manager starts. The clones have no parent, so the
/// path's ends are world positions.
class pvAnimMovePoolManager : public Component {
 public:
  Template<pvAnimMove> baseObject;
  int bakeCount = 0;

  void Bake();
  /// Does nothing when none is idle.
  void PlayNext();
  /// The mover that `PlayNext` will send off, to change its text or picture first; null when none is idle.
  pvAnimMove* PeekNext() const { return bakedObjectQueue_.Peek(); }
  void EnqueueOnMoveDone(pvAnimMove& bakedObject) { bakedObjectQueue_.GiveBack(bakedObject); }

 protected:
  void OnStart() override { Bake(); }

 private:
  EffectPool<pvAnimMove> bakedObjectQueue_{WhenIdle::Hidden};
};

}  // namespace ovlet
