/*
 * Simulated fingers press a button and two touch relays, and the tests check the events raised and
 * the look that goes with them. The button fixture writes every event into one list, so both the
 * order and the absence of an event can be checked. A finger change takes effect only when the
 * game steps, which is why Hold and Lift each include a step.
 */
#include "uikit/Widgets.h"
#include "uikit/pvBoxColliderRubManager.h"
#include "uikit/pvBoxColliderTouchManager.h"

namespace ovlet {
namespace {

using testing::ElementsAre;

constexpr Color REST{200, 60, 40, 128};
// Pressing lowers red, green and blue by 60 but not below 0, so 200, 60, 40 becomes 140, 0, 0. The
// alpha stays as it was.
constexpr Color PRESSED{140, 0, 0, 128};

class ButtonTest : public EngineTest {
 protected:
  ButtonTest() {
    NewObject("Window", [this](Object& window) {
      button = AddBareButton(window);
      // The uneven scale shows that the pressed size is taken from x alone, 2 * 0.95 = 1.9 on both
      // axes, and that release brings back the original pair.
      button->Owner().SetScale({2, 3});
      face = AddBlock(button->Owner());
      label = AddText(button->Owner());
      face->color = label->color = REST;
      // The label is hidden to check that the tint reaches hidden children too.
      label->Owner().Hide();
    });
    Record(button->OnButtonDown, "ButtonDown");
    Record(button->OnDown, "Down");
    Record(button->OnButtonUp, "ButtonUp");
    Record(button->OnUp, "Up");
    Record(button->OnButtonClick, "ButtonClick");
    Record(button->OnClick, "Click");
    Record(button->OnPressCancelled, "Cancelled");
  }

  void Record(auto& event, const char* name) {
    event.Add(*button, [this, name] { heard.emplace_back(name); });
  }

  void Hold() {
    game.engine.input.FingerDown(0, {});
    game.Step();
  }

  void Lift() {
    game.engine.input.FingerUp(0);
    game.Step();
  }

  void ExpectLook(Vec2 scale, Color color) {
    EXPECT_THAT(button->Owner().Scale(), IsAt(scale.x, scale.y));
    EXPECT_EQ(face->color, color);
    EXPECT_EQ(label->color, color);
  }

  Ref<pvButton> button;
  Ref<Sprite> face;
  Ref<TextMesh> label;
  std::vector<std::string> heard;
};

TEST_F(ButtonTest, ATapGivesFeedbackAndRaisesEveryEventInOrder) {
  Hold();
  ExpectLook({1.9f, 1.9f}, PRESSED);
  Lift();
  ExpectLook({2, 3}, REST);
  EXPECT_THAT(heard, ElementsAre("ButtonDown", "Down", "ButtonUp", "Up", "ButtonClick", "Click"));
  EXPECT_EQ(game.audio.CountOf("button"), 1);
}

TEST_F(ButtonTest, SlidingOffIsNoClick) {
  Hold();
  // The scaled box reaches 1 sideways and 1.5 upwards, so (3, 5) is well outside. Sliding off
  // still raises the up events, unlike a cancelled press.
  game.engine.input.FingerMove(0, {3, 5});
  game.Step();
  ExpectLook({2, 3}, REST);
  Lift();
  EXPECT_THAT(heard, ElementsAre("ButtonDown", "Down", "ButtonUp", "Up"));
}

TEST_F(ButtonTest, HidingItWhilePressedCancelsThePress) {
  Hold();
  button->Owner().Parent()->Hide();
  button->Owner().Parent()->Show();
  ExpectLook({2, 3}, REST);
  Lift();
  EXPECT_THAT(heard, ElementsAre("ButtonDown", "Down", "Cancelled"));
}

TEST_F(ButtonTest, DisablingItWhilePressedCancelsThePressAndLeavesItDark) {
  Hold();
  button->SetIsEnabled(false);
  // The press is undone in size, but the dark colour stays because it also marks a disabled
  // button.
  ExpectLook({2, 3}, PRESSED);
  button->SetIsEnabled(true);
  ExpectLook({2, 3}, REST);
  Lift();
  button->SetIsEnabled(false);
  game.Tap({});
  EXPECT_THAT(heard, ElementsAre("ButtonDown", "Down", "Cancelled"));
}

TEST_F(ButtonTest, ItCanBeDisabledBeforeItIsCreated) {
  NewObject("Locked", [this](Object& window) {
    button = AddBareButton(window, {3, 0});
    face = AddBlock(button->Owner());
    face->color = REST;
    // This runs during set-up, before the button has started. It must still remember the
    // undarkened colour, or enabling it later could not bring REST back.
    button->SetIsEnabled(false);
  });
  EXPECT_EQ(face->color, PRESSED);
  EXPECT_EQ(game.engine.input.Pick({3, 0}), nullptr);
  button->SetIsEnabled(true);
  EXPECT_EQ(face->color, REST);
}

using TouchRelayTest = EngineTest;

TEST_F(TouchRelayTest, OnlyTouchesOnTheTargetItselfAreReported) {
  auto& relay = Make<pvBoxColliderTouchManager>([](auto& it) {
    it.targetCollider = it.Owner().template Add<BoxCollider>(Vec2{4, 4});
    it.Owner().AddChild("Ribbon", {-1, -1}).template Add<BoxCollider>();
  });
  int touches = 0;
  relay.OnObjectTouched.Add(relay, [&] { ++touches; });
  game.Tap({1, 1});
  relay.isTouchEnabled = true;
  game.Tap({1, 1});
  EXPECT_THAT(relay.touchedPoint(), IsAt(1, 1));
  // The ribbon lies inside the target's 4 by 4 box but has a collider of its own, so this touch is
  // not counted and the last point is reset.
  game.Tap({-1, -1});
  EXPECT_THAT(relay.touchedPoint(), IsAt(0, 0));
  EXPECT_EQ(touches, 1);
}

TEST_F(TouchRelayTest, RubsArePacedAndASlowStepRestartsTheWait) {
  auto& relay = Make<pvBoxColliderRubManager>();
  relay.targetCollider = relay.Owner().Add<BoxCollider>(Vec2{4, 4});
  relay.isRubEnabled = true;
  relay.minRubSec = 0.1f;
  relay.minRubDistance = 5;
  std::vector<std::int64_t> steps;
  relay.OnRubbed.Add(relay, [&] { steps.push_back(game.engine.StepCount()); });

  game.engine.input.FingerDown(0, {});
  game.Step(6);
  for (int i = 1; i <= 14; ++i) {
    // The finger swings between 0.2 and 0, moving on every step from the seventh to the twentieth.
    // The wait of 0.1 s is six steps, so rubs come at 12 and 18, and the next would be due at 24.
    game.engine.input.FingerMove(0, {0, i % 2 * 0.2f});
    game.Step();
  }
  EXPECT_THAT(steps, ElementsAre(12, 18));
}

}  // namespace
}  // namespace ovlet
