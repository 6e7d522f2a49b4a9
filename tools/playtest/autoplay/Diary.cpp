/*
 * Turns the tally of deeds into two comma-separated texts: one pairs each name with its count, the
 * other lists only the names still at zero. Both use one index for the name table and the counts,
 * so the table has to follow the enum's order.
 */
#include "playtest/autoplay/Diary.h"

#include <fmt/format.h>

#include <vector>

namespace ovlet::autoplay {
namespace {

/// In the order of `Deed`.
constexpr std::array NAMES{"daily gifts",    "timed buffs", "flying items",     "gold catches",   "gift boxes",
                           "bomb games",     "missiles",    "nuclear missiles", "slots unlocked", "purchases",
                           "items equipped", "enchants",    "compounds",        "sales",          "meals",
                           "potions",        "evolutions"};
// Stops the build when a name is missing or extra, though not when two are swapped. It counts up
// to Evolution, which therefore has to stay the last deed.
static_assert(NAMES.size() == static_cast<std::size_t>(Deed::Evolution) + 1);

}  // namespace

std::string Diary::Summary() const {
  std::vector<std::string> entries;
  for (std::size_t i = 0; i < NAMES.size(); ++i) entries.push_back(fmt::format("{} {}", NAMES[i], counts_[i]));
  return fmt::format("{}", fmt::join(entries, ", "));
}

std::string Diary::Omissions() const {
  std::vector<const char*> names;
  for (std::size_t i = 0; i < NAMES.size(); ++i) {
    if (counts_[i] == 0) names.push_back(NAMES[i]);
  }
  return fmt::format("{}", fmt::join(names, ", "));
}

}  // namespace ovlet::autoplay
