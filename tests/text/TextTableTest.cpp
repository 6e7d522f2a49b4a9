/*
 * Checks the whole text table for distinct keys, matching placeholders, characters that the font
 * has and distinct monster texts.
 */
#include <algorithm>
#include <set>

#include "engine/TextMesh.h"
#include "engine/Utf8.h"
#include "support/EngineTest.h"
#include "text/TextTable.h"

namespace ovlet {
namespace {

std::vector<TextEntry> AllEntries() {
  std::vector<TextEntry> all;
  for (const auto& group : TextTable::Groups()) all.insert(all.end(), group.begin(), group.end());
  return all;
}

std::set<std::string_view> Placeholders(std::string_view text) {
  std::set<std::string_view> found;
  // Takes three characters from each brace, enough for "{0}". A longer one such as "{10}" is cut
  // to "{10" and then fails the check against the allowed four.
  for (auto at = text.find('{'); at != text.npos; at = text.find('{', at + 1)) found.insert(text.substr(at, 3));
  return found;
}

using TextTableTest = EngineTest;

TEST_F(TextTableTest, KeysAreDistinctAndBothLanguagesTakeTheSameArguments) {
  // These keys must have no English text, and every other key must have one.
  const std::set<std::string_view> koreanOnly{"UNLOCK",  "UNLOCK_SUCCESS", "UNLOCK_STAGE_MSG",
                                              "STAGE9",  "STAGE10",        "STAGE11",
                                              "STAGE12", "FAVORITE",       "THING_UNIT_WORD"};
  std::set<std::string_view> keys;
  for (const auto& [key, korean, english] : AllEntries()) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(keys.insert(key).second);
    EXPECT_FALSE(korean.empty());
    EXPECT_EQ(english.empty(), koreanOnly.contains(key));
    EXPECT_THAT(Placeholders(korean), testing::IsSubsetOf({"{0}", "{1}", "{2}", "{3}"}));
    // Compares sets, so the languages may order or repeat their placeholders differently.
    EXPECT_EQ(Placeholders(korean), Placeholders(english));
  }
  // Has to change with each key that is added or removed.
  EXPECT_EQ(keys.size(), 873u);
}

TEST_F(TextTableTest, TheFontCanWriteEveryText) {
  TextMesh& mesh = Make<TextMesh>();
  for (const auto& [key, korean, english] : AllEntries()) {
    for (const std::string_view text : {korean, english}) {
      mesh.SetText(text);
      // Taking the faults after each text ties a failure to its key and keeps it from spilling
      // over to the next.
      EXPECT_THAT(log.TakeFaults(), testing::IsEmpty()) << key;
      EXPECT_TRUE(std::ranges::all_of(DecodeUtf8(text), [](char32_t c) {
        return c == '\n' || (c >= ' ' && c <= '~') || (c >= U'가' && c <= U'힣');
      })) << key;
    }
  }
}

TEST_F(TextTableTest, NoTwoMonstersShareANameOrAGreeting) {
  std::set<std::string_view> seen;
  for (const auto& [key, korean, english] : TextTable::MonsterTexts()) {
    // Both languages share one set, so a Korean text that equals an English one fails too.
    EXPECT_TRUE(seen.insert(korean).second && seen.insert(english).second) << key;
  }
}

}  // namespace
}  // namespace ovlet
