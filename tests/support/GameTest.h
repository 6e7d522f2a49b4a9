#pragma once

#include "headless/Inspector.h"
#include "scenes/Game.h"
#include "support/EngineTest.h"

namespace ovlet {

/// The whole game with its real screens, for what a played script cannot see or steer.
class GameTest : public EngineTest {
 protected:
  GameTest() { RegisterGame(); }

  /// Applies one of the saves in tests/scenarios/saves, such as "cleared_3".
  void UseSave(std::string_view name);
  void Start(std::string_view screen, int stageId = 1);
  /// Throws when no finger can reach an object of that name.
  void Tap(std::string_view name);
  int Pref(std::string_view key) const { return game.preferences.GetInt(key); }
};

}  // namespace ovlet
