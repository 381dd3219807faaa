// The calendar's words under German, US and Japanese settings: weekday captions from each
// first column, month names, day hints, and special-date hints with their times.

#include <gtest/gtest.h>

#include "controls/zkt_calendar_texts.h"
#include "controls/zkt_special_dates.h"
#include "platform/base/component.h"
#include "platform/os/format_settings.h"
#include "platform/os/tests/format_fixtures.h"

namespace zkt::testing {
namespace {

using vcl::String;

// German settings start from the shared German-style fixture and replace the day names and two
// months. Month arrays count from 0, so index 5 is June and index 2 is March. The month-name
// checks for months 6 and 3 read exactly these entries.
vcl::TFormatSettings German() {
  vcl::TFormatSettings s = vcl::testing::GermanStyleSettings();
  s.ShortDayNames = {u"So", u"Mo", u"Di", u"Mi", u"Do", u"Fr", u"Sa"};
  s.LongDayNames = {u"Sonntag",    u"Montag",  u"Dienstag", u"Mittwoch",
                    u"Donnerstag", u"Freitag", u"Samstag"};
  s.LongMonthNames[5] = u"Juni";
  s.ShortMonthNames[5] = u"Jun";
  s.LongMonthNames[2] = u"März";
  s.ShortMonthNames[2] = u"Mär";
  return s;
}

vcl::TFormatSettings Us() {
  return vcl::DefaultFormatSettings();
}

// Every month is named by its number followed by 月, so index 5 gives "6月". The long time format is
// replaced so that the hint test sees 18:00:00 for an evening time.
vcl::TFormatSettings Japanese() {
  vcl::TFormatSettings s = vcl::DefaultFormatSettings();
  s.ShortDayNames = {u"日", u"月", u"火", u"水", u"木", u"金", u"土"};
  s.LongDayNames = {u"日曜日", u"月曜日", u"火曜日", u"水曜日", u"木曜日", u"金曜日", u"土曜日"};
  for (int m = 0; m < 12; ++m)
    s.LongMonthNames[m] = s.ShortMonthNames[m] = vcl::IntToStr(m + 1) + u"月";
  s.LongTimeFormat = u"H:nn:ss";
  return s;
}

// Start numbers the first column's weekday from 1 for Sunday to 7 for Saturday, and the week wraps
// round after Saturday. For example, 7 gives Saturday, Sunday, Monday and so on. A start of 0 is
// expected to be taken as Sunday. Long selects LongDayNames instead of ShortDayNames.
TEST(CalendarTexts, WeekdayCaptionsStartWithTheFirstColumnsDay) {
  struct Case {
    const char* Name;
    vcl::TFormatSettings Settings;
    int Start;
    bool Long;
    std::array<String, 7> Expected;
  };
  const Case cases[] = {
      {"German from Monday", German(), 2, false, {u"Mo", u"Di", u"Mi", u"Do", u"Fr", u"Sa", u"So"}},
      {"German long from Saturday",
       German(),
       7,
       true,
       {u"Samstag", u"Sonntag", u"Montag", u"Dienstag", u"Mittwoch", u"Donnerstag", u"Freitag"}},
      {"US from Sunday", Us(), 1, false, {u"Sun", u"Mon", u"Tue", u"Wed", u"Thu", u"Fri", u"Sat"}},
      {"US from 0 counts as Sunday",
       Us(),
       0,
       false,
       {u"Sun", u"Mon", u"Tue", u"Wed", u"Thu", u"Fri", u"Sat"}},
      {"Japanese from Sunday",
       Japanese(),
       1,
       false,
       {u"日", u"月", u"火", u"水", u"木", u"金", u"土"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CalendarWeekdayCaptions(c.Start, c.Long, c.Settings), c.Expected) << c.Name;
}

TEST(CalendarTexts, MonthNamesAndDayHints) {
  EXPECT_EQ(CalendarMonthName(3, true, German()), u"März");
  EXPECT_EQ(CalendarMonthName(6, false, German()), u"Jun");
  // Month 13 is expected to give December, so an out-of-range month is clamped to the last month
  // rather than wrapped to January.
  EXPECT_EQ(CalendarMonthName(13, true, Us()), u"December");
  EXPECT_EQ(CalendarMonthName(6, true, Japanese()), u"6月");
  // 10 June 2003 was a Tuesday.
  const vcl::TDateTime day = vcl::EncodeDate(2003, 6, 10);
  // Only the day name follows the settings. Every locale gets the short day name, a comma, then
  // day and month each followed by a dot.
  EXPECT_EQ(CalendarDayHint(day, German()), u"Di, 10.6.");
  EXPECT_EQ(CalendarDayHint(day, Us()), u"Tue, 10.6.");
  EXPECT_EQ(CalendarDayHint(day, Japanese()), u"火, 10.6.");
}

// One group, captioned Termine, adds times to its hints. The entry sits at day + 0.75, three
// quarters into the day, which is 18:00. The expected hint is the caption, a colon, a blank line,
// then the entry with its time in parentheses. The US settings give 6:00:00 PM.
TEST(CalendarTexts, SpecialDateHintsGiveTheTimeInTheLocalesFormat) {
  vcl::TComponent owner(nullptr);
  TZKTSpecialDateGroups groups(&owner);
  groups.AddGroup()->SetCaption(u"Termine");
  groups.Group(0)->SetAddTimeToHintText(true);
  const vcl::TDateTime day = vcl::EncodeDate(2003, 6, 10);
  groups.AddSpecialDate(0, day + 0.75, u"Zahnarzt");
  struct Case {
    const char* Name;
    vcl::TFormatSettings Settings;
    const char16_t* Expected;
  };
  const Case cases[] = {
      {"German", German(), u"Termine:\r\n\r\nZahnarzt(18:00:00)"},
      {"US", Us(), u"Termine:\r\n\r\nZahnarzt(6:00:00 PM)"},
      {"Japanese", Japanese(), u"Termine:\r\n\r\nZahnarzt(18:00:00)"},
  };
  for (const Case& c : cases) {
    // The time formatter is passed in as a callback, so the same groups yield each locale's hint
    // without being rebuilt.
    const auto time = [&](vcl::TDateTime t) { return CalendarHintTime(t, c.Settings); };
    EXPECT_EQ(groups.HintText(day, time), c.Expected) << c.Name;
  }
}

}  // namespace
}  // namespace zkt::testing
