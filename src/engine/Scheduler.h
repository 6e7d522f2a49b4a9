#pragma once

#include <memory>
#include <vector>

#include "engine/Event.h"
#include "engine/Routine.h"

namespace ovlet {

class Component;

/// Runs routines and delayed calls when they fall due. Game code reaches it through `Component`.
class Scheduler {
 public:
  enum class Lifetime { WhileShown, WhileScreenLasts };

  void Start(Component& owner, Routine routine, Lifetime lifetime, Job* job);
  void Invoke(Component& owner, float seconds, Callback call, Job* job);

  /// Delayed calls first, then routines, each in the order they were started.
  void Step();
  void EndScreenRoutines();

 private:
  struct Task;
  struct DelayedCall;

  static void Resume(Task& task);

  std::vector<std::shared_ptr<DelayedCall>> calls_;
  std::vector<std::shared_ptr<Task>> tasks_;
};

}  // namespace ovlet
