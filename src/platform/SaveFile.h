#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/Preferences.h"

namespace ovlet {

/// The preferences in an SQLite file, which this process has to itself while the object lives.
class SaveFile final : public PreferenceStorage {
 public:
  /// Opens the save, or makes one. A damaged file is renamed aside and a fresh one begun. Throws, and
  /// leaves the file untouched, when it is in use or cannot be read and written.
  explicit SaveFile(const std::filesystem::path& file);
  ~SaveFile() override;

  /// Where a damaged save was put, if one was found.
  const std::optional<std::filesystem::path>& SetAside() const { return setAside_; }

  StringMap<PreferenceValue> ReadAll() override;
  void Commit(std::span<const Change> changes) override;

 private:
  class Lock;
  class Database;

  std::unique_ptr<Lock> lock_;
  std::unique_ptr<Database> database_;
  std::optional<std::filesystem::path> setAside_;
};

}  // namespace ovlet
