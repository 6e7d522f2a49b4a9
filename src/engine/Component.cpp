/*
 * Passes a component's routines and delayed calls to the scheduler with the right lifetime, and
 * turns changes in its object's visibility into `OnEnable` and `OnDisable`. `SyncEnabled` may be
 * called at any time, as it acts only on a real change. Listeners joined while enabled are cut off
 * on the way out.
 */
#include "engine/Component.h"

#include "engine/Engine.h"

namespace ovlet {
namespace {

using Lifetime = Scheduler::Lifetime;

Scheduler& TheScheduler() { return Engine::Current().scheduler; }

}  // namespace

void Component::Start(Routine routine) {
  if (owner_->IsShown()) TheScheduler().Start(*this, std::move(routine), Lifetime::WhileShown, nullptr);
}

void Component::Start(Routine routine, Job& job) {
  // On a hidden object the routine is dropped and `job` is left untouched.
  if (owner_->IsShown()) TheScheduler().Start(*this, std::move(routine), Lifetime::WhileShown, &job);
}

void Component::StartOnScreen(Routine routine) {
  TheScheduler().Start(*this, std::move(routine), Lifetime::WhileScreenLasts, nullptr);
}

void Component::StartOnScreen(Routine routine, Job& job) {
  TheScheduler().Start(*this, std::move(routine), Lifetime::WhileScreenLasts, &job);
}

void Component::Invoke(float seconds, Callback call) {
  TheScheduler().Invoke(*this, seconds, std::move(call), nullptr);
}

void Component::Invoke(float seconds, Callback call, Job& job) {
  TheScheduler().Invoke(*this, seconds, std::move(call), &job);
}

void Component::StopListening() {
  for (Connection& connection : std::exchange(whileEnabled_, {})) connection.Disconnect();
}

void Component::SyncEnabled() {
  const bool enabled = awake_ && owner_->IsShown();
  if (enabled == enabled_) return;
  // Set before the handlers run, because a handler may show or hide its own object and so come
  // back in here.
  enabled_ = enabled;
  if (enabled) {
    if (!started_) Engine::Current().world.QueueStart(*this);
    Guarded([this] { OnEnable(); });
    // It may have hidden its own object, and gone on to listen all the same.
    if (!enabled_) StopListening();
  } else {
    // Comes before `OnDisable`, so events raised there no longer reach this component.
    StopListening();
    Guarded([this] { OnDisable(); });
  }
}

}  // namespace ovlet
