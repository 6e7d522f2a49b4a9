/*
 * Prepares the save that the benchmarks run on and lists the screens they visit with it. FillSave
 * applies two scenario saves first and then sets single values on top, so its own values win.
 */
#include "bench/Veteran.h"

#include <fmt/core.h>

#include "data/MonConfig.h"
#include "data/StageConfig.h"
#include "playtest/Saves.h"

namespace ovlet::veteran {

void FillSave(Preferences& preferences) {
  for (const char* name : {"cleared_8", "all_items"}) {
    ApplySave(preferences, fmt::format("{}/saves/{}.inc", OVLET_SCENARIOS, name));
  }
  // Ids run from 1 across all stages without a gap, and each monster's second form lies
  // EVO_MON_ID_WEIGHT above its first.
  for (int id = 1; id <= StageConfig::StageCount() * MonConfig::MONSTER_COUNT_PER_STAGE; ++id) {
    for (const int form : {id, id + MonConfig::EVO_MON_ID_WEIGHT}) {
      preferences.SetInt(fmt::format("monster_capture_count_{}", form), 1);
    }
  }
  preferences.SetInt("missile_count", 99);
  preferences.Save();
}

std::vector<Place> Places() {
  std::vector<Place> places{{"IntroScene"}, {"MapScene"},    {"ItemBoxScene"},
                            {"ShopScene"},  {"SmithyScene"}, {"LaborScene"}};
  for (int stageId = 1; stageId <= StageConfig::StageCount(); ++stageId) {
    places.push_back({"OvletScene", stageId});
    places.push_back({"CollectionScene", stageId});
  }
  return places;
}

}  // namespace ovlet::veteran
