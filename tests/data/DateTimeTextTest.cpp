/*
 * Checks how times are written to the save as text and read back, with broken text logged and
 * treated as missing.
 */
#include "data/DateTimeText.h"
#include "data/pvDB.h"
#include "support/EngineTest.h"

namespace ovlet {
namespace {

using namespace std::chrono;
using DateTimeTextTest = EngineTest;

constexpr DateTime LEAP_DAY = local_days{2024y / 2 / 29};

TEST_F(DateTimeTextTest, KeepsWholeSecondsAndDates) {
  // The 999 ms are cut off, not rounded up to the tenth second.
  DateTimeText::Write("at", LEAP_DAY + 23h + 5min + 9s + 999ms);
  EXPECT_EQ(pvDB::ReadString("at"), "2024/02/29 23:05:09");
  EXPECT_EQ(DateTimeText::Read("at"), LEAP_DAY + 23h + 5min + 9s);
  EXPECT_EQ(DateTimeText::Parse(DateTimeText::ShortDate(LEAP_DAY + 5h)), LEAP_DAY);
}

TEST_F(DateTimeTextTest, WhatDoesNotParseIsLoggedAndReadsAsAbsent) {
  EXPECT_FALSE(DateTimeText::Read("at"));
  // A key that was never written is no error.
  EXPECT_TRUE(log.errors.empty());
  for (const char* text :
       {"soon", "2023/02/29", "2024/13/01", "2024/02/29 24:00:00", "2024/02/29 12:00", "2/29/2024"}) {
    pvDB::Write("at", text);
    EXPECT_FALSE(DateTimeText::Read("at")) << text;
    // Taking the log's contents empties it, so each text must log exactly one error of its own.
    EXPECT_EQ(std::exchange(log.errors, {}).size(), 1u) << text;
  }
}

TEST_F(DateTimeTextTest, AListLosesOnlyItsDamagedEntries) {
  pvDB::Write("times", "2024/02/29 01:00:00,soon,2024/02/29 02:00:00");
  // Writing back what was read shows which entries survived.
  DateTimeText::WriteList("times", DateTimeText::ReadList("times"));
  EXPECT_EQ(pvDB::ReadString("times"), "2024/02/29 01:00:00,2024/02/29 02:00:00");
  EXPECT_EQ(log.errors.size(), 1u);
}

}  // namespace
}  // namespace ovlet
