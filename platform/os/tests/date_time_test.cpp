/*
 * Checks the day-serial calendar, where whole days count from 30 December 1899 as 0 and the
 * fraction is the time of day. It also checks the weekday, leap-year, month-arithmetic and
 * clock-reading helpers built on it. Out-of-range dates, times and serials are expected to raise
 * EConvertError.
 */
#include "platform/os/date_time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "platform/os/clock.h"

namespace vcl {
namespace {

TEST(DateSerial, KnownDays) {
  struct Case {
    int year, month, day;
    double serial;
    int dayOfWeek;
  };
  // DayOfWeek runs from 1 for Sunday to 7 for Saturday. 1 March 1900 is serial 61 because 1900 has
  // no 29 February. 9999-12-31, at 2958465, is the latest date, since year 10000 is refused below.
  const Case cases[] = {
      {1899, 12, 30, 0, 7},   {1899, 12, 29, -1, 6},  {1900, 1, 1, 2, 2},
      {1900, 3, 1, 61, 5},    {2000, 1, 1, 36526, 7}, {2000, 2, 29, 36585, 3},
      {2024, 1, 1, 45292, 2}, {1, 1, 1, -693593, 2},  {9999, 12, 31, 2958465, 6},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EncodeDate(c.year, c.month, c.day), c.serial) << c.year << "-" << c.month;
    EXPECT_EQ(DayOfWeek(c.serial), c.dayOfWeek) << c.year << "-" << c.month << "-" << c.day;
  }
}

TEST(DateSerial, EveryDayFrom1899To9999RoundTrips) {
  // Walks day by day, checking that each serial is one more than the last and that the weekday
  // cycles from 1 to 7.
  double expected = EncodeDate(1899, 1, 1);
  int dayOfWeek = DayOfWeek(expected);
  for (int year = 1899; year <= 9999; ++year) {
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= DaysInMonth(year, month); ++day) {
        const TDateTime serial = EncodeDate(year, month, day);
        ASSERT_EQ(serial, expected) << year << "-" << month << "-" << day;
        int y = 0, m = 0, d = 0;
        // A time of 0.75 is added, so decoding has to drop the fraction rather than round it into
        // the next day.
        DecodeDate(ComposeDateTime(serial, 0.75), y, m, d);
        ASSERT_TRUE(y == year && m == month && d == day) << year << "-" << month << "-" << day;
        ASSERT_EQ(DayOfWeek(serial), dayOfWeek);
        expected += 1;
        // 7 % 7 + 1 is 1, so Saturday is followed by Sunday.
        dayOfWeek = dayOfWeek % 7 + 1;
      }
    }
  }
}

TEST(DateSerial, RefusesDaysThatDoNotExist) {
  for (const auto& [y, m, d] : {std::tuple{2023, 2, 29},
                                {1900, 2, 29},
                                {2024, 13, 1},
                                {2024, 4, 31},
                                {0, 1, 1},
                                {10000, 1, 1},
                                {2024, 1, 0}}) {
    // Each tuple breaks one rule: a leap day in a non-leap year, month 13, 31 April, year 0 or
    // 10000, or day 0.
    EXPECT_THROW(EncodeDate(y, m, d), EConvertError) << y << "-" << m << "-" << d;
  }
  EXPECT_TRUE(IsLeapYear(2000));
  EXPECT_FALSE(IsLeapYear(1900));
  EXPECT_TRUE(IsLeapYear(2024));
  // 1e12 days lies far beyond the year 9999.
  EXPECT_THROW(DayOfWeek(1e12), EConvertError);
  // Far beyond any integer: refused before it is turned into one.
  EXPECT_THROW(DayOfWeek(1e300), EConvertError);
  EXPECT_THROW(DayOfWeek(-1e300), EConvertError);
}

TEST(DateSerial, TimeOfDayBeforeTheEpochCountsForward) {
  int y = 0, m = 0, d = 0, h = 0, n = 0, s = 0, z = 0;
  DecodeDate(-1.25, y, m, d);
  DecodeTime(-1.25, h, n, s, z);
  // For -1.25, the whole part -1 is 29 December, and the 0.25 is counted forward from that
  // midnight, giving 06:00.
  EXPECT_EQ((std::tuple{y, m, d, h, n}), (std::tuple{1899, 12, 29, 6, 0}));
  // ComposeDateTime gives the time the date's sign, so -1 and 0.25 make -1.25 while 2 and 0.25
  // make 2.25.
  EXPECT_EQ(ComposeDateTime(-1, 0.25), -1.25);
  EXPECT_EQ(ComposeDateTime(2, 0.25), 2.25);
  // Half a day on either side of 0 is the same moment: 30 December 1899 at noon.
  DecodeDate(-0.5, y, m, d);
  DecodeTime(-0.5, h, n, s, z);
  EXPECT_EQ((std::tuple{y, m, d, h}), (std::tuple{1899, 12, 30, 12}));
}

TEST(DateSerial, TimesRoundToTheMillisecondAndCarryIntoTheNextDay) {
  const TDateTime t = EncodeTime(13, 45, 30, 250);
  int h = 0, n = 0, s = 0, z = 0;
  DecodeTime(10 + t, h, n, s, z);
  EXPECT_EQ((std::tuple{h, n, s, z}), (std::tuple{13, 45, 30, 250}));
  // 0.9999999999 of a day is 86'399'999.99 ms, which rounds to a full 86'400'000. The carry moves
  // serial 10, 9 January 1900, to 10 January at 00:00:00.000.
  const TDateTime almostMidnight = 10 + 0.9999999999;
  DecodeTime(almostMidnight, h, n, s, z);
  int y = 0, m = 0, d = 0;
  DecodeDate(almostMidnight, y, m, d);
  EXPECT_EQ((std::tuple{m, d, h, n, s, z}), (std::tuple{1, 10, 0, 0, 0, 0}));
  // Hour 24 is refused rather than read as the next midnight.
  EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);
}

TEST(IncMonth, ClampsTheDayAndKeepsTheTime) {
  struct Case {
    int year, month, day, months;
    int expectYear, expectMonth, expectDay;
  };
  // The day is clamped to the target month's length. For example, 31 January plus one month is 29
  // February in 2024 but 28 February in 2023, and 29 February plus 48 months stays 29 February in
  // 2028.
  const Case cases[] = {
      {2024, 1, 31, 1, 2024, 2, 29},   {2023, 1, 31, 1, 2023, 2, 28},
      {2024, 3, 31, -1, 2024, 2, 29},  {2024, 12, 15, 1, 2025, 1, 15},
      {2024, 1, 15, -1, 2023, 12, 15}, {2024, 5, 31, 13, 2025, 6, 30},
      {2024, 2, 29, 12, 2025, 2, 28},  {2024, 2, 29, 48, 2028, 2, 29},
      {2024, 7, 10, -30, 2022, 1, 10}, {1899, 12, 30, -1, 1899, 11, 30},
  };
  for (const Case& c : cases) {
    const TDateTime from = ComposeDateTime(EncodeDate(c.year, c.month, c.day), 0.5);
    const TDateTime to = IncMonth(from, c.months);
    EXPECT_EQ(to, ComposeDateTime(EncodeDate(c.expectYear, c.expectMonth, c.expectDay), 0.5))
        << c.year << "-" << c.month << "-" << c.day << " + " << c.months;
  }
  // The month after December 9999 would fall in year 10000, outside the calendar.
  EXPECT_THROW(IncMonth(EncodeDate(9999, 12, 1), 1), EConvertError);
}

TEST(Now, ReadsTheProcessClock) {
  setenv("TZ", "UTC", 1);
  tzset();
  // 2026-03-01 18:30:15.5 UTC
  VirtualClock clock(0, 1772389815'500'000);
  ScopedClock installed(clock);
  EXPECT_EQ(Date(), EncodeDate(2026, 3, 1));
  EXPECT_NEAR(Time(), EncodeTime(18, 30, 15, 500), 1e-9);
  // Six hours past 18:30:15.5 crosses midnight into 2 March.
  clock.Advance(6 * 3600 * 1000);
  EXPECT_EQ(Date(), EncodeDate(2026, 3, 2));
}

}  // namespace
}  // namespace vcl
