/*
 * Applies a named save, starts a screen and taps objects by name for the tests of the whole game.
 */
#include "support/GameTest.h"

#include <fmt/core.h>

#include <stdexcept>

#include "playtest/Saves.h"

namespace ovlet {

void GameTest::UseSave(std::string_view name) {
  ApplySave(game.preferences, fmt::format("{}/saves/{}.inc", OVLET_SCENARIOS, name));
}

void GameTest::Start(std::string_view screen, int stageId) {
  LaunchGame(screen, stageId);
  game.Step(3);
}

void GameTest::Tap(std::string_view name) {
  // Taps a point where a finger really reaches the object, so a covered button throws.
  const auto point = inspect::ReachablePoint(name);
  if (!point) throw std::runtime_error(fmt::format("no finger can reach {}", name));
  game.Tap(*point);
}

}  // namespace ovlet
