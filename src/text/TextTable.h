#pragma once

#include <array>
#include <span>
#include <string_view>

namespace ovlet {

/// One text in both languages. A text keeps to printable ASCII, Hangul and the line feed, and both
/// languages use the same placeholders, so that one argument list serves either.
struct TextEntry {
  std::string_view key;
  std::string_view korean;
  std::string_view english;
};

/// The compiled-in texts, one file a group under tables/. Screens read them through `pvLang`.
struct TextTable {
  static std::span<const TextEntry> CommonTexts();
  static std::span<const TextEntry> MonsterTexts();
  static std::span<const TextEntry> ItemTexts();
  static std::span<const TextEntry> HubTexts();
  static std::span<const TextEntry> EggTexts();
  static std::span<const TextEntry> TutorialTexts();

  static auto Groups() {
    return std::array{CommonTexts(), MonsterTexts(), ItemTexts(), HubTexts(), EggTexts(), TutorialTexts()};
  }
};

}  // namespace ovlet
