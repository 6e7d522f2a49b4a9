/*
 * Keeps delayed calls and routines in two lists and, on each step, runs those that are due and
 * still live. A routine runs to its next wait, which sets when it is due again. Stopping work only
 * marks it; the end of a step removes it.
 */
#include "engine/Scheduler.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/Time.h"

namespace ovlet {
namespace {

bool IsDue(double moment, double now) { return moment <= now + Time::SLACK; }

template <class Work>
void DropEnded(std::vector<std::shared_ptr<Work>>& works) {
  std::erase_if(works, [](const auto& work) { return !work->IsLive(); });
}

}  // namespace

struct Scheduler::Task final : Job::Work {
  Task(Component& component, Routine body, Lifetime span)
      : owner(component), epoch(component.routineEpoch_), lifetime(span), routine(std::move(body)) {}

  // A `WhileShown` task ends once its component's epoch has moved on from the one it started with;
  // a `WhileScreenLasts` task ignores the epoch. Both end with their owner.
  bool IsLive() const override {
    const Component* component = stopped ? nullptr : owner.Get();
    return component && (lifetime == Lifetime::WhileScreenLasts || component->routineEpoch_ == epoch);
  }

  Ref<Component> owner;
  unsigned epoch;
  Lifetime lifetime;
  Routine routine;
  Routine::Cursor cursor;
  double due = Time::Now();
  double resumedAt = 0;
};

struct Scheduler::DelayedCall final : Job::Work {
  bool IsLive() const override { return !stopped && owner; }

  Ref<Component> owner;
  double due = 0;
  Callback call;
};

void Scheduler::Start(Component& owner, Routine routine, Lifetime lifetime, Job* job) {
  const auto task = std::make_shared<Task>(owner, std::move(routine), lifetime);
  // Named before the first run, so the routine can already be stopped through its job during that
  // run.
  if (job) job->Name(task);
  tasks_.push_back(task);
  Resume(*task);
}

void Scheduler::Invoke(Component& owner, float seconds, Callback call, Job* job) {
  const auto& delayed = calls_.emplace_back(std::make_shared<DelayedCall>());
  delayed->owner = owner;
  delayed->due = Time::Now() + seconds;
  delayed->call = std::move(call);
  if (job) job->Name(delayed);
}

void Scheduler::Resume(Task& task) {
  task.resumedAt = Time::Now();
  bool waiting = false;
  // If the routine throws, the assignment is never reached, `waiting` stays false and the task
  // ends.
  Guarded([&] { waiting = task.routine.Resume(task.cursor); });
  if (!waiting) task.stopped = true;
  // Waits shorter than a step would otherwise pile up a debt that the next long wait pays off.
  const double countedFrom = std::max(task.due, task.resumedAt - Time::STEP);
  // With a step of 0.02, a routine due at 10.00 but resumed at 10.01 that waits 0.5 is next due at
  // 10.50, not 10.51.
  task.due = task.cursor.wait > 0 ? countedFrom + task.cursor.wait : task.resumedAt + Time::STEP;
}

void Scheduler::Step() {
  const double now = Time::Now();

  // Indexed, because running work starts more of it. Nothing is freed until all of it has suspended.
  for (std::size_t i = 0, count = calls_.size(); i < count; ++i) {
    DelayedCall& delayed = *calls_[i];
    if (!IsDue(delayed.due, now) || !delayed.IsLive()) continue;
    // Marked before the call, so its job no longer counts it as running while the callback works.
    delayed.stopped = true;
    Guarded(delayed.call);
  }
  for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
    Task& task = *tasks_[i];
    // The `resumedAt` test skips a routine that a delayed call started in this same step, since it
    // has already had its first run.
    if (IsDue(task.due, now) && task.resumedAt < now && task.IsLive()) Resume(task);
  }
  DropEnded(calls_);
  DropEnded(tasks_);
}

void Scheduler::EndScreenRoutines() {
  for (const auto& task : tasks_) {
    if (task->lifetime == Lifetime::WhileScreenLasts) task->stopped = true;
  }
}

}  // namespace ovlet
