#pragma once

#include <filesystem>

#include "engine/Preferences.h"

namespace ovlet {

/// Gives `preferences` the values of one of the files in tests/scenarios/saves, without a driver.
void ApplySave(Preferences& preferences, const std::filesystem::path& file);

}  // namespace ovlet
