// The game in its real window, with the real mixer, led through every screen and past every monster. It prints
// "done" and stays open, so that its peak memory can be read.

#include <fmt/core.h>

#include <cstdio>

#include "bench/Veteran.h"
#include "data/MonConfig.h"
#include "engine/Resources.h"
#include "hub/collection/MonsterScene.h"
#include "platform/DesktopGame.h"
#include "scenes/Game.h"

namespace ovlet {
namespace {

class Guide : public Component {
 protected:
  void OnStart() override {
    Owner().KeepAcrossScreens();
    Start(Lead());
  }

 private:
  Routine Lead() {
    for (const veteran::Place& place : veteran::Places()) {
      LaunchGame(place.screen, place.stageId);
      co_await Seconds(1.1f);
      if (place.screen == "OvletScene") co_await Knock();
      if (place.screen != "CollectionScene") continue;
      for (const MonsterPtr& monster : MonConfig::monsters().at(place.stageId)) {
        co_await Meet(monster);
        co_await Meet(monster->GetEvoMonster());
      }
    }
    fmt::print("done\n");
    std::fflush(stdout);
  }

  Routine Knock() {
    for (int knock = 0; knock < 8; ++knock) {
      Engine::Current().input.FingerDown(0, {0, -1.6f});
      Engine::Current().input.FingerUp(0);
      co_await Seconds(0.05f);
    }
  }

  Routine Meet(MonsterPtr monster) {
    MonsterScene::Instance->Show(monster);
    co_await Seconds(0.1f);
  }
};

}  // namespace
}  // namespace ovlet

int main() {
  using namespace ovlet;
  DesktopGame game;
  veteran::FillSave(game.preferences);
  RegisterGame();
  NewObject("Guide", [](Object& object) { object.Add<Guide>(); });
  game.Run();
}
