#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/StringMap.h"

namespace ovlet {

using PreferenceValue = std::variant<int, float, std::string>;

/// Where preferences are kept between runs.
class PreferenceStorage {
 public:
  struct Change {
    std::string_view key;
    /// Null deletes the key.
    const PreferenceValue* value;
  };

  virtual ~PreferenceStorage() = default;
  virtual StringMap<PreferenceValue> ReadAll() = 0;
  /// Stores all of the changes, or none and throws.
  virtual void Commit(std::span<const Change> changes) = 0;
};

/// The key-value store that holds the player's progress. Reads come from memory; a key that is absent,
/// or holds another kind of value, reads as the default.
class Preferences {
 public:
  /// The running engine's preferences.
  static Preferences& Current();

  explicit Preferences(PreferenceStorage& storage) : storage_(storage), values_(storage.ReadAll()) {}

  bool HasKey(std::string_view key) const { return values_.contains(key); }
  /// Null when absent.
  const PreferenceValue* Find(std::string_view key) const;

  int GetInt(std::string_view key, int defaultValue = 0) const { return Get(key, defaultValue); }
  float GetFloat(std::string_view key, float defaultValue = 0) const { return Get(key, defaultValue); }
  std::string GetString(std::string_view key) const { return Get(key, std::string()); }

  void Set(std::string_view key, PreferenceValue value);
  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Stores what has changed. A failure is logged, and the next save tries those changes again.
  void Save();

 private:
  template <class T>
  T Get(std::string_view key, T defaultValue) const {
    const T* value = std::get_if<T>(Find(key));
    return value ? *value : defaultValue;
  }

  void MarkChanged(std::string_view key);

  PreferenceStorage& storage_;
  StringMap<PreferenceValue> values_;
  std::vector<std::string> changedKeys_;
};

}  // namespace ovlet
