/*
 * Ends a stalled run by two measures: the time since an egg last broke, and the eggs broken since
 * the count of captured monsters last changed. Each check compares the saved totals with those of
 * the check before, so it belongs in the play loop, after every turn.
 */
#include "playtest/autoplay/Watchdog.h"

#include <fmt/format.h>

#include <stdexcept>

#include "data/MonHelper.h"
#include "data/OvletDB.h"
#include "data/StageHelper.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "headless/Inspector.h"

namespace ovlet::autoplay {
namespace {

constexpr int MINUTES_FOR_AN_EGG = 20;
/// The rarest monster that a stage needs comes in about one egg of fifty.
constexpr int EGGS_FOR_A_MONSTER = 1500;

// Lists the controls within reach, so that the error shows what the player could still have
// touched.
[[noreturn]] void GiveUp(const std::string& expected) {
  std::vector<std::string> names;
  for (const auto& control : inspect::ReachableControls()) names.push_back(control.name);
  throw std::runtime_error(fmt::format(
      "expected {}, found the player stuck in {} on stage {} after {} eggs, within reach of: {}", expected,
      Screens::LoadedName(), StageHelper::HighestOpenStage(), OvletDB::EggBreakCount(), fmt::join(names, ", ")));
}

}  // namespace

// Starts from the save's present totals, so eggs broken before this run do not count against it.
// eggsAtLastMonster_ copies eggs_, which therefore has to be declared before it.
Watchdog::Watchdog()
    : eggs_(OvletDB::EggBreakCount()),
      lastEggAt_(Time::Now()),
      monsters_(MonHelper::CalcCaptured_Norm_MonCount()),
      eggsAtLastMonster_(eggs_) {}

void Watchdog::Check() {
  // The exchange keeps the new count and yields the old, so the block runs only when the egg count
  // has changed; monsters are counted again only then.
  if (const int eggs = OvletDB::EggBreakCount(); std::exchange(eggs_, eggs) != eggs) {
    lastEggAt_ = Time::Now();
    const int monsters = MonHelper::CalcCaptured_Norm_MonCount();
    if (std::exchange(monsters_, monsters) != monsters) eggsAtLastMonster_ = eggs;
  }
  if (Time::Now() - lastEggAt_ > MINUTES_FOR_AN_EGG * 60)
    GiveUp(fmt::format("a broken egg within {} minutes", MINUTES_FOR_AN_EGG));
  // If the last new monster came at egg 100, egg 1600 still passes and egg 1601 gives up. The
  // subtraction is done in 64 bits, so it cannot overflow an int.
  if (std::int64_t{eggs_} - eggsAtLastMonster_ > EGGS_FOR_A_MONSTER)
    GiveUp(fmt::format("a new monster within {} eggs", EGGS_FOR_A_MONSTER));
}

}  // namespace ovlet::autoplay
