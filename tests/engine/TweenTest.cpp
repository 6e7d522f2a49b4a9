/*
 * Checks movement and scaling over time: arrival, replacement, loops, stopping and chaining. The
 * tweens are linear and last one second, or sixty steps, so a value halfway or a quarter of the
 * way can be worked out exactly. A shared counter tells how many have completed, which matters as
 * much as the final position.
 */
#include "engine/Tween.h"

#include "support/EngineTest.h"

namespace ovlet {
namespace {

class TweenTest : public EngineTest {
 protected:
  TweenOptions OneSecond(Loop loop = Loop::None) {
    return {.time = 1, .ease = Ease::Linear, .loop = loop, .onComplete = [this] { ++completed; }};
  }

  Object& parent = NewObject("parent");
  Object& object = parent.AddChild("object");
  int completed = 0;
};

TEST_F(TweenTest, ArrivesExactlyAndOnTimeInWorldOrLocalSpace) {
  parent.SetPosition({1, 1});
  Object& sibling = parent.AddChild("sibling", {0, 0, -2});
  TweenOptions local = OneSecond();
  local.local = true;
  Tween::MoveTo(object, {3, 1}, OneSecond());
  Tween::MoveToXY(sibling, {0.3f, 0.7f}, local);
  game.Step(30);
  // The parent's move puts the object at (1, 1) in the world, and halfway to (3, 1) is (2, 1).
  EXPECT_THAT(object.Position(), IsAt(2, 1));
  game.Step(29);
  EXPECT_EQ(completed, 0);
  game.Step();
  EXPECT_EQ(completed, 2);
  // Compared exactly, since the last step must set the target itself and not a sum of small moves.
  // The depth is left alone.
  EXPECT_EQ(sibling.LocalPosition(), Vec3(0.3f, 0.7f, -2));
}

TEST_F(TweenTest, ANewTweenTakesOverItsOwnKindAndComesBackToRest) {
  object.SetScale(2);
  Tween::MoveFrom(object, {4, 0}, OneSecond());
  Tween::ScaleFrom(object, {0, 0}, OneSecond());
  EXPECT_THAT(object.Position(), IsAt(4, 0));
  game.Step(30);
  // The first scaling is halfway, at a scale of 1. The new one must return to the resting scale of
  // 2 and not to what it finds. The replaced tween never completes, so the count is two.
  Tween::ScaleFrom(object, {0, 0}, OneSecond());
  game.Wait(2);
  EXPECT_EQ(object.Scale(), Vec2(2, 2));
  EXPECT_THAT(object.Position(), IsAt(0, 0));
  EXPECT_EQ(completed, 2);
}

TEST_F(TweenTest, LoopsNeverCompleteAndAnOffsetAddsToOtherMoves) {
  Tween::MoveBy(object, {4, 0}, OneSecond(Loop::PingPong));
  Tween::ScaleTo(object, {5, 5}, OneSecond(Loop::Repeat));
  game.Step(30);
  object.Translate({0, 1});
  game.Step(45);
  // After 75 steps the movement is a quarter of the way back, at 4 * 0.75 = 3, and the upward
  // shift made in between is kept. The repeating scale is a quarter into its second round: 1 + 4 *
  // 0.25 = 2.
  EXPECT_THAT(object.Position(), IsAt(3, 1));
  EXPECT_THAT(object.Scale(), IsAt(2, 2));
  EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, StoppedOrDestroyedItNeverCompletes) {
  Job job;
  TweenOptions named = OneSecond();
  named.job = &job;
  Object& doomed = NewObject("doomed");
  Tween::MoveTo(doomed, {1, 1}, OneSecond());
  Tween::MoveTo(object, {4, 0}, OneSecond());
  Tween::ScaleTo(object, {5, 5}, named);
  // Hiding does not pause a tween, so both go on under the hidden parent.
  parent.Hide();
  game.Step(15);
  doomed.Destroy();
  // The move ends after a quarter, at 4 * 0.25 = 1. The scaling is of another kind and runs on to
  // the half, 1 + 4 * 0.5 = 3, until its job is stopped.
  Tween::StopTree(parent, Tween::Kind::Move);
  game.Step(15);
  job.Stop();
  game.Wait(1);
  EXPECT_THAT(object.Position(), IsAt(1, 0));
  EXPECT_THAT(object.Scale(), IsAt(3, 3));
  EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, ACompletionMayBeginTheNextTween) {
  TweenOptions first = OneSecond();
  first.onComplete = [&] { Tween::MoveTo(object, {2, 2}, OneSecond()); };
  Tween::MoveTo(object, {2, 0}, first);
  // The first takes 60 steps, which leaves 30 for half of the second, so no step is lost between
  // them.
  game.Step(90);
  EXPECT_THAT(object.Position(), IsAt(2, 1));
}

TEST(EaseTest, NoEaseJumps) {
  for (const Ease ease : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutSine, Ease::OutQuint, Ease::OutExpo,
                          Ease::OutBack, Ease::OutBounce}) {
    for (float i = 0; i < 1000; ++i) {
      // A thousandth of the time may change the value by a hundredth at most, which allows steep
      // curves but no gap, not even at the very end.
      ASSERT_NEAR(Eased(ease, i / 1000), Eased(ease, (i + 1) / 1000), 0.01) << static_cast<int>(ease) << " at " << i;
    }
  }
}

}  // namespace
}  // namespace ovlet
