#pragma once

#include <filesystem>
#include <string_view>

namespace ovlet {

/// Makes every screen and template known to the running engine.
void RegisterGame();

/// Opens a screen, as of the next step. `stageId` is the stage of the egg screen or the collection.
void LaunchGame(std::string_view screen = "IntroScene", int stageId = 1);

/// Tells the player that the save was damaged, and where it has been put.
void AnnounceDamagedSave(const std::filesystem::path& setAside);

}  // namespace ovlet
