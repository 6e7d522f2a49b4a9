#pragma once

#include <string_view>
#include <vector>

#include "engine/Preferences.h"

/// The player whom everything is measured on: one who has every monster and item, and so the most to draw.
namespace ovlet::veteran {

void FillSave(Preferences& preferences);

struct Place {
  std::string_view screen;
  int stageId = 1;
};

/// Every screen, and those that differ by stage once for each.
std::vector<Place> Places();

}  // namespace ovlet::veteran
