/*
 * Checks how placeholders are filled and how numbers are written, including the decimal and group
 * marks that the device sets.
 */
#include "support/EngineTest.h"
#include "text/Format.h"

namespace ovlet {
namespace {

using FormatTest = EngineTest;

TEST_F(FormatTest, FillsPlaceholdersInAnyOrderAndNeverRereadsAnArgument) {
  EXPECT_EQ(Format("{1}{2}{0} {1}", 7, std::string("알"), '\n', "unused"), "알\n7 알");
  // The first argument reads like a placeholder itself but must come out unchanged.
  EXPECT_EQ(Format("{0} {1}", "{1}", 0.5f), "{1} 0.5");
  EXPECT_EQ(Format("{x} {0", 1), "{x} {0");
}

TEST_F(FormatTest, AMissingArgumentIsAFault) {
  EXPECT_EQ(Format("{0} of {1}", 1), "1 of {1}");
  EXPECT_EQ(log.TakeFaults().size(), 1u);
}

TEST_F(FormatTest, FloatsHideTheirRoundingNoise) {
  // Floats keep seven significant digits: 0.1f * 9 loses its noise and 1234567 stays whole, while
  // 1e7f turns to an exponent. Negative zero loses its sign.
  const std::pair<float, const char*> cases[] = {{0.1f * 9, "0.9"},       {50, "50"},           {-0.0f, "0"},
                                                 {1.0f / 3, "0.3333333"}, {1234567, "1234567"}, {1e7f, "1E+07"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(FloatText(value), text);
}

TEST_F(FormatTest, GroupsThousandsWithTheMarksOfTheDevice) {
  const std::pair<int, const char*> cases[] = {{0, "0"},        {999, "999"},          {-999, "-999"},
                                               {1000, "1,000"}, {-123456, "-123,456"}, {2147483647, "2,147,483,647"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(Grouped(value), text);

  game.device.marks = {.decimal = ",", .group = "\u00a0"};
  EXPECT_EQ(Grouped(1234567), "1\u00a0234\u00a0567");
  // Format takes the decimal mark from the device but does not group: 1234 stays as it is.
  EXPECT_EQ(Format("{0} {1}", 1234.5f, 1234), "1234,5 1234");
}

}  // namespace
}  // namespace ovlet
