/*
 * The desktop device takes its language, number marks, save path and clock from environment
 * variables, and these tests set the variables and ask a newly built device. A variable stays set
 * after its test, so a test sets those it depends on itself.
 */
#include "platform/DesktopDevice.h"

#include <cstdlib>

#include "support/EngineTest.h"

namespace ovlet {
namespace {

using testing::Each;
using testing::HasSubstr;

TEST(DesktopDeviceTest, TheFirstLocaleVariableThatIsSetNamesTheLanguage) {
  using enum SystemLanguage;
  const char* const names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  // The values stand in the order of the names above, and an empty one counts as unset. "C" ends
  // the search with Other although Korean follows, "ko:en" yields its first entry, and "kok" must
  // not pass for "ko".
  const std::pair<std::array<const char*, 4>, SystemLanguage> cases[] = {
      {{"", "", "", "ko_KR.UTF-8"}, Korean}, {{"", "", "en_US.UTF-8", "ko_KR.UTF-8"}, English},
      {{"", "C", "ko_KR", "ko_KR"}, Other},  {{"ko:en", "en_GB", "en_GB", "en_GB"}, Korean},
      {{"", "", "", "kok_IN"}, Other},       {{"", "", "", ""}, Other},
  };
  for (const auto& [values, language] : cases) {
    for (std::size_t i = 0; i < values.size(); ++i) setenv(names[i], values[i], 1);
    EXPECT_EQ(DesktopDevice().Language(), language) << testing::PrintToString(values);
  }
}

TEST(DesktopDeviceTest, ALocaleThatNamesNoMarksGetsAPointAndAComma) {
  // The "C" locale has no grouping mark and the other names no real place; the joined text ".,"
  // checks both marks at once.
  for (const char* locale : {"C", "xx_XX.UTF-8"}) {
    setenv("LC_ALL", locale, 1);
    const NumberMarks marks = DesktopDevice().Marks();
    EXPECT_EQ(marks.decimal + marks.group, ".,") << locale;
  }
}

TEST(DesktopDeviceTest, TheSaveLiesInTheDataFolderUnlessThatIsRelative) {
  setenv("HOME", "/home/player", 1);
  setenv("XDG_DATA_HOME", "/data", 1);
  EXPECT_EQ(DesktopDevice().SaveFilePath(), "/data/ovlet/save.db");
  // A relative data folder is passed over in favour of the usual one under HOME.
  setenv("XDG_DATA_HOME", "data", 1);
  EXPECT_EQ(DesktopDevice().SaveFilePath(), "/home/player/.local/share/ovlet/save.db");
}

TEST(DesktopDeviceTest, TheClockShowsLocalTime) {
  setenv("TZ", "UTC0", 1);
  const DateTime utc = DesktopDevice().Now();
  // POSIX zones count westward, so KST-9 is nine hours ahead of UTC. Rounding to hours absorbs the
  // moment between the two readings.
  setenv("TZ", "KST-9", 1);
  EXPECT_EQ(std::chrono::round<std::chrono::hours>(DesktopDevice().Now() - utc).count(), 9);
}

TEST(DesktopDeviceTest, OnlyHttpsLinksAreOpened) {
  CapturedLog log;
  for (const char* link : {"http://example.org", "file:///etc/passwd", "--help https://"})
    DesktopDevice().OpenLink(link);
  EXPECT_EQ(log.errors.size(), 3u);
  EXPECT_THAT(log.errors, Each(HasSubstr("only https")));
}

}  // namespace
}  // namespace ovlet
