/*
 * Checks the timing and the ending of coroutines and delayed calls owned by a component. Most
 * tests start a few with a callback that records the number of the current step, let the game run,
 * and compare the recorded numbers. A second is sixty steps, so a wait of 0.1 ends in step 6. Jobs
 * are handles by which running work can be stopped or asked about.
 */
#include "engine/Routine.h"

#include <stdexcept>

#include "support/EngineTest.h"

namespace ovlet {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Waits each of `waits` in turn, and calls `then` after each.
Routine After(std::vector<float> waits, Callback then) {
  // The parameters are taken by value because the coroutine goes on long after its caller's
  // arguments are gone.
  for (const float wait : waits) {
    co_await Seconds(wait);
    then();
  }
}

Routine InTurn(Routine first, Routine second) {
  // An error in the first leaves through this line, so the second is never begun.
  co_await std::move(first);
  co_await std::move(second);
}

class RoutineTest : public EngineTest {
 protected:
  /// The steps in which `note` was called.
  std::vector<std::int64_t> steps;
  Callback note = [this] { steps.push_back(game.engine.StepCount()); };
  Component& owner = Make<Component>();
  Job job;
};

TEST_F(RoutineTest, ShortWaitsKeepTheirPace) {
  owner.Start(After(std::vector(30, 0.03f), note));
  game.Wait(2);
  ASSERT_EQ(steps.size(), 30u);
  // Thirty waits of 0.03 make 0.9 seconds, or 54 steps. Rounding each of them up to two whole
  // steps would give 60, so what is left over has to be carried along.
  EXPECT_EQ(steps.back(), 54);
}

TEST_F(RoutineTest, WaitsShorterThanAStepTakeOneEachAndPileUpNoDebt) {
  owner.Start(InTurn(After(std::vector(20, 0.001f), note), After({0.5f}, note)));
  game.Wait(2);
  ASSERT_EQ(steps.size(), 21u);
  EXPECT_EQ(steps[19], 20);
  // The short waits ask for 0.02 seconds in total but take 20 steps. If that lateness were made up
  // for, the half second after them would be cut short instead of lasting about 30 steps.
  EXPECT_NEAR(steps[20], 50, 1);
}

TEST_F(RoutineTest, AWaitForTheNextStepIsNotTakenOffTheFollowingOne) {
  owner.Start(After({NextStep().value, 0.5f}, note));
  game.Wait(1);
  EXPECT_THAT(steps, ElementsAre(1, 31));
}

TEST_F(RoutineTest, OneStartedByAnotherFirstResumesInTheNextStep) {
  // The wait of zero begins in step 6 and ends in step 7. The delayed call behaves alike, from
  // step 12 to 13.
  owner.Start(After({0.1f}, [&] { owner.Start(After({0}, note)); }));
  owner.Invoke(0.2f, [&] { owner.Start(After({0}, note)); });
  game.Wait(1);
  EXPECT_THAT(steps, ElementsAre(7, 13));
}

TEST_F(RoutineTest, AnErrorEndsTheAwaitingRoutinesButNoOthers) {
  const Callback fail = [] { throw std::runtime_error("oops"); };
  // The second innermost routine fails in step 12. The error passes through both levels of
  // waiting, so the last routine never notes anything, and it is logged once.
  owner.Start(InTurn(InTurn(After({0.1f}, note), After({0.1f}, fail)), After({0.1f}, note)), job);
  owner.Start(After({0.5f}, note));
  game.Wait(1);
  EXPECT_THAT(steps, ElementsAre(6, 30));
  EXPECT_THAT(log.TakeFaults(), ElementsAre(HasSubstr("oops")));
  EXPECT_FALSE(job.IsRunning());
}

TEST_F(RoutineTest, OneThatEndsItselfRunsOnToItsNextWaitAndIsThenFreed) {
  const std::function<void(Component&)> endings[] = {
      [&](Component&) { job.Stop(); },
      [](Component& self) { self.StopRoutines(); },
      [](Component& self) { self.Owner().Destroy(); },
      [](Component& self) {
        self.Owner().Hide();
        self.Owner().Show();
      },
  };
  for (const auto& end : endings) {
    Component& self = Make<Component>();
    const auto runs = std::make_shared<int>();
    const Callback body = [&, runs] {
      end(self);
      ++*runs;
    };
    // The first routine has two waits, so a second run would be counted if it were resumed after
    // its end. The one behind it would record a step.
    self.Start(InTurn(After({0, 0}, [runs, body] { body(); }), After({0}, note)), job);
    game.Step(5);
    EXPECT_EQ(*runs, 1);
    // A coroutine that was stopped but not freed would still hold its copies of the callback, and
    // with them the counter.
    EXPECT_EQ(runs.use_count(), 2) << "only `runs` and `body` are left to hold it";
    EXPECT_FALSE(job.IsRunning());
  }
  EXPECT_THAT(steps, IsEmpty());
}

TEST_F(RoutineTest, HidingEndsOnlyWhatRunsWhileShown) {
  owner.Start(After({0.1f}, note));
  owner.StartOnScreen(After({0.2f}, note));
  owner.Invoke(0.3f, note);
  owner.Owner().Hide();
  // Started while its object is hidden, this one never runs. The routine tied to the screen and
  // the delayed call go on, in steps 12 and 18.
  owner.Start(After({0.4f}, note));
  game.Wait(1);
  EXPECT_THAT(steps, ElementsAre(12, 18));
}

TEST_F(RoutineTest, AScreenLoadEndsTheScreensWorkButNotThatOfKeptObjects) {
  Component& kept = Make<Component>();
  kept.Owner().KeepAcrossScreens();
  kept.Start(After({0.1f}, note));
  // Work tied to the screen ends with it even on a kept object, while the object's ordinary
  // routine and its delayed call live on.
  kept.StartOnScreen(After({0.2f}, note));
  kept.Invoke(0.3f, note);
  owner.Invoke(0.4f, note);
  LoadScreen("Next");
  game.Wait(1);
  EXPECT_THAT(steps, ElementsAre(6, 18));
}

TEST_F(RoutineTest, DelayedCallsRunBeforeRoutinesAndCanCancelWhatIsDueInTheSameStep) {
  owner.Start(After({0.1f}, note), job);
  // In step 6 this call comes first and stops the job, so neither note due in that step is made.
  // The call it adds with no delay waits for step 7.
  owner.Invoke(0.1f, [&] {
    EXPECT_TRUE(job.IsRunning());
    job.Stop();
    owner.Invoke(0, note, job);
  });
  owner.Invoke(0.1f, note, job);
  game.Wait(1);
  EXPECT_THAT(steps, ElementsAre(7));
}

}  // namespace
}  // namespace ovlet
