/*
 * Clears away what may lie over a screen, finding it by the names of shown objects. Both functions
 * report whether they found something to deal with; the main loop asks them before the screen's
 * own player, windows first.
 */
#include "playtest/autoplay/Interruptions.h"

#include <algorithm>

#include "engine/Resources.h"
#include "headless/Inspector.h"

namespace ovlet::autoplay {
namespace {

constexpr double READING_TIME = 0.5;

bool IsBarrier(std::string_view name) {
  return name == "touchBarrier" || name == "touchBarrior" || name == "pvTouchBarrier";
}

bool IsLessonOn() {
  bool on = false;
  CurrentWorld().ForEachShown([&](Object& object) {
    on = on || IsBarrier(object.name) || object.name == "screenBtn" || object.name == "finger";
  });
  return on;
}

}  // namespace

bool FollowLesson(Hand& hand) {
  if (!IsLessonOn()) return false;
  hand.Wait(READING_TIME);
  // The lesson may have ended during the wait, so it is looked for again before anything is
  // tapped. The move counts as made either way, since time has passed.
  if (!IsLessonOn() || hand.Tap("screenBtn")) return true;

  // While a lesson is on, the first control within reach that is not part of its cover is taken to
  // be the one it asks for.
  for (const auto& [name, at] : inspect::ReachableControls()) {
    if (IsBarrier(name) || name == "blackScreen") continue;
    hand.Tap(at);
    // The egg is to be tapped at one time and rubbed at another.
    if (name == "touch_zone_") hand.Rub(at, READING_TIME);
    break;
  }
  return true;
}

// Errands tap yesBtn within their own move, before this gets a look; a question still open
// afterwards is declined, as the "no" buttons stand first.
bool DismissWindow(Hand& hand) {
  constexpr std::array BUTTONS{"noBtn",    "noButton", "yesBtn",      "okBtn",          "okButton",
                               "OkButton", "closeBtn", "closeButton", "giveDialogOkBtn"};
  // One look serves for all of them; the earliest in the list wins.
  std::optional<Vec2> button;
  // Both the winner so far and the end of the search. Once okBtn, at index 3, is found within
  // reach, only the three names before it can replace it; any other name yields `best` itself and
  // is passed over.
  auto best = BUTTONS.end();
  CurrentWorld().ForEachShown([&](Object& object) {
    const auto known = std::find(BUTTONS.begin(), best, object.name);
    if (const auto point = known == best ? std::nullopt : inspect::ReachablePoint(object)) {
      button = point;
      best = known;
    }
  });
  if (button) hand.Tap(*button);
  return button.has_value();
}

}  // namespace ovlet::autoplay
