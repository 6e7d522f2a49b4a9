/*
 * Reads a save written as script lines into the preferences. `set` stores a value, `include` reads
 * another file at that point, and other lines are skipped; later values replace earlier ones.
 */
#include "playtest/Saves.h"

#include <fmt/core.h>

#include <fstream>
#include <stdexcept>

#include "playtest/Words.h"

namespace ovlet {

void ApplySave(Preferences& preferences, const std::filesystem::path& file) {
  std::ifstream lines(file);
  if (!lines) throw std::runtime_error(fmt::format("there is no save {}", file.string()));
  for (std::string line; std::getline(lines, line);) {
    if (Words words(line); words.Take("include")) {
      // Just the file name counts, so the file is sought beside the including one.
      ApplySave(preferences, file.parent_path() / std::filesystem::path(words.Text()).filename());
    } else if (words.Take("set")) {
      const std::string key = words.Text();
      preferences.Set(key, words.Value());
    }
  }
}

}  // namespace ovlet
