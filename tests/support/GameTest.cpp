#include "support/GameTest.h"

#include <fmt/core.h>

#include <fstream>
#include <stdexcept>

#include "playtest/Words.h"

namespace ovlet {

void GameTest::UseSave(std::string_view name) {
  std::ifstream file(fmt::format("{}/saves/{}.inc", OVLET_SCENARIOS, name));
  if (!file) throw std::runtime_error(fmt::format("there is no save {}", name));
  for (std::string line; std::getline(file, line);) {
    if (Words words(line); words.Take("include")) {
      UseSave(std::filesystem::path(words.Text()).stem().string());
    } else if (words.Take("set")) {
      const std::string key = words.Text();
      game.preferences.Set(key, words.Value());
    }
  }
}

void GameTest::Start(std::string_view screen, int stageId) {
  LaunchGame(screen, stageId);
  game.Step(3);
}

void GameTest::Tap(std::string_view name) {
  const auto point = inspect::ReachablePoint(name);
  if (!point) throw std::runtime_error(fmt::format("no finger can reach {}", name));
  game.Tap(*point);
}

}  // namespace ovlet
