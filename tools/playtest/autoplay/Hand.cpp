/*
 * Turns names of controls into touches at a point that a finger can reach, and builds its patient
 * tap on a polling loop that lets the game run between looks.
 */
#include "playtest/autoplay/Hand.h"

#include "engine/Time.h"
#include "headless/Chase.h"
#include "headless/Inspector.h"

namespace ovlet::autoplay {

bool Hand::Tap(std::string_view name) {
  const auto point = inspect::ReachablePoint(name);
  if (point) Tap(*point);
  return point.has_value();
}

bool Hand::TapSoon(std::string_view name) {
  return WaitFor(1, [&] { return Tap(name); });
}

void Hand::Hold(Vec2 at, double seconds) {
  // Press and release each get a step of their own, so the release has been played before the
  // caller looks at what it did.
  game_.engine.input.FingerDown(0, at);
  game_.Step();
  game_.Wait(seconds);
  game_.engine.input.FingerUp(0);
  game_.Step();
}

void Hand::Chase(std::string_view name, double seconds) { ovlet::Chase(game_, name, seconds); }

bool Hand::WaitFor(double seconds, const std::function<bool()>& happened) {
  constexpr double BETWEEN_LOOKS = 0.1;
  // Looks before it checks the clock, so what is already true costs no time and the deadline still
  // gets a last look. `happened` may also act: TapSoon passes a tap, which is repeated until it
  // lands.
  for (const double end = Time::Now() + seconds; !happened(); Wait(BETWEEN_LOOKS)) {
    if (Time::Now() >= end) return false;
  }
  return true;
}

}  // namespace ovlet::autoplay
