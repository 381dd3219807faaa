/*
 * Checks formatting of TDateTime values by pattern, and reading dates, times and date-times back
 * from text. It uses the default US-style settings and the German-style settings from the
 * fixtures. The parsing tests run in a fixture that sets the time zone to UTC and installs a
 * virtual clock fixed at noon on 15 June 2026. That way, a date without a year and a two-digit
 * year are read against a known current year.
 */
#include "platform/os/date_format.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "platform/os/clock.h"
#include "platform/os/tests/format_fixtures.h"

namespace vcl {
namespace {

// Tuesday, 5 March 2024, 14:07:09.045
const TDateTime kSample = EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9, 45);

TEST(FormatDateTime, FieldsWithTheProjectTable) {
  const TFormatSettings settings = DefaultFormatSettings();
  struct Case {
    const char16_t* format;
    TDateTime value;
    const char16_t* expected;
  };
  // After h or hh, m and mm mean minutes; elsewhere they mean months. z gives milliseconds
  // unpadded, and c gives the short date plus the long time. An empty format printed a midnight
  // value as the date alone. A serial of -1.25 still prints 29 December 1899, the date part of a
  // negative serial.
  const Case cases[] = {
      {u"yyyy-mm-dd hh:nn:ss.zzz", kSample, u"2024-03-05 14:07:09.045"},
      {u"d/m/yy", kSample, u"5/3/24"},
      {u"dddd, mmmm d", kSample, u"Tuesday, March 5"},
      {u"ddd mmm DD", kSample, u"Tue Mar 05"},
      {u"h:mm am/pm", kSample, u"2:07 pm"},
      {u"hh:mm AM/PM", kSample, u"02:07 PM"},
      {u"h a/p", kSample, u"2 p"},
      {u"h:nn ampm", EncodeDate(2024, 3, 5), u"12:00 AM"},
      {u"hh:mm", kSample, u"14:07"},
      {u"mm/yyyy", kSample, u"03/2024"},
      {u"c", kSample, u"3/5/2024 2:07:09 PM"},
      {u"", EncodeDate(2024, 3, 5), u"3/5/2024"},
      {u"ddddd", kSample, u"3/5/2024"},
      {u"dddddd", kSample, u"Tuesday, March 5, 2024"},
      {u"t", kSample, u"2:07 PM"},
      {u"tt", kSample, u"2:07:09 PM"},
      {u"'at' hh\"h\"", kSample, u"at 14h"},
      {u"z", kSample, u"45"},
      {u"yy", EncodeDate(2009, 1, 1), u"09"},
      {u"yyyy-mm-dd", -1.25, u"1899-12-29"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatDateTime(c.format, c.value, settings), c.expected) << StringToUtf8(c.format);
  }
}

TEST(FormatDateTime, UsesTheLocaleSeparatorsAndNames) {
  const TFormatSettings settings = testing::GermanStyleSettings();
  EXPECT_EQ(DateToStr(kSample, settings), u"05.03.2024");
  EXPECT_EQ(TimeToStr(kSample, settings), u"14:07:09");
  EXPECT_EQ(FormatDateTime(u"dddddd", kSample, settings), u"Dienstag, 5. März 2024");
  EXPECT_EQ(DateTimeToStr(kSample, settings), u"05.03.2024 14:07:09");
}

TEST(FormatDateTime, SettingsThatNameThemselvesDoNotRecurseForever) {
  TFormatSettings settings = DefaultFormatSettings();
  settings.ShortDateFormat = u"c";
  // A ShortDateFormat of c would send c back into itself, so the call has to end without throwing.
  EXPECT_NO_THROW(FormatDateTime(u"c", kSample, settings));
}

class StrToDateTest : public ::testing::Test {
 protected:
  StrToDateTest() {
    // UTC keeps the virtual clock's wall time from being shifted into another day or year by the
    // local zone.
    setenv("TZ", "UTC", 1);
    tzset();
  }
  // 15 June 2026, noon UTC.
  VirtualClock clock_{0, 1781524800'000'000};
  ScopedClock installed_{clock_};
};

TEST_F(StrToDateTest, ReadsDatesInTheShortFormatsOrder) {
  const TFormatSettings us = DefaultFormatSettings();
  const TFormatSettings german = testing::GermanStyleSettings();
  TFormatSettings iso = DefaultFormatSettings();
  iso.ShortDateFormat = u"yyyy/mm/dd";
  iso.DateSeparator = u'-';
  struct Case {
    const char16_t* text;
    const TFormatSettings* settings;
    int year, month, day;  // year 0: refused
  };
  // With the clock in 2026, the cases put two-digit years between 1976 and 2075: 80 gives 1980, 76
  // gives 1976, 75 gives 2075 and 24 gives 2024. A four-digit 0024 is taken as written, and a
  // missing year takes the clock's 2026. A wrong separator, trailing text, a lone number, a day
  // past the month's end and an oversized number are each refused.
  const Case cases[] = {
      {u"3/5/2024", &us, 2024, 3, 5},
      {u" 3 / 5 / 2024 ", &us, 2024, 3, 5},
      {u"3/5", &us, 2026, 3, 5},
      {u"3/5/24", &us, 2024, 3, 5},
      {u"3/5/80", &us, 1980, 3, 5},
      {u"3/5/76", &us, 1976, 3, 5},
      {u"3/5/75", &us, 2075, 3, 5},
      {u"3/5/0024", &us, 24, 3, 5},
      {u"5.3.2024", &german, 2024, 3, 5},
      {u"2024-03-05", &iso, 2024, 3, 5},
      {u"2/30/2024", &us, 0, 0, 0},
      {u"abc", &us, 0, 0, 0},
      {u"3-5-2024", &us, 0, 0, 0},
      {u"3/5/2024x", &us, 0, 0, 0},
      {u"3", &us, 0, 0, 0},
      {u"99999999999/1/1", &us, 0, 0, 0},
  };
  for (const Case& c : cases) {
    TDateTime value = 0;
    const bool ok = TryStrToDate(c.text, value, *c.settings);
    EXPECT_EQ(ok, c.year != 0) << StringToUtf8(c.text);
    // The value is compared only when parsing succeeded, so a refused case leaves it unchecked.
    if (ok && c.year != 0) {
      EXPECT_EQ(value, EncodeDate(c.year, c.month, c.day)) << StringToUtf8(c.text);
    }
  }
  // StrToDate throws EConvertError in the cases where TryStrToDate would return false.
  EXPECT_THROW(StrToDate(u"13/13/2024", us), EConvertError);
}

TEST_F(StrToDateTest, ReadsTimesWithAndWithoutMarkers) {
  const TFormatSettings settings = DefaultFormatSettings();
  struct Case {
    const char16_t* text;
    int hour, minute, second, millisecond;  // hour -1: refused
  };
  // The AM/PM marker may come before or after the time, and 12 AM becomes hour 0. A fraction of a
  // second gives milliseconds, so .5 is 500. An hour above 12 with PM, hour 25, a dangling
  // separator and an unknown word are all refused.
  const Case cases[] = {
      {u"14:07", 14, 7, 0, 0},     {u"2:07:09 PM", 14, 7, 9, 0}, {u"12:00 AM", 0, 0, 0, 0},
      {u"12:30 pm", 12, 30, 0, 0}, {u"PM 3:00", 15, 0, 0, 0},    {u"1:02:03.5", 1, 2, 3, 500},
      {u"7", 7, 0, 0, 0},          {u"13:00 PM", -1, 0, 0, 0},   {u"25:00", -1, 0, 0, 0},
      {u"10:", -1, 0, 0, 0},       {u"10:30 xyz", -1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    TDateTime value = 0;
    const bool ok = TryStrToTime(c.text, value, settings);
    EXPECT_EQ(ok, c.hour >= 0) << StringToUtf8(c.text);
    if (ok && c.hour >= 0) {
      EXPECT_EQ(value, EncodeTime(c.hour, c.minute, c.second, c.millisecond))
          << StringToUtf8(c.text);
    }
  }
}

TEST_F(StrToDateTest, DateTimesRoundTripThroughTheirText) {
  for (const TFormatSettings& settings :
       {DefaultFormatSettings(), testing::GermanStyleSettings()}) {
    const TDateTime value = EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9, 0);
    EXPECT_EQ(StrToDateTime(DateTimeToStr(value, settings), settings), value);
    // Text that holds only a date reads back as midnight of that day.
    EXPECT_EQ(StrToDateTime(DateToStr(value, settings), settings), EncodeDate(2024, 3, 5));
  }
  // A time with no date gives the bare time value, on day zero.
  EXPECT_EQ(StrToDateTime(u"14:07", DefaultFormatSettings()), EncodeTime(14, 7, 0, 0));
  // Trailing text after a valid date makes the whole parse fail.
  EXPECT_THROW(StrToDateTime(u"3/5/2024 junk", DefaultFormatSettings()), EConvertError);
}

}  // namespace
}  // namespace vcl
