/*
 * Raw SDL events go into WindowEvents, which turns them into the engine's touches and keys, and
 * the tests read what the game heard. Listeners note gestures and a hook notes key presses, in one
 * list of short texts. A test sends its events first and then calls Heard, which steps the game
 * and takes the notes, so the order in the list is the order in which the game noticed them.
 */
#include "platform/WindowEvents.h"

#include <fmt/core.h>

#include "support/EngineTest.h"

namespace ovlet {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WindowEventsTest : public EngineTest {
 protected:
  /// 50 pixels to a unit, with a bar of 320 on either side.
  static constexpr SDL_Point WIDE_WINDOW{1000, 640};

  WindowEventsTest() {
    // World points are rounded to whole units, so the expected texts stay short and small errors
    // do not matter.
    const auto noteAs = [this](const char* what) {
      return [=, this](const Gesture& g) {
        heard.push_back(fmt::format("{} {},{}", what, std::lround(g.worldPoint.x), std::lround(g.worldPoint.y)));
      };
    };
    Touch::OnStart().Add(CurrentWorld().KeptRoot(), noteAs("start"));
    Touch::OnUp().Add(CurrentWorld().KeptRoot(), noteAs("up"));
    // Key presses are polled, not announced, so they have to be looked up after each step.
    game.afterStep = [this] {
      if (Keys::WasPressed(Key::Back)) heard.push_back("back");
      if (Keys::WasPressed(Key::Menu)) heard.push_back("menu");
    };
  }

  void Send(const SDL_Event& event) { events.Take(event, WIDE_WINDOW); }
  void Mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    Send({.button = {.type = type, .which = which, .button = button, .x = x, .y = y}});
  }
  void Finger(Uint32 type, SDL_FingerID id, float x, SDL_TouchID device = 1) {
    Send({.tfinger = {.type = type, .touchId = device, .fingerId = id, .x = x, .y = 0.5f}});
  }
  void Window(Uint8 what) { Send({.window = {.type = SDL_WINDOWEVENT, .event = what}}); }

  // Empties the list as well, so a second call returns just what came after the first.
  std::vector<std::string> Heard() {
    game.Step(10);
    return std::exchange(heard, {});
  }

  WindowEvents events{game.engine.input};
  std::vector<std::string> heard;
};

TEST_F(WindowEventsTest, TheLeftButtonIsAFingerInTheLetterboxedView) {
  // The right button goes down before the left and up while the left is held; neither may start or
  // end a touch.
  Mouse(SDL_MOUSEBUTTONDOWN, 0, 0, 0, SDL_BUTTON_RIGHT);
  // From the window's centre at (500, 320) this is 150 pixels right and 300 up, or 3 and 6 units.
  // The release at (450, 420) gives -1 and -2.
  Mouse(SDL_MOUSEBUTTONDOWN, 650, 20);
  Mouse(SDL_MOUSEBUTTONUP, 0, 0, 0, SDL_BUTTON_RIGHT);
  Send({.motion = {.type = SDL_MOUSEMOTION, .state = SDL_BUTTON_LMASK, .x = 450, .y = 420}});
  Mouse(SDL_MOUSEBUTTONUP, 450, 420);
  EXPECT_THAT(Heard(), ElementsAre("start 3,6", "up -1,-2"));
}

TEST_F(WindowEventsTest, TouchesAreToldApartAndTheirCopiesDropped) {
  // Its lower 32 bits are zero, so cut down to 32 bits it would be taken for finger 0.
  constexpr SDL_FingerID HUGE_ID = SDL_FingerID{1} << 40;
  Finger(SDL_FINGERDOWN, 0, 0.55f);
  // SDL can report a touch as a mouse press as well, and a mouse press as a touch, marked by these
  // two special ids. Counting the copies would give four starts instead of two.
  Mouse(SDL_MOUSEBUTTONDOWN, 550, 320, SDL_TOUCH_MOUSEID);
  Finger(SDL_FINGERDOWN, HUGE_ID, 0.6f);
  Finger(SDL_FINGERDOWN, 0, 0.4f, SDL_MOUSE_TOUCHID);
  EXPECT_THAT(Heard(), ElementsAre("start 1,0", "start 2,0"));
  Finger(SDL_FINGERMOTION, HUGE_ID, 0.65f);
  Finger(SDL_FINGERUP, HUGE_ID, 0.65f);
  // No finger 99 ever went down, so nothing may be heard of it; finger 0 is still held.
  Finger(SDL_FINGERUP, 99, 0.5f);
  EXPECT_THAT(Heard(), ElementsAre("up 3,0"));
}

TEST_F(WindowEventsTest, KeysMeanBackOrMenuAndDoNotRepeat) {
  // Escape is back, F1 and the two menu keys are menu, and the letter means nothing. Each is also
  // sent as a repeat, which must add no further press.
  for (const SDL_Keycode key : {SDLK_ESCAPE, SDLK_F1, SDLK_a, SDLK_MENU, SDLK_APPLICATION}) {
    for (const Uint8 repeat : {0, 1}) Send({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = key}}});
  }
  // Carries a scancode but no key symbol, so it has to be recognized by the scancode.
  Send({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_AC_BACK}}});
  EXPECT_THAT(Heard(), ElementsAre("back", "menu", "menu", "menu", "back"));
}

TEST_F(WindowEventsTest, MinimisingPausesAndLiftsEveryFinger) {
  Mouse(SDL_MOUSEBUTTONDOWN, 500, 320);
  Finger(SDL_FINGERDOWN, 0, 0.55f);
  // Losing the focus alone does not count as being away.
  Window(SDL_WINDOWEVENT_FOCUS_LOST);
  EXPECT_FALSE(events.IsAway());
  // Both touches end here at the places where they were last seen, since their real release may
  // never reach the window.
  Window(SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_TRUE(events.IsAway());
  Window(SDL_WINDOWEVENT_RESTORED);
  EXPECT_FALSE(events.IsAway());
  EXPECT_THAT(Heard(), ElementsAre("start 0,0", "start 1,0", "up 0,0", "up 1,0"));
  // The finger was already lifted, so its late release must not be heard as a second one.
  Finger(SDL_FINGERUP, 0, 0.55f);
  EXPECT_THAT(Heard(), IsEmpty());
}

}  // namespace
}  // namespace ovlet
