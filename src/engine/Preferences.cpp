/*
 * Answers reads and writes from an in-memory map and keeps a list of the names of changed keys.
 * `Save` looks those names up again and hands the storage one batch, so ten writes to a key
 * between saves cost one entry.
 */
#include "engine/Preferences.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/Log.h"

namespace ovlet {

const PreferenceValue* Preferences::Find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : &found->second;
}

void Preferences::Set(std::string_view key, PreferenceValue value) {
  const auto found = values_.find(key);
  if (found == values_.end()) {
    values_.emplace(key, std::move(value));
  } else if (found->second != value) {
    found->second = std::move(value);
  } else {
    // An equal value leaves the key unmarked, so a later save has nothing to write for it.
    return;
  }
  MarkChanged(key);
}

void Preferences::DeleteKey(std::string_view key) {
  const auto found = values_.find(key);
  if (found == values_.end()) return;
  // Marking copies the name first, which keeps this right even when `key` views the string that
  // the erase frees.
  MarkChanged(key);
  values_.erase(found);
}

void Preferences::DeleteAll() {
  for (const auto& [key, value] : values_) MarkChanged(key);
  values_.clear();
}

void Preferences::MarkChanged(std::string_view key) {
  if (std::ranges::find(changedKeys_, key) == changedKeys_.end()) changedKeys_.emplace_back(key);
}

void Preferences::Save() {
  if (changedKeys_.empty()) return;
  std::vector<PreferenceStorage::Change> changes;
  // A deleted key is no longer found, and the null it yields asks the storage to delete it.
  for (const std::string& key : changedKeys_) changes.push_back({key, Find(key)});
  try {
    storage_.Commit(changes);
    changedKeys_.clear();
  } catch (const std::exception& error) {
    Log::Error(fmt::format("The game could not be saved: {}", error.what()));
  }
}

}  // namespace ovlet
