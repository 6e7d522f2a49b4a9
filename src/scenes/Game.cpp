#include "scenes/Game.h"

#include "engine/Resources.h"

namespace ovlet {

void RegisterGame() {}

void LaunchGame(std::string_view screen, int) { Screens::Load(std::string(screen)); }

void AnnounceDamagedSave(const std::filesystem::path&) {}

}  // namespace ovlet
