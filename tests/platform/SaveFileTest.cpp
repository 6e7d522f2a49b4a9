/*
 * A save is an SQLite file that must outlast crashes, damage and other programs. Every test begins
 * with a file that holds 7 gold, written by the constructor through Play, which opens the save,
 * lets a function change the preferences, saves and closes. Meddle alters or locks the same file
 * from outside through plain SQLite. The tests draw one line in particular: a damaged file is set
 * aside and replaced, but one that merely cannot be reached is refused and left as it was.
 */
#include "platform/SaveFile.h"

#include <sqlite3.h>

#include <fstream>
#include <iterator>

#include "platform/Owned.h"
#include "support/EngineTest.h"

namespace ovlet {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator(in), {}};
}

void Write(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

class SaveFileTest : public testing::Test {
 protected:
  // The folder in the path does not exist yet, so this first run also needs SaveFile to create it.
  SaveFileTest() {
    Play([](Preferences& preferences) { preferences.SetInt("gold", 7); });
  }

  /// One run of the game.
  void Play(const std::function<void(Preferences&)>& play) {
    // The save is closed when this returns, which the next opening relies on: a second SaveFile on
    // an open save is refused.
    SaveFile save(file);
    Preferences preferences(save);
    play(preferences);
    preferences.Save();
  }

  /// Another program, which has the save open for as long as the result lives.
  Owned<sqlite3, sqlite3_close> Meddle(const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    return Owned<sqlite3, sqlite3_close>(db);
  }

  // Beyond the error itself, the file's bytes must be the same as before and no copy may have been
  // set aside.
  void ExpectRefusal(const fs::path& path, const std::string& reason) {
    const std::string before = Read(file);
    EXPECT_THAT([&] { SaveFile{path}; }, ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
    EXPECT_EQ(Read(file), before);
    EXPECT_FALSE(fs::exists(path.string() + ".damaged"));
  }

  CapturedLog log;
  TemporaryFolder folder;
  fs::path file = folder.Path() / "new folder" / "save.db";
};

TEST_F(SaveFileTest, ValuesKeepTheirKindAndAnotherKindReadsAsTheDefault) {
  // A quote, SQL text and a zero byte in the middle: it comes back whole only if it is bound as a
  // value with its length, not pasted into a statement.
  const std::string awkward = std::string("알'); DROP TABLE prefs;") + '\0' + "--";
  Play([&](Preferences& preferences) {
    preferences.SetFloat("whole", 2);
    preferences.SetFloat("tenth", 0.1f);
    preferences.SetString("digits", "12");
    preferences.SetString("empty", "");
    preferences.SetString(awkward, awkward);
    preferences.DeleteKey("gold");
  });
  // Two kinds that the game never writes itself. The connection closes at the end of this
  // statement, as the result is not kept.
  Meddle("INSERT INTO prefs VALUES('blob', x'01'), ('null', NULL)");
  Play([&](Preferences& preferences) {
    EXPECT_EQ(preferences.GetFloat("whole"), 2);
    EXPECT_EQ(preferences.GetFloat("tenth"), 0.1f);
    EXPECT_EQ(preferences.GetString("digits"), "12");
    EXPECT_EQ(preferences.GetString(awkward), awkward);
    EXPECT_TRUE(preferences.HasKey("empty"));
    // One deleted key, then a float, a string, a blob and a null: asked for as an int, each must
    // give the default. The float 2 must not come back as an int just because it is whole.
    for (const char* key : {"gold", "whole", "digits", "blob", "null"})
      EXPECT_EQ(preferences.GetInt(key, -1), -1) << key;
    preferences.DeleteAll();
  });
  EXPECT_THAT(SaveFile(file).ReadAll(), IsEmpty());
}

TEST_F(SaveFileTest, EveryDamagedSaveIsSetAsideUnchangedAndAFreshOneBegun) {
  const std::string sound = Read(file);
  // Overwrites bytes in place without changing the file's length, so a case holds just the damage
  // it names.
  const auto with = [&](std::size_t at, const std::string& bytes) {
    return std::string(sound).replace(at, bytes.size(), bytes);
  };
  // Must come after the good bytes were read and before the list is built, whose first case reads
  // the file as this leaves it.
  Meddle("DROP TABLE prefs; CREATE TABLE prefs(name, colour)");
  // The last case changes just the first "gold" in the file. The table and its index hold a copy
  // each, so the two then disagree although every page is well formed.
  const std::pair<const char*, std::string> cases[] = {
      {"another program's table", Read(file)},
      {"not a database", "Dear diary, today I hatched an egg."},
      {"one byte", "x"},
      {"cut short", sound.substr(0, sound.size() / 2)},
      {"a page overwritten", with(4096, std::string(64, '\xFF'))},
      {"an unknown write version", with(18, "\x7F")},
      {"an unknown schema format", with(47, "\x7F")},
      {"a key that its index does not know", with(sound.find("gold"), "mold")},
  };
  std::vector<fs::path> aside;
  for (const auto& [damage, bytes] : cases) {
    SCOPED_TRACE(damage);
    Write(file, bytes);
    // SetAside must name a file here: value() throws on an empty result, which fails the check.
    EXPECT_NO_THROW({
      SaveFile save(file);
      EXPECT_THAT(save.ReadAll(), IsEmpty());
      aside.push_back(save.SetAside().value());
    });
  }
  ASSERT_EQ(aside.size(), std::size(cases));
  // Read after all the cases have run, so a later file that took the place of an earlier one would
  // show. Comparing inside EXPECT_TRUE keeps binary contents out of the failure message.
  for (std::size_t i = 0; i < aside.size(); ++i) EXPECT_TRUE(Read(aside[i]) == cases[i].second) << cases[i].first;
}

TEST_F(SaveFileTest, ASaveThatIsOnlyOutOfReachIsRefusedAndLeftAlone) {
  {
    const SaveFile firstCopy(file);
    ExpectRefusal(file, "already running");
  }
  // The first lock still lets others read, the second shuts readers out too; both must count as
  // locked, not as damage.
  for (const char* lock : {"BEGIN IMMEDIATE", "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE"}) {
    const auto other = Meddle(lock);
    ExpectRefusal(file, "locked");
  }
  // The save file stands where a folder is needed, and in the next line a folder stands where the
  // file should be.
  ExpectRefusal(file / "save.db", "cannot write to the save folder");
  ExpectRefusal(file.parent_path(), "cannot use the save");
  Play([](Preferences& preferences) { EXPECT_EQ(preferences.GetInt("gold"), 7); });
}

TEST_F(SaveFileTest, AFailedSaveWritesNothingIsLoggedAndIsMadeUpByTheNext) {
  SaveFile save(file);
  Preferences preferences(save);
  // FAIL stops the insert but keeps what was written before it, so the new gold would stay in the
  // file unless the whole save is rolled back.
  Meddle("CREATE TRIGGER full BEFORE INSERT ON prefs WHEN new.key = 'eggs' BEGIN SELECT raise(FAIL, 'full'); END");
  preferences.SetInt("gold", 0);
  preferences.SetInt("eggs", 1);
  preferences.Save();
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("could not be saved")));
  // A second Preferences reads what the file holds, still 7, while the first keeps its changes in
  // memory for the next Save.
  EXPECT_EQ(Preferences(save).GetInt("gold"), 7);
  EXPECT_EQ(preferences.GetInt("eggs"), 1);

  Meddle("DROP TRIGGER full");
  preferences.Save();
  EXPECT_EQ(save.ReadAll(), (StringMap<PreferenceValue>{{"gold", 0}, {"eggs", 1}}));
}

TEST_F(SaveFileTest, WhatWasSavedSurvivesACrash) {
  const auto saveAndCrash = [](Preferences& preferences) {
    preferences.SetInt("gold", 8);
    preferences.Save();
    // Ends the process without running destructors, so whatever Save left unwritten is lost.
    // EXPECT_EXIT runs this in a child process, and the parent then opens the file.
    std::_Exit(3);
  };
  EXPECT_EXIT(Play(saveAndCrash), testing::ExitedWithCode(3), "");
  Play([](Preferences& preferences) { EXPECT_EQ(preferences.GetInt("gold"), 8); });
}

}  // namespace
}  // namespace ovlet
