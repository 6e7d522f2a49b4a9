/*
 * Steers one finger by looking at the world afresh before every step, and turns what it finds into
 * a press, a move or a lift.
 */
#include "headless/Chase.h"

#include "engine/Resources.h"
#include "engine/Time.h"
#include "headless/Inspector.h"

namespace ovlet {
namespace {

std::optional<Vec2> LowestReachablePoint(std::string_view name) {
  std::optional<Vec2> lowest;
  CurrentWorld().ForEachShown([&](Object& object) {
    if (!object.name.starts_with(name)) return;
    const auto point = inspect::ReachablePoint(object);
    if (point && (!lowest || point->y < lowest->y)) lowest = point;
  });
  return lowest;
}

}  // namespace

void Chase(HeadlessGame& game, std::string_view name, double seconds, int finger) {
  Input& input = game.engine.input;
  const double end = Time::Now() + seconds - Time::SLACK;
  // A finger still down when time runs out gets one more round: `point` is then empty, so the
  // finger lifts, and the step lets the game see it.
  for (bool isDown = false; isDown || Time::Now() < end; game.Step()) {
    const auto point = Time::Now() < end ? LowestReachablePoint(name) : std::nullopt;
    if (point && isDown) input.FingerMove(finger, *point);
    if (point && !isDown) input.FingerDown(finger, *point);
    if (!point && isDown) input.FingerUp(finger);
    isDown = point.has_value();
  }
}

}  // namespace ovlet
