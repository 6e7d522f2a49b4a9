#include "data/MonConfig.h"

namespace ovlet {
namespace {

using enum MonRank;

constexpr MonRank RANKS[MonConfig::MONSTER_COUNT_PER_STAGE] = {COMMON,   COMMON, COMMON, UNCOMMON, UNCOMMON,
                                                               UNCOMMON, RARE,   RARE,   RARE,     LEGEND};

/// Saves are keyed by these ids, so they stay as they are however the stages are rearranged.
constexpr int IDS[][MonConfig::MONSTER_COUNT_PER_STAGE] = {
    {1, 2, 57, 58, 59, 54, 60, 62, 61, 52},    // Morning Forest
    {7, 5, 3, 4, 55, 56, 66, 67, 68, 65},      // Bubble Beach
    {11, 15, 13, 8, 12, 9, 63, 53, 64, 51},    // Candy Hills
    {6, 24, 25, 10, 14, 16, 18, 19, 20, 17},   // Crystal Cave
    {21, 23, 28, 31, 32, 22, 36, 70, 33, 35},  // Golden Dunes
    {26, 27, 29, 69, 30, 34, 37, 38, 40, 39},  // Frost Peak
    {41, 49, 50, 47, 44, 45, 42, 46, 43, 48},  // Ember Volcano
    {71, 72, 73, 74, 75, 76, 77, 78, 79, 80},  // Starlight Garden
};

std::map<int, std::vector<MonsterPtr>> BuildCatalogue() {
  std::map<int, std::vector<MonsterPtr>> catalogue;
  int stageId = 0;
  for (const auto& ids : IDS) {
    std::vector<MonsterPtr>& stage = catalogue[++stageId];
    for (int index = 0; index < MonConfig::MONSTER_COUNT_PER_STAGE; ++index) {
      stage.push_back(std::make_shared<Monster>(ids[index], stageId, index + 1, RANKS[index]));
    }
  }
  return catalogue;
}

}  // namespace

const std::map<int, std::vector<MonsterPtr>>& MonConfig::monsters() {
  static const auto catalogue = BuildCatalogue();
  return catalogue;
}

}  // namespace ovlet
