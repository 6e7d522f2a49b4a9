/*
 * Feeds finger and key events to the engine's input and checks what buttons, touch listeners, a
 * slider and a scroll area make of them. Events wait in a queue until the game steps, so a test
 * gives its input, steps, and then compares. Buttons made by the fixture write to one shared list,
 * which is emptied when it is read through the stepping helper, so an expectation there sees just
 * what has been heard since the last reading.
 */
#include "engine/Input.h"

#include <fmt/core.h>

#include "engine/Controls.h"
#include "support/EngineTest.h"

namespace ovlet {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class InputTest : public EngineTest {
 protected:
  /// One unit square.
  Object& AddButton(Object& parent, const std::string& name, Vec3 at = {}) {
    Object& button = parent.AddChild(name, at);
    button.Add<BoxCollider>();
    auto& item = button.Add<UIItem>();
    // The name is captured by copy, because the listener outlives this call and the string passed
    // in may be a temporary.
    item.OnDown.Add(item, [=, this] { heard.push_back(name + " down"); });
    item.OnUp.Add(item, [=, this] { heard.push_back(name + " up"); });
    item.OnClick.Add(item, [=, this] { heard.push_back(name + " click"); });
    return button;
  }

  std::string PickedAt(Vec2 point) {
    const BoxCollider* collider = input.Pick(point);
    return collider ? collider->Owner().name : "nothing";
  }

  std::vector<std::string> HeardIn(int steps) {
    game.Step(steps);
    // The exchange leaves an empty list behind, so that the next call reports only its own steps.
    return std::exchange(heard, {});
  }

  void MoveFinger(Vec2 to) {
    input.FingerMove(0, to);
    game.Step();
  }

  /// Two units high, onto ten units of content.
  ScrollArea& MakeScrollArea() {
    return Make<ScrollArea>([](ScrollArea& area) {
      area.Owner().Add<BoxCollider>(Vec2{2, 2});
      area.content = area.Owner().AddChild("content");
      // The page's centre lies half its height below the content, which puts its top edge at the
      // content's origin: -5 + 10 / 2 = 0.
      area.content->AddChild("page", {0, -5}).Add<Sprite>("white").size = Vec2{2, 10};
    });
  }

  Input& input = game.engine.input;
  Object& root = NewObject("root");
  std::vector<std::string> heard;
};

// A lower z is nearer. Each change takes the front candidate away, so the pick falls through to
// the next one behind it.
TEST_F(InputTest, PicksTheNearestColliderThatCanBeTouchedThere) {
  Object& disabled = AddButton(root, "disabled", {0, 0, -3});
  Object& hidden = AddButton(root, "hidden", {0, 0, -2});
  Object& window = root.AddChild("window", {0, 0, -1});
  AddButton(window, "clipped");
  AddButton(root, "far");
  EXPECT_EQ(PickedAt({}), "disabled");
  disabled.Get<BoxCollider>().enabled = false;
  hidden.Hide();
  // The clip reaches from x = -1 to 0. At -0.2 the clipped button is still in front, at 0.2 only
  // the far one is left, and 0.6 lies outside both unit squares, which end at 0.5.
  window.clip = Bounds{{-1, -1}, {0, 1}};
  EXPECT_EQ(PickedAt({-0.2f, 0}), "clipped");
  EXPECT_EQ(PickedAt({0.2f, 0}), "far");
  EXPECT_EQ(PickedAt({0.6f, 0}), "nothing");
}

// The cell's depth adds up to -0.1 - 0.2 = -0.3, level with the cover. Being made later does not
// bring it to the front: its list was added to the root before the cover.
TEST_F(InputTest, AtEqualDepthWhatIsDrawnOnTopIsPicked) {
  Object& list = root.AddChild("list", {0, 0, -0.1f});
  AddButton(root, "cover", {0, 0, -0.3f});
  AddButton(list, "cellMadeLater", {0, 0, -0.2f});
  EXPECT_EQ(PickedAt({}), "cover");
}

TEST_F(InputTest, TapsWithinOneStepAreEachDownForAStepWhereTheyLanded) {
  const auto noteAs = [&](std::string what) {
    return
        [=, this](const Gesture& g) { heard.push_back(fmt::format("{} {} by {}", what, g.worldPoint.x, g.delta.x)); };
  };
  Touch::OnStart().Add(root, noteAs("start"));
  Touch::OnDown().Add(root, noteAs("down"));
  Touch::OnUp().Add(root, noteAs("up"));
  // Five events arrive before the first step. A press and its release are never handled in the
  // same step, or code that polls once a step would miss the tap; the second press also has to
  // wait until the first has ended.
  input.FingerDown(0, {1, 0});
  input.FingerUp(0);
  input.FingerDown(0, {2, 0});
  input.FingerMove(0, {3, 0});
  input.FingerUp(0);
  EXPECT_THAT(HeardIn(1), ElementsAre("start 1 by 0", "down 1 by 0"));
  EXPECT_THAT(HeardIn(1), ElementsAre("up 1 by 0"));
  EXPECT_THAT(HeardIn(1), ElementsAre("start 2 by 0", "down 2 by 0"));
  // The move and the release may share a step. Moving from x = 2 to 3 gives a delta of 50, so
  // deltas are not in world units. The spare steps show that nothing else follows.
  EXPECT_THAT(HeardIn(5), ElementsAre("down 3 by 50", "up 3 by 50"));
}

TEST_F(InputTest, EachFingerHoldsItsOwnButtonAndAButtonOneFinger) {
  AddButton(root, "a");
  AddButton(root, "b", {2, 0});
  input.FingerDown(1, {});
  input.FingerDown(2, {2, 0});
  // The third finger lands on a button that the first one already holds. It is ignored both here
  // and when it is lifted, so "a" stays down until finger 1 goes up.
  input.FingerDown(3, {});
  EXPECT_THAT(HeardIn(1), ElementsAre("a down", "b down"));
  input.FingerUp(3);
  input.FingerUp(2);
  EXPECT_THAT(HeardIn(1), ElementsAre("b up", "b click"));
  input.FingerUp(1);
  EXPECT_THAT(HeardIn(1), ElementsAre("a up", "a click"));
}

TEST_F(InputTest, AnInterruptedPressNeverClicks) {
  Object& button = AddButton(root, "a");
  Object& cover = AddButton(root, "cover", {0, 0, -1});
  cover.Hide();
  // Presses, interrupts, undoes the interruption and only then releases. At release the finger is
  // over a usable button again, so a missing click shows that the interruption was remembered.
  const auto interruptedBy = [&](const Callback& interrupt, const Callback& undo) {
    input.FingerDown(0, {});
    EXPECT_THAT(HeardIn(1), ElementsAre("a down"));
    interrupt();
    game.Step();
    // For the destroyed button this is an empty callback, and calling one does nothing.
    undo();
    input.FingerUp(0);
    return HeardIn(2);
  };
  bool& enabled = button.Get<BoxCollider>().enabled;
  EXPECT_THAT(interruptedBy([&] { MoveFinger({1, 0}); }, [&] { MoveFinger({}); }), ElementsAre("a up"));
  // The cover has listeners of its own, yet it hears nothing: a finger that is already down does
  // not press what appears beneath it.
  EXPECT_THAT(interruptedBy([&] { cover.Show(); }, [&] { cover.Hide(); }), ElementsAre("a up"));
  EXPECT_THAT(interruptedBy([&] { enabled = false; }, [&] { enabled = true; }), ElementsAre("a up"));
  EXPECT_THAT(interruptedBy([&] { button.Hide(); }, [&] { button.Show(); }), IsEmpty());
  // This case comes last, since neither the button nor the reference to its collider's flag can be
  // used afterwards.
  EXPECT_THAT(interruptedBy([&] { button.Destroy(); }, {}), IsEmpty());
}

TEST_F(InputTest, AButtonThatShrinksFromUnderTheFingerStillClicks) {
  Object& button = AddButton(root, "a");
  button.Get<UIItem>().OnDown.Add(button, [&] { button.SetScale(0.92f); });
  // The tap lands at 0.49, inside the half width of 0.5. Scaled by 0.92 the button reaches only to
  // 0.46, so the finger is outside by the time it is lifted.
  game.Tap({0.49f, 0});
  EXPECT_THAT(heard, ElementsAre("a down", "a up", "a click"));
}

TEST_F(InputTest, EachKeyPressLastsOneStep) {
  // Two keys pressed before one step are spread over two steps, in the order in which they came.
  input.KeyDown(Key::Back);
  input.KeyDown(Key::Menu);
  game.afterStep = [&] {
    heard.push_back(Keys::WasPressed(Key::Back) ? "back" : Keys::WasPressed(Key::Menu) ? "menu" : "none");
  };
  EXPECT_THAT(HeardIn(3), ElementsAre("back", "menu", "none"));
}

TEST_F(InputTest, ASliderFollowsItsFirstFingerWhereverItStrays) {
  auto& slider = Make<Scrollbar>([](Scrollbar& made) {
    made.Owner().Add<BoxCollider>(Vec2{4, 1});
    made.length = 4;
    made.thumb = made.Owner().AddChild("thumb");
  });
  EXPECT_THAT(slider.thumb->Position(), IsAt(-2, 0));
  std::vector<float> values;
  slider.OnScroll.Add(root, [&] { values.push_back(slider.Value()); });
  // The track runs from -2 to 2, so a finger at 1 gives (1 + 2) / 4 = 0.75. The tap by finger 1 is
  // ignored while finger 0 holds the slider, and the stray to x = 3 is held at 1.
  input.FingerDown(0, {1, 0});
  game.Tap({-1, 0}, 1);
  MoveFinger({3, 5});
  input.FingerUp(0);
  // Setting the value from code moves the thumb but raises no event, and the rub at y = 3 begins
  // outside the collider, so only two values are noted.
  slider.SetValue(0.5f);
  game.Rub({0, 3}, 0.2);
  EXPECT_THAT(values, ElementsAre(0.75f, 1));
  EXPECT_THAT(slider.thumb->Position(), IsAt(0, 0));
}

TEST_F(InputTest, AScrollAreaSticksToTheFingerAndGlidesNoFurtherThanItsEnd) {
  const Object& content = *MakeScrollArea().content;
  input.FingerDown(0, {});
  game.Step();
  // The content starts with its top at the window's top, y = 1, and cannot be pulled lower. The
  // distance dragged in vain is not owed: going from -1 to 0.5 moves it the full 1.5, to 2.5.
  MoveFinger({0, -1});
  EXPECT_THAT(content.Position(), IsAt(0, 1));
  MoveFinger({0, 0.5f});
  EXPECT_THAT(content.Position(), IsAt(0, 2.5));
  input.FingerUp(0);
  game.Wait(2);
  // Ten units of content in a window of two leave eight to scroll, so the glide ends at 1 + 8 = 9.
  EXPECT_THAT(content.Position(), IsAt(0, 9));
}

TEST_F(InputTest, AScrollAreaCanBeMeasuredWhileItsWindowHasNoSizeYet) {
  ScrollArea& area = MakeScrollArea();
  // At a scale of zero, a length measured in world space could not be converted back by dividing.
  area.Owner().SetScale(0);
  EXPECT_FLOAT_EQ(area.MeasureContentLength(), 10);
}

}  // namespace
}  // namespace ovlet
