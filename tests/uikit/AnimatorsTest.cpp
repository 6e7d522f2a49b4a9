/*
 * These tests attach one animator at a time to an object, advance the simulated game with Wait or
 * Step, and compare the object's position, scale, rotation or colour with worked-out values. Waits
 * often run a hundredth of a second past a round time so that a tick due at that moment has
 * happened. Several tests hide the object or call play again halfway, because an animator must
 * neither run twice nor leave its object in a half-finished state.
 */
#include <algorithm>

#include "uikit/Anim_Rotation.h"
#include "uikit/CloudAnimation.h"
#include "uikit/Widgets.h"
#include "uikit/pvAnimBlink.h"
#include "uikit/pvAnimFade_TODO.h"
#include "uikit/pvAnimFloating.h"
#include "uikit/pvAnimMove.h"
#include "uikit/pvAnimRotate.h"
#include "uikit/pvAnimScaleTween.h"
#include "uikit/pvAnimShake.h"
#include "uikit/pvUISlideIn.h"

namespace ovlet {
namespace {

class AnimatorsTest : public EngineTest {
 protected:
  /// A `T` on a block, set up before it is enabled.
  template <class T>
  static T& OnBlock(const Action<T&>& setUp = {}) {
    // The block goes on first, so setUp and the animator's own start can already find a Sprite on
    // the object.
    return Make<T>([&](T& animator) {
      AddBlock(animator.Owner());
      setUp(animator);
    });
  }

  /// The box that the object's position keeps to over that time.
  Bounds Track(const Object& object, double seconds) {
    Bounds track = Bounds::Around(object.Position().XY(), {});
    // The boxes have no size, so the track covers where the origin went and not the object's
    // extent. The hook refers to the local track and must be cleared before returning.
    game.afterStep = [&] { track = track.Union(Bounds::Around(object.Position().XY(), {})); };
    game.Wait(seconds);
    game.afterStep = nullptr;
    return track;
  }
};

TEST_F(AnimatorsTest, AMoverReturnsToItsStartOnlyAfterTellingAListener) {
  auto& mover = Make<pvAnimMove>();
  mover.localMoveTo = {0, 2};
  mover.PlayMove();
  game.Wait(1.2);
  EXPECT_THAT(mover.Owner().Position(), IsAt(0, 2));

  int arrivals = 0;
  mover.OnMoveDone.Add(mover, [&] { ++arrivals; });
  // The mover stands at (0, 2) when it is played again, yet it ends at (0, 0), so its start is not
  // simply where the object stands at that moment.
  mover.PlayMove();
  game.Wait(1.01);
  EXPECT_EQ(arrivals, 1);
  EXPECT_THAT(mover.Owner().Position(), IsAt(0, 0));

  mover.PlayMove();
  game.Wait(0.51);
  mover.StopMove();
  game.Wait(1);
  EXPECT_EQ(arrivals, 1);
  EXPECT_THAT(mover.Owner().Position(), IsAt(0, 1));
}

TEST_F(AnimatorsTest, BlinkingAndFadingNeverLeaveTheSpriteInvisible) {
  Object& object = OnBlock<pvAnimBlink>().Owner();
  object.Add<pvAnimFade_TODO>();
  const Sprite& sprite = object.Get<Sprite>();
  // The sprite switches every half second, and the samples at 0.25, 0.75 and 1.25 s fall in the
  // middle of each phase.
  for (const bool visible : {false, true, false}) {
    game.Wait(0.25);
    EXPECT_EQ(sprite.visible, visible);
    game.Wait(0.25);
  }
  game.Step(9);
  EXPECT_EQ(sprite.color.a, 0);
  game.Step(100);
  EXPECT_EQ(sprite.color.a, 255);
  // This stops partway through a fade, so that hiding has something to restore.
  game.Step(50);
  object.Hide();
  EXPECT_TRUE(sprite.visible);
  EXPECT_EQ(sprite.color.a, 255);
}

TEST_F(AnimatorsTest, FloatingKeepsToItsHeightInOneLoop) {
  auto& floater = Make<pvAnimFloating>();
  floater.floatingSpeed = 0.1f;
  floater.PlayFloating();
  floater.PlayFloating();
  // The first tick moves at once by 0.1. A second loop from the repeated call would have made it
  // 0.2.
  EXPECT_THAT(floater.Owner().Position(), IsAt(0, 0.1));
  EXPECT_THAT(Track(floater.Owner(), 3).Size(), IsAt(0, 0.6));

  floater.Owner().Hide();
  EXPECT_THAT(Track(floater.Owner(), 1).Size(), IsAt(0, 0));
  floater.Owner().SetPosition({0, 2});
  floater.floatingOnEnable = true;
  floater.Owner().Show();
  EXPECT_THAT(Track(floater.Owner(), 3).Center(), IsAt(0, 2));
}

TEST_F(AnimatorsTest, AShakeEndsWhereItBeganEvenWhenCutShort) {
  auto& shake = Make<pvAnimShake>();
  shake.targetTransform = NewObject("Target");
  shake.shakeDistance = {0.1f, 0};
  shake.shakeCount = 2;
  shake.shakeSecond = 0.2f;
  // The second call comes halfway through a 0.2 s shake and must not push the target to -0.1
  // again. The third comes after the end and does.
  for (const float x : {-0.1f, 0.0f, -0.1f, 0.0f}) {
    shake.Shake();
    EXPECT_THAT(shake.targetTransform->Position(), IsAt(x, 0));
    game.Wait(0.1);
  }
  shake.Shake();
  shake.Owner().Hide();
  EXPECT_THAT(shake.targetTransform->Position(), IsAt(0, 0));
  shake.Owner().Show();
  shake.Shake();
  EXPECT_THAT(shake.targetTransform->Position(), IsAt(-0.1, 0));
}

TEST_F(AnimatorsTest, TheTwoRotationsTurnOppositeWays) {
  auto& clockwise = Make<pvAnimRotate>([](pvAnimRotate& it) {
    it.unitAngle = 10;
    it.tickTime = 0.1f;
  });
  auto& counter = Make<Anim_Rotation>([](Anim_Rotation& it) { it.play_on_enable_ = true; });
  counter.Play();
  game.Wait(0.3);
  clockwise.Stop();
  counter.Stop();
  game.Wait(0.3);
  // One turn at the start and one at 0.1, 0.2 and 0.3 s make four turns of 10 degrees.
  EXPECT_FLOAT_EQ(clockwise.Owner().Rotation(), -40);
  EXPECT_FLOAT_EQ(counter.Owner().Rotation(), 55);
}

TEST_F(AnimatorsTest, AScaleTweenCanBeSetUpAfterItIsAddedAndStartsOver) {
  Object& object = NewObject("Gift");
  auto& pop = object.Add<pvAnimScaleTween>();
  // The tween is already on a live object here, so it must not read its settings before the first
  // step. Halfway from 0.5 to 1 is 0.75.
  pop.scaleFrom = {0.5f, 0.5f};
  game.Wait(0.51);
  EXPECT_THAT(object.Scale(), IsAt(0.75, 0.75));
  pop.Play();
  EXPECT_THAT(object.Scale(), IsAt(0.5, 0.5));
  game.Wait(1.1);
  EXPECT_THAT(object.Scale(), IsAt(1, 1));
}

TEST_F(AnimatorsTest, AnInterruptedSlideStillEndsAtHome) {
  Object& panel = Make<pvUISlideIn>([](pvUISlideIn& it) {
                    it.Owner().SetPosition({1, 1});
                    it.slideFrom_LocalPosition = {9, 1};
                  }).Owner();
  game.Wait(0.5);
  panel.Hide();
  panel.Show();
  EXPECT_THAT(panel.Position(), IsAt(9, 1));
  game.Wait(1);
  EXPECT_THAT(panel.Position(), IsAt(1, 1));
}

TEST_F(AnimatorsTest, ACloudLeavesTheSkyWhollyBeforeItComesRound) {
  auto& cloud = OnBlock<CloudAnimation>([](CloudAnimation& it) {
    it.sky = AddBlock(NewObject("Sky"), {4, 4}).Owner();
    it.speed = 0.25f;
  });
  // The sky reaches 2 to each side and the cloud half a unit more, hence 2.5.
  const Bounds track = Track(cloud.Owner(), 2);
  EXPECT_THAT(track.min, IsAt(-2.5, 0));
  EXPECT_THAT(track.max, IsAt(2.5, 0));
}

}  // namespace
}  // namespace ovlet
