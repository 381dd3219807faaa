// The two calendar pages, driven by clicks on a virtual clock that stands on 13 December 2026:
// the first shows the looks and picks, marks and lays out days as its boxes say; the second
// builds the header from its check group, allows only the next 60 days, colours paydays and
// shows the holidays by the mode picked.

#include <gtest/gtest.h>

#include <set>

#include "controls/zkt_calendar.h"
#include "controls/zkt_check_group.h"
#include "controls/zkt_radio_group.h"
#include "demos/demo_registry.h"
#include "demos/extended/calendar_demos.h"
#include "demos/tests/demo_test_support.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/pixel.h"
#include "platform/os/clock.h"
#include "platform/os/date_time.h"
#include "platform/ui/hint_window.h"
#include "platform/ui/messages.h"

namespace {

using zkt::TZKTCalendar;

class ClockSetting {
 protected:
  vcl::VirtualClock clock_{0, int64_t{1'797'156'000} * 1'000'000};  // 13 December 2026, 10:00
  vcl::ScopedClock scoped_clock_{clock_};
};

class CalendarDemosTest : protected ClockSetting, public panoshow::testing::DemoTest {
 protected:
  // Clicks the middle of the cell of a day of the shown month (0 and below: the days before).
  void ClickDay(TZKTCalendar& calendar, int day) {
    const zkt::TZKTCalendarGrid grid = calendar.Grid();
    int column = 0, row = 0;
    grid.CellOfDay(day, column, row);
    const vcl::TRect r = grid.CellRect(column, row);
    Click(calendar, {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
  }
  const vcl::TDateTime today_ = vcl::EncodeDate(2026, 12, 13);
};

TEST_F(CalendarDemosTest, BothPagesAreRealDemos) {
  EXPECT_TRUE(panoshow::IsRealDemo(u"TfrmTZKTCalendar"));
  EXPECT_TRUE(panoshow::IsRealDemo(u"TfrmZKTCalendarControls_NewFeaturesDemo"));
}

TEST_F(CalendarDemosTest, TheFirstPageShowsTheLooksAndPicksMarksAndLaysOutDays) {
  auto* form = Show<TfrmTZKTCalendar>();
  auto* showcase = Find<vcl::TWinControl>(*form, u"showcase");
  std::set<std::pair<int, int>> looks;
  for (int i = 0; i < showcase->ControlCount(); ++i)
    if (auto* c = dynamic_cast<TZKTCalendar*>(showcase->Controls(i)))
      looks.insert({c->Style(), c->ColorScheme()});
  EXPECT_EQ(looks.size(), 4u);

  TZKTCalendar& demo = *form->demo;
  EXPECT_EQ(demo.Date(), today_);
  EXPECT_EQ(demo.Style(), zkt::clsWinXP);
  EXPECT_EQ(demo.Color(), vcl::clWhite) << "the XP look applied, not only recorded";
  EXPECT_EQ(Caption(*form, u"shown"), u"Showing December 2026");
  ClickDay(demo, 24);
  EXPECT_EQ(Caption(*form, u"report"), u"Picked Thursday, 24 December 2026");
  EXPECT_EQ(demo.DateInList(demo.Date(), {zkt::vmDefault}).first, 0) << "Christmas Eve";

  Tick(*form, u"weekend");
  ClickItem(*form, u"look", 2);
  EXPECT_EQ(demo.Style(), zkt::clsVista);
  EXPECT_EQ(demo.Header()->Elements(),
            (zkt::TZKTHeaderElements{zkt::heMonthName, zkt::heMonthBtns, zkt::heYear}));
  ClickItem(*form, u"scheme", 3);
  EXPECT_EQ(demo.ColorScheme(), zkt::csBlack);
  EXPECT_EQ(demo.MarkedDay(), 7);  // the weekend stays marked across looks
  EXPECT_EQ(demo.MarkedDay2(), 1);
  ClickItem(*form, u"look", 0);
  EXPECT_FALSE(Find<vcl::TControl>(*form, u"scheme")->Enabled());

  Tick(*form, u"weekend");
  EXPECT_EQ(demo.MarkedDay(), 0);
  Tick(*form, u"columns");
  Tick(*form, u"monday");
  EXPECT_EQ(demo.DayDirection(), zkt::ddTopBottom);
  EXPECT_EQ(demo.StartDay(), 2);
  Tick(*form, u"holidays");
  EXPECT_EQ(demo.DateInList(vcl::EncodeDate(2026, 12, 25), {zkt::vmDefault}).first, -1);

  // Read only: a click no longer picks, the page keys still move the month.
  Tick(*form, u"readonly");
  ClickDay(demo, 3);
  EXPECT_EQ(demo.Day(), 24);
  demo.SetFocus();
  session_.Input().Key(vcl::VK_NEXT);
  Pump();
  EXPECT_EQ(Caption(*form, u"shown"), u"Showing January 2027");
  ClickButton(*form, u"today");
  EXPECT_EQ(demo.Date(), today_);
}

TEST_F(CalendarDemosTest, TheSecondPageBuildsTheHeaderBoundsTheDaysAndColoursPaydays) {
  auto* form = Show<TfrmZKTCalendarControls_NewFeaturesDemo>();
  TZKTCalendar& demo = *form->demo;
  EXPECT_EQ(demo.Style(), zkt::clsVista);
  EXPECT_EQ(demo.Color(), vcl::clWhite);
  auto* elements = Find<zkt::TZKTCheckGroup>(*form, u"elements");
  // The Vista look's header: month name, month arrows and year.
  EXPECT_TRUE(elements->GetItemCheck(0) && elements->GetItemCheck(1) && elements->GetItemCheck(2));
  EXPECT_FALSE(elements->GetItemCheck(4));
  ClickItem(*form, u"elements", 4);
  ClickItem(*form, u"elements", 6);
  EXPECT_TRUE(demo.Header()->Elements().Contains(zkt::heMonthCombo));
  EXPECT_TRUE(demo.Header()->Elements().Contains(zkt::heTodayBtn));
  ClickItem(*form, u"elements", 1);
  EXPECT_FALSE(demo.Header()->Elements().Contains(zkt::heMonthBtns));
  Tick(*form, u"beside");
  EXPECT_TRUE(demo.Header()->ButtonsToText());

  Tick(*form, u"bookable");
  EXPECT_EQ(demo.MinDate(), today_);
  EXPECT_EQ(demo.MaxDate(), today_ + 60);
  EXPECT_EQ(Caption(*form, u"range"), u"Days from 13 Dec to 11 Feb 2027 can be picked.");
  ClickDay(demo, 12);
  EXPECT_EQ(demo.Date(), today_) << "yesterday cannot be picked";
  ClickDay(demo, 14);
  EXPECT_EQ(demo.Date(), today_ + 1);
  Tick(*form, u"bookable");
  ClickDay(demo, 12);
  EXPECT_EQ(demo.Date(), today_ - 1);

  // Paydays: the 15th shows green, day by day.
  const auto colourOf = [&](int day) {
    const zkt::TZKTCalendarGrid grid = demo.Grid();
    int column = 0, row = 0;
    grid.CellOfDay(day, column, row);
    const vcl::TRect r = grid.CellRect(column, row);
    const vcl::TPoint p = demo.ClientToParent({r.Left + 3, (r.Top + r.Bottom) / 2});
    Pump();
    const auto shot = session_.Backend().CaptureWindow(form->Handle());
    return vcl::PixelToRGB(shot->ScanLine(p.Y)[p.X]);
  };
  const vcl::TColor plain = colourOf(15);
  Tick(*form, u"paydays");
  EXPECT_EQ(colourOf(15), vcl::RGB(198, 239, 206));
  EXPECT_EQ(colourOf(16), plain);

  ClickItem(*form, u"holidaymode", 1);
  EXPECT_EQ(demo.SpecialDates()->Group(0)->VisibleMode(), zkt::vmHintOnly);
  ClickItem(*form, u"holidaymode", 3);
  EXPECT_EQ(demo.DateInList(vcl::EncodeDate(2026, 12, 25), {zkt::vmDefault, zkt::vmHintOnly}),
            (std::pair{-1, -1}));
  // A birthday shows in the hint with its time, though its cell is not painted.
  const auto hintOver = [&](int day) {
    const zkt::TZKTCalendarGrid grid = demo.Grid();
    int column = 0, row = 0;
    grid.CellOfDay(day, column, row);
    const vcl::TRect r = grid.CellRect(column, row);
    const vcl::TPoint p = demo.ClientToScreen({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
    session_.Input().MouseMove(p.X, p.Y);
    Pump();
    return demo.DayHintWindow() ? demo.DayHintWindow()->Caption() : vcl::String();
  };
  EXPECT_NE(hintOver(18).find(u"Birthdays:\r\n\r\nBen's concert("), vcl::String::npos)
      << vcl::StringToUtf8(hintOver(18));
  Tick(*form, u"birthdays");
  EXPECT_EQ(demo.SpecialDates()->Group(1)->VisibleMode(), zkt::vmHidden);
  EXPECT_EQ(hintOver(17), u"Thu, 17.12.");
}

}  // namespace
