// The calendar's selected date: setters with the order of their reports, refused dates, the
// bounds set one by one and together, page and arrow keys at the ends of months and years, and
// days picked by the user.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "controls/zkt_calendar_selection.h"
#include "platform/ui/messages.h"

namespace zkt::testing {
namespace {

using Log = std::vector<std::string>;

// Encodes a year, month and day as the platform's date value, so the tables below can state dates
// readably and compare them with Date().
vcl::TDateTime Day(int y, int m, int d) {
  return vcl::EncodeDate(y, m, d);
}

// A selection on date with every hook written to log.
void Watch(TZKTCalendarSelection& s, Log& log) {
  // Each hook appends to log by reference, so log must outlive any later change of s; a day redraw
  // reads "redraw from>to", e.g. "redraw 10>30" for a move from day 10 to day 30.
  s.OnDayRedraw = [&](int from, int to) {
    log.push_back("redraw " + std::to_string(from) + ">" + std::to_string(to));
  };
  s.OnMonthRedraw = [&] { log.push_back("redraw month"); };
  s.OnDayChange = [&](int v) { log.push_back("day " + std::to_string(v)); };
  s.OnMonthChange = [&](int v) { log.push_back("month " + std::to_string(v)); };
  s.OnYearChange = [&](int v) { log.push_back("year " + std::to_string(v)); };
}

// Each case starts a new selection at From, applies one setter, and checks both the date and the
// exact sequence of reports; an empty Reports means the change was refused or changed nothing.
TEST(CalendarSelection, SettersReportInOrderAndRefuseDaysThatDoNotExist) {
  struct Case {
    const char* Name;
    vcl::TDateTime From;
    std::function<void(TZKTCalendarSelection&)> Set;
    vcl::TDateTime Expected;
    Log Reports;
  };
  // From 31 January, month 2 clamps the day to 28; months 0 and 13 clamp to 1 and 12. Moving 29
  // February to 2003 or 1900 is refused outright rather than clamped. A date value with a fraction
  // of a day lands on its day, reported as one month redraw followed by year, month and day.
  const Case cases[] = {
      {"31 April", Day(2003, 4, 10), [](auto& s) { s.SetDay(31); }, Day(2003, 4, 10), {}},
      {"day 0", Day(2003, 4, 10), [](auto& s) { s.SetDay(0); }, Day(2003, 4, 10), {}},
      {"same day", Day(2003, 4, 10), [](auto& s) { s.SetDay(10); }, Day(2003, 4, 10), {}},
      {"30 April",
       Day(2003, 4, 10),
       [](auto& s) { s.SetDay(30); },
       Day(2003, 4, 30),
       {"redraw 10>30", "day 30"}},
      {"month to February",
       Day(2003, 1, 31),
       [](auto& s) { s.SetMonth(2); },
       Day(2003, 2, 28),
       {"redraw month", "month 2"}},
      {"month 0",
       Day(2003, 3, 31),
       [](auto& s) { s.SetMonth(0); },
       Day(2003, 1, 31),
       {"redraw month", "month 1"}},
      {"month 13",
       Day(2003, 3, 31),
       [](auto& s) { s.SetMonth(13); },
       Day(2003, 12, 31),
       {"redraw month", "month 12"}},
      {"29 February to a common year",
       Day(2004, 2, 29),
       [](auto& s) { s.SetYear(2003); },
       Day(2004, 2, 29),
       {}},
      {"29 February to a leap year",
       Day(2004, 2, 29),
       [](auto& s) { s.SetYear(2008); },
       Day(2008, 2, 29),
       {"redraw month", "year 2008"}},
      {"1900 was a common year",
       Day(2000, 2, 29),
       [](auto& s) { s.SetYear(1900); },
       Day(2000, 2, 29),
       {}},
      {"a year before the first date",
       Day(1900, 1, 15),
       [](auto& s) { s.SetYear(1899); },
       Day(1900, 1, 15),
       {}},
      {"a date with a time",
       Day(2000, 1, 1),
       [](auto& s) { s.SetDate(37782.7); },
       Day(2003, 6, 10),
       {"redraw month", "year 2003", "month 6", "day 10"}},
      {"a date before the first",
       Day(2000, 1, 1),
       [](auto& s) { s.SetDate(-1); },
       Day(2000, 1, 1),
       {}},
      {"no date", Day(2000, 1, 1), [](auto& s) { s.SetDate(std::nan("")); }, Day(2000, 1, 1), {}},
  };
  for (const Case& c : cases) {
    // Names the failing row in every failure message from this pass.
    SCOPED_TRACE(c.Name);
    TZKTCalendarSelection s;
    s.SetDate(c.From);
    Log log;
    // Hooks attach after SetDate so the starting date's own reports stay out of the log.
    Watch(s, log);
    c.Set(s);
    EXPECT_EQ(s.Date(), c.Expected);
    EXPECT_EQ(log, c.Reports);
  }
}

// Each single bound is checked only against the other bound, and a refused value leaves the old
// one. For example, a maximum of 50 under the minimum of 100 keeps 200. With the maximum at 0 any
// minimum is taken, while NaN is still refused.
TEST(CalendarSelection, BoundsCompareWithTheOtherBound) {
  TZKTCalendarSelection s;
  s.SetMinDate(100);
  s.SetMaxDate(200);  // a maximum given after the minimum is taken
  EXPECT_EQ(s.MaxDate(), 200);
  s.SetMaxDate(50);  // below the minimum
  EXPECT_EQ(s.MaxDate(), 200);
  s.SetMinDate(300);  // above the maximum
  EXPECT_EQ(s.MinDate(), 100);
  s.SetMinDate(150);
  EXPECT_EQ(s.MinDate(), 150);
  s.SetMaxDate(0);  // no upper bound
  s.SetMinDate(300);
  EXPECT_EQ(s.MinDate(), 300);
  s.SetMinDate(std::nan(""));
  EXPECT_EQ(s.MinDate(), 300);
  // Both at once, as a form file gives them, whatever was there before.
  s.SetBounds(10, 20);
  EXPECT_EQ((std::pair{s.MinDate(), s.MaxDate()}), (std::pair{10.0, 20.0}));
  // SetBounds checks the two values against each other, not against the old pair. So 40 over 30
  // leaves 10 and 20, yet 40 with 0 replaces both, even though 40 lies above the old maximum.
  s.SetBounds(40, 30);
  EXPECT_EQ((std::pair{s.MinDate(), s.MaxDate()}), (std::pair{10.0, 20.0}));
  s.SetBounds(40, 0);
  EXPECT_EQ((std::pair{s.MinDate(), s.MaxDate()}), (std::pair{40.0, 0.0}));
  // With the maximum at 0 nothing above the minimum is refused, while 39.9 falls under the minimum
  // of 40.
  EXPECT_TRUE(s.Allowed(1e6));
  EXPECT_FALSE(s.Allowed(39.9));
}

// Key returns whether the date moved. With ddTopBottom the arrows swap roles: Right moves a week
// (10 to 17) and Down a day (10 to 11). Up from day 3 stops at day 1, but Down from 25 February,
// which would pass the 28th, and Right on the last day leave the date alone.
TEST(CalendarSelection, KeysAtTheEndsOfMonthsAndYears) {
  struct Case {
    const char* Name;
    vcl::TDateTime From;
    uint16_t Key;
    bool Shift;
    TZKTDayDirections Direction;
    vcl::TDateTime Expected;
    Log Reports;
  };
  // Page keys across a year boundary report the month and then the year, each after its own month
  // redraw. PageDown from 31 January clamps to 28 February, whereas Shift+PageUp from 29 February
  // 2016 is refused like the year setter's case.
  const Case cases[] = {
      {"right on the last day",
       Day(2015, 1, 31),
       vcl::VK_RIGHT,
       false,
       ddLeftRight,
       Day(2015, 1, 31),
       {}},
      {"down past the end",
       Day(2015, 2, 25),
       vcl::VK_DOWN,
       false,
       ddLeftRight,
       Day(2015, 2, 25),
       {}},
      {"up from day 3",
       Day(2015, 3, 3),
       vcl::VK_UP,
       false,
       ddLeftRight,
       Day(2015, 3, 1),
       {"redraw 3>1", "day 1"}},
      {"left from day 3 down the columns",
       Day(2015, 3, 3),
       vcl::VK_LEFT,
       false,
       ddTopBottom,
       Day(2015, 3, 1),
       {"redraw 3>1", "day 1"}},
      {"left on day 1", Day(2015, 2, 1), vcl::VK_LEFT, false, ddLeftRight, Day(2015, 2, 1), {}},
      {"right down the columns",
       Day(2015, 2, 10),
       vcl::VK_RIGHT,
       false,
       ddTopBottom,
       Day(2015, 2, 17),
       {"redraw 10>17", "day 17"}},
      {"down down the columns",
       Day(2015, 2, 10),
       vcl::VK_DOWN,
       false,
       ddTopBottom,
       Day(2015, 2, 11),
       {"redraw 10>11", "day 11"}},
      {"PageDown in December",
       Day(2014, 12, 15),
       vcl::VK_NEXT,
       false,
       ddLeftRight,
       Day(2015, 1, 15),
       {"redraw month", "month 1", "redraw month", "year 2015"}},
      {"PageUp in January",
       Day(2015, 1, 31),
       vcl::VK_PRIOR,
       false,
       ddLeftRight,
       Day(2014, 12, 31),
       {"redraw month", "month 12", "redraw month", "year 2014"}},
      {"PageDown to a shorter month",
       Day(2015, 1, 31),
       vcl::VK_NEXT,
       false,
       ddLeftRight,
       Day(2015, 2, 28),
       {"redraw month", "month 2"}},
      {"Shift+PageDown",
       Day(2015, 5, 5),
       vcl::VK_NEXT,
       true,
       ddLeftRight,
       Day(2016, 5, 5),
       {"redraw month", "year 2016"}},
      {"Shift+PageUp from 29 February",
       Day(2016, 2, 29),
       vcl::VK_PRIOR,
       true,
       ddLeftRight,
       Day(2016, 2, 29),
       {}},
      {"another key", Day(2016, 2, 29), vcl::VK_UP + 100, false, ddLeftRight, Day(2016, 2, 29), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TZKTCalendarSelection s;
    s.SetDate(c.From);
    Log log;
    Watch(s, log);
    // The expected return comes from the table itself: true exactly when the expected date differs
    // from the starting one.
    EXPECT_EQ(s.Key(c.Key, c.Shift, c.Direction), c.Expected != c.From);
    EXPECT_EQ(s.Date(), c.Expected);
    EXPECT_EQ(log, c.Reports);
  }
}

// PageUp from 15 January would reach 15 December, under the minimum of 20 December, so the key is
// refused and the date kept; from 25 January it lands on 25 December and is taken.
TEST(CalendarSelection, BoundsHoldAtTheYearsEndAndForPickedDays) {
  TZKTCalendarSelection s;
  s.SetDate(Day(2015, 1, 15));
  s.SetMinDate(Day(2014, 12, 20));
  EXPECT_FALSE(s.Key(vcl::VK_PRIOR, false, ddLeftRight));  // 15 December is too early
  EXPECT_EQ(s.Date(), Day(2015, 1, 15));
  s.SetDate(Day(2015, 1, 25));
  EXPECT_TRUE(s.Key(vcl::VK_PRIOR, false, ddLeftRight));
  EXPECT_EQ(s.Date(), Day(2014, 12, 25));

  // With today as the first allowed day, yesterday cannot be picked; a pick reports only
  // the redraw.
  const vcl::TDateTime today = Day(2003, 6, 10);
  TZKTCalendarSelection t;
  t.SetDate(today);
  t.SetMinDate(today);
  Log log;
  Watch(t, log);
  // Pick takes a day of the shown month. Day 9 is under the minimum and June has no 31st, so both
  // are refused; 11 is accepted with only its redraw logged and no day report.
  EXPECT_FALSE(t.Pick(9));
  EXPECT_FALSE(t.Pick(31));
  EXPECT_TRUE(t.Pick(11));
  EXPECT_EQ(t.Date(), Day(2003, 6, 11));
  EXPECT_EQ(log, (Log{"redraw 10>11"}));
}

}  // namespace
}  // namespace zkt::testing
