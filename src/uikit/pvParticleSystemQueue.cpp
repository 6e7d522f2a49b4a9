/*
 * Takes an idle effect, moves it into place before playing it, and books its return after its
 * `Duration`.
 */
#include "uikit/pvParticleSystemQueue.h"

namespace ovlet {

void pvParticleSystemQueue::OnCreate() {
  if (makeQueueOnAwake) MakeQueue();
}

void pvParticleSystemQueue::PlayNext(Vec3 position) {
  ParticleSystem* effect = queue_.Take();
  if (!effect) return;
  effect->Owner().SetPosition(position);
  effect->Play();
  queue_.GiveBackAfter(*this, effect->Duration(), *effect);
}

}  // namespace ovlet
