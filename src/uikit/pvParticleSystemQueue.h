#pragma once

#include <string>

#include "engine/ParticleSystem.h"
#include "uikit/EffectPool.h"

namespace ovlet {

/// A pool of particle effects. A request that finds none idle, or no pool yet, is dropped. A clone is hidden
/// once its `Duration` is over, so that should cover the life of its particles.
class pvParticleSystemQueue : public Component {
 public:
  /// Tells the queues of one object apart.
  std::string id;
  Template<ParticleSystem> particleSystem;
  int queueSize = 0;
  /// Otherwise the owner calls `MakeQueue`.
  bool makeQueueOnAwake = false;

  void MakeQueue() { queue_.Fill(particleSystem, queueSize); }
  /// At a world position.
  void PlayNext(Vec3 position);

 protected:
  void OnCreate() override;

 private:
  EffectPool<ParticleSystem> queue_{WhenIdle::Hidden};
};

}  // namespace ovlet
