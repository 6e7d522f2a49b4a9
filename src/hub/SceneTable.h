#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace ovlet {

/// What the screen that is left hands to the next one, above all the way back. Values are kept in their
/// text form: `SceneTable{{"scene_name", "OvletScene"}, {"stage_id", 3}}`.
class SceneTable {
 public:
  struct Entry {
    Entry(std::string name, const char* text) : key(std::move(name)), value(text) {}
    Entry(std::string name, int number) : key(std::move(name)), value(std::to_string(number)) {}
    Entry(std::string name, bool flag) : key(std::move(name)), value(flag ? "true" : "false") {}

    std::string key;
    std::string value;
  };

  SceneTable(std::initializer_list<Entry> entries);

  /// The way back to a screen, and to a stage of the egg screen.
  static SceneTable From(const char* sceneName) { return {{"scene_name", sceneName}}; }
  static SceneTable FromStage(int stageId) { return {{"scene_name", "OvletScene"}, {"stage_id", stageId}}; }

  void Set(Entry entry) { values_[std::move(entry.key)] = std::move(entry.value); }

  /// An absent key reads as empty, 0 or false.
  std::string Text(const std::string& key) const;
  int Int(const std::string& key) const;
  bool Bool(const std::string& key) const { return Text(key) == "true"; }

 private:
  std::map<std::string, std::string> values_;
};

/// The back rule of the screens between egg runs. Without a table it leads to the map. Every screen knows
/// the way to the map and to the egg screen, and some to `alsoKnown`; any other name leaves the player
/// where they are.
void ReturnToPrevScene(const std::optional<SceneTable>& table, std::string_view alsoKnown = {});

}  // namespace ovlet
