// The calendar control through injected keys and clicks on a headless display: page keys and
// arrows, clicks on the month's days and on the neighbours' days, today as the first allowed
// day on the virtual clock, handlers that free the calendar, bounds read from a form file, and
// the looks and their colours.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "controls/tests/calendar_test_support.h"
#include "platform/base/form_streaming.h"
#include "platform/graphics/brush.h"
#include "platform/graphics/font.h"
#include "platform/graphics/pen.h"
#include "platform/os/clock.h"
#include "platform/ui/form.h"
#include "platform/ui/hint_window.h"
#include "platform/ui/menus/menu_tracker.h"
#include "platform/ui/messages.h"
#include "platform/ui/themes/theme_services.h"

namespace zkt::testing {
namespace {

// Press and log_ come from the CalendarTest fixture; log_ is cleared before a step so only that
// key's reports are compared. PageDown from December reaches January of the next year, and Shift
// with PageDown moves a whole year.
TEST_F(CalendarTest, PageKeysAndArrowsMoveTheSelectedDay) {
  calendar_->SetDate(Day(2014, 12, 15));
  log_.clear();
  Press(vcl::VK_NEXT);  // December to January of the next year
  EXPECT_EQ(calendar_->Date(), Day(2015, 1, 15));
  Press(vcl::VK_PRIOR);
  EXPECT_EQ(calendar_->Date(), Day(2014, 12, 15));
  Press(vcl::VK_NEXT, true);
  EXPECT_EQ(calendar_->Date(), Day(2015, 12, 15));
  calendar_->SetDay(31);
  log_.clear();
  Press(vcl::VK_RIGHT);  // nothing after the last day
  EXPECT_EQ(calendar_->Date(), Day(2015, 12, 31));
  EXPECT_TRUE(log_.empty());
  calendar_->SetDay(3);
  log_.clear();
  Press(vcl::VK_UP);  // a week back from day 3 stops at day 1
  EXPECT_EQ(calendar_->Date(), Day(2015, 12, 1));
  // The day report comes before the selection report, which carries the new date's serial value
  // written as an integer.
  EXPECT_EQ(log_, (std::vector<std::string>{"day 1", "sel " + std::to_string(42339)}));
}

// A click on a day of the shown month selects it and sets Modified. It logs the selection before
// the click, with no day report. A click on a leading cell of the previous month only logs the
// click, and once the calendar is read-only a click changes nothing.
TEST_F(CalendarTest, ClicksPickDaysOfTheShownMonthOnly) {
  calendar_->SetDate(Day(2015, 1, 15));  // 1 January 2015 was a Thursday
  log_.clear();
  ClickDay(20);
  EXPECT_EQ(calendar_->Date(), Day(2015, 1, 20));
  EXPECT_TRUE(calendar_->Modified());
  EXPECT_EQ(log_, (std::vector<std::string>{"sel 42024", "click"}));  // no day report
  log_.clear();
  ClickDay(-1);  // 30 December, a leading cell
  EXPECT_EQ(calendar_->Date(), Day(2015, 1, 20));
  EXPECT_EQ(log_, (std::vector<std::string>{"click"}));
  calendar_->SetReadOnly(true);
  ClickDay(21);
  EXPECT_EQ(calendar_->Date(), Day(2015, 1, 20));
}

TEST_F(CalendarTest, TodayAsTheFirstAllowedDayRefusesYesterday) {
  // The virtual clock fixes today at 15 January, so d - 1 and d + 1 stay inside the shown month.
  vcl::VirtualClock clock(0, 1421323200LL * 1000000);  // 15 January 2015, 12:00 UTC
  vcl::ScopedClock scope(clock);
  const vcl::TDateTime today = vcl::Date();
  calendar_->SetDate(today);
  calendar_->SetMinDate(today);
  int y, m, d;
  vcl::DecodeDate(today, y, m, d);
  // Yesterday lies below the minimum and is refused; tomorrow, above it, is taken.
  ClickDay(d - 1);
  EXPECT_EQ(calendar_->Date(), today);
  ClickDay(d + 1);
  EXPECT_EQ(calendar_->Date(), today + 1);
}

TEST_F(CalendarTest, AHandlerMayFreeTheCalendar) {
  calendar_->SetDate(Day(2015, 1, 15));
  // The handler deletes the calendar from inside its own selection report. calendar_ is cleared
  // first, so the check afterwards sees nullptr and nothing later in the test touches the freed
  // control.
  calendar_->OnDateSel = [this](vcl::TObject*, vcl::TDateTime) {
    TZKTCalendar* doomed = calendar_;
    calendar_ = nullptr;
    delete doomed;
  };
  ClickDay(20);
  EXPECT_EQ(calendar_, nullptr);

  // A second calendar, built on the same form, checks the same for the day report raised by an
  // arrow key.
  calendar_ = new TZKTCalendar(form_);
  calendar_->SetParent(form_);
  calendar_->SetBounds(10, 10, 224, 200);
  calendar_->SetDate(Day(2015, 1, 15));
  calendar_->OnDayChange = [this](vcl::TObject*, int) {
    TZKTCalendar* doomed = calendar_;
    calendar_ = nullptr;
    delete doomed;
  };
  Pump();
  calendar_->SetFocus();
  // The key goes to the focused calendar and is delivered by Pump, during which the day-change
  // handler frees the calendar.
  Input().Key(vcl::VK_RIGHT);
  Pump();
  EXPECT_EQ(calendar_, nullptr);
}

TEST_F(CalendarTest, BoundsFromAFormFileApplyTogether) {
  // MaxDate is listed before MinDate, and Date before both; the assertions require all three
  // values exactly as written once the form is read.
  const std::string text =
      "object Calendar: TZKTCalendar\n"
      "  Date = 36500\n"
      "  MaxDate = 37000\n"
      "  MinDate = 36000\n"
      "end\n";
  TZKTCalendar loaded(nullptr);
  vcl::ReadComponentForm(std::vector<uint8_t>(text.begin(), text.end()), &loaded);
  EXPECT_EQ(loaded.MinDate(), 36000);
  EXPECT_EQ(loaded.MaxDate(), 37000);
  EXPECT_EQ(loaded.Date(), 36500);
}

TEST_F(CalendarTest, CellsTooSmallHoldNoDays) {
  // At 6 by 6 pixels the cells have no room, so DayAtPos returns 0, the value for no day.
  calendar_->SetBounds(10, 10, 6, 6);
  Pump();
  EXPECT_EQ(calendar_->DayAtPos(2, 2), 0);
  (void)Capture(*form_);  // paints without days, and without dividing by zero
}

}  // namespace
}  // namespace zkt::testing

namespace zkt::testing {
namespace {

// csUnknown in Scheme keeps the scheme the style brings. Each row checks that scheme and the
// colours and fill it sets, and every style leaves the cell font at Tahoma with height -11.
TEST_F(CalendarTest, StylesBringTheirSchemesAndSchemesTheirColours) {
  struct Case {
    const char* Name;
    TZKTCalendarStyle Style;
    TZKTColorScheme Scheme;  // csUnknown: the style's own
    TZKTColorScheme ExpectedScheme;
    vcl::TColor Color, SelectedBrush, CaptionFont;
    TZKTFillStyle SelectedFill;
  };
  const Case cases[] = {
      {"simple", clsSimple, csUnknown, csDefaultScheme, vcl::clBtnFace, vcl::clSilver,
       vcl::clWindowText, sfBrush},
      {"XP", clsWinXP, csUnknown, csBlue, vcl::clWhite, vcl::TColor(0xE35400),
       vcl::TColor(0xF8E4D8), sfBrush},
      {"XP metallic", clsWinXP, csMetallic, csMetallic, vcl::clWhite, vcl::TColor(0xA1A1A2),
       vcl::clSilver, sfBrush},
      {"XP black", clsWinXP, csBlack, csBlack, vcl::TColor(0xDAD3CF), vcl::TColor(0x535353),
       vcl::clWhite, sfBrush},
      {"Vista", clsVista, csUnknown, csVistaBasic, vcl::clWhite, vcl::clSkyBlue, vcl::clGray,
       sfGradient},
      {"Vista black", clsVista, csBlack, csBlack, vcl::TColor(0x727272), vcl::TColor(0xDBD4D0),
       vcl::clGray, sfGradient},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TZKTCalendar cal(nullptr);
    // The two earlier SetStyle calls make the last one a real change, since setting a calendar to
    // the style it already has is not reapplied, as the fresh calendar at the end shows.
    cal.SetStyle(clsVista);  // from another look, so every style is a change
    cal.SetStyle(c.Style == clsVista ? clsWinXP : clsSimple);
    cal.SetStyle(c.Style);
    if (c.Scheme != csUnknown) cal.SetColorScheme(c.Scheme);
    EXPECT_EQ(cal.ColorScheme(), c.ExpectedScheme);
    EXPECT_EQ(cal.Color(), c.Color);
    EXPECT_EQ(cal.SelectedCellStyle()->FillObject()->Brush()->Color(), c.SelectedBrush);
    EXPECT_EQ(cal.SelectedCellStyle()->FillObject()->Style(), c.SelectedFill);
    EXPECT_EQ(cal.DayCaptionCellStyle()->Font()->Color(), c.CaptionFont);
    EXPECT_EQ(cal.CellStyle()->Font()->Name(), u"Tahoma");
    EXPECT_EQ(cal.CellStyle()->Font()->Height(), -11);
  }
  // The XP look also brings month and year lists in the header, a lowered bevel on the selected
  // cell, no grid lines and transparent header buttons.
  TZKTCalendar cal(nullptr);
  cal.SetStyle(clsWinXP);
  EXPECT_TRUE(cal.Header()->Elements() == (TZKTHeaderElements{heMonthCombo, heYearCombo}));
  EXPECT_EQ(cal.Header()->MinHeight(), 22);
  EXPECT_EQ(cal.SelectedCellStyle()->Bevel()->StyleInner(), bvLowered);
  EXPECT_EQ(cal.GridPen()->Style(), vcl::psClear);
  EXPECT_EQ(cal.Header()->ButtonStyle(), ubsOfficeTransp);
  EXPECT_EQ(cal.Header()->ButtonFont()->Name(), u"Tahoma");
  EXPECT_EQ(cal.Header()->YearCombo()->Alignment(), vcl::taRightJustify);
  // A new calendar keeps the constructor's look until its style changes.
  TZKTCalendar fresh(nullptr);
  // clsSimple on a new calendar is no change, so the selected brush keeps the constructor's white
  // instead of the simple scheme's silver.
  fresh.SetStyle(clsSimple);
  EXPECT_EQ(fresh.SelectedCellStyle()->FillObject()->Brush()->Color(), vcl::clWhite);
}

TEST_F(CalendarTest, UnderTheThemedLookTheSimpleSchemeTakesItsPanelAndTexts) {
  // Turns the themed look on for its lifetime and off again at its end, so assertions after its
  // block run unthemed.
  struct ThemedLook {
    ThemedLook() { vcl::ThemeServices().SetEnabled(true); }
    ~ThemedLook() { vcl::ThemeServices().SetEnabled(false); }
  };
  const auto ink = [](vcl::TThemedState state) {
    return vcl::ThemeServices().TextColor({vcl::TThemedPart::StatusPane, state});
  };
  TZKTCalendar cal(nullptr);
  {
    const ThemedLook themed;
    // Passing through clsVista forces clsSimple to be applied while the theme is on. The simple
    // scheme then takes the theme's panel colour and its status-pane text colours: normal for
    // texts, disabled for captions and inactive days.
    cal.SetStyle(clsVista);
    cal.SetStyle(clsSimple);
    const vcl::TColor panel = vcl::RGB(238, 241, 244);  // the themed look's panel
    EXPECT_EQ(cal.Color(), panel);
    EXPECT_EQ(cal.CellStyle()->FillObject()->Brush()->Color(), panel);
    EXPECT_EQ(cal.Header()->Style()->FillObject()->Brush()->Color(), panel);
    EXPECT_EQ(cal.CellStyle()->Font()->Color(), ink(vcl::TThemedState::Normal));
    EXPECT_EQ(cal.Header()->Style()->Font()->Color(), ink(vcl::TThemedState::Normal));
    EXPECT_EQ(cal.Header()->ButtonFont()->Color(), ink(vcl::TThemedState::Normal));
    EXPECT_EQ(cal.DayCaptionCellStyle()->Font()->Color(), ink(vcl::TThemedState::Disabled));
    EXPECT_EQ(cal.InactiveCellStyle()->Font()->Color(), ink(vcl::TThemedState::Disabled));
    EXPECT_EQ(cal.MarkedCellStyle()->Font()->Color(), vcl::clWindowText);
    EXPECT_EQ(cal.SelectedCellStyle()->FillObject()->Brush()->Color(), vcl::clSilver);
  }
  // Without the themed look, or for a calendar that draws classic, the system colours.
  cal.SetColorScheme(csDefaultScheme);
  // Reapplying the scheme after the themed block gives the system colours.
  EXPECT_EQ(cal.Color(), vcl::clBtnFace);
  EXPECT_EQ(cal.InactiveCellStyle()->Font()->Color(), vcl::clInactiveCaption);
  const ThemedLook themed;
  // With the theme on again, a calendar whose theme mode is ttmNone still gets the classic text
  // colour.
  cal.SetThemeMode(ttmNone);
  cal.SetColorScheme(csDefaultScheme);
  EXPECT_EQ(cal.CellStyle()->Font()->Color(), vcl::clWindowText);
}

TEST_F(CalendarTest, AStoredLookKeepsTheStoredCellStyles) {
  // The source is written out as form text and read into a new calendar. The copy must keep the
  // red cell font stored in the text, even though style and scheme are applied as it loads, and
  // still get the XP button style and Homestead's selected brush.
  TZKTCalendar source(nullptr);
  source.SetStyle(clsWinXP);
  source.SetColorScheme(csHomestead);
  source.CellStyle()->Font()->SetColor(vcl::clRed);
  const String text = vcl::ComponentToText(&source);
  TZKTCalendar copy(nullptr);
  const std::string utf8 = vcl::StringToUtf8(text);
  vcl::ReadComponentForm(std::vector<uint8_t>(utf8.begin(), utf8.end()), &copy);
  EXPECT_EQ(copy.Style(), clsWinXP);
  EXPECT_EQ(copy.ColorScheme(), csHomestead);
  EXPECT_EQ(copy.CellStyle()->Font()->Color(), vcl::clRed);
  EXPECT_EQ(copy.Header()->ButtonStyle(), ubsOfficeTransp);
  EXPECT_EQ(copy.SelectedCellStyle()->FillObject()->Brush()->Color(), vcl::TColor(0x69A18B));
}

}  // namespace
}  // namespace zkt::testing

namespace zkt::testing {
namespace {

TEST_F(CalendarTest, HintsShowSpecialDatesOrTheDay) {
  calendar_->SetDate(Day(2015, 1, 15));
  // One group captioned Holidays holds a special date on 6 January; index 0 refers to that group,
  // the only one added.
  calendar_->SpecialDates()->AddGroup()->SetCaption(u"Holidays");
  calendar_->AddSpecialDate(0, Day(2015, 1, 6), u"Epiphany");
  // Moves the mouse to the centre of a day's cell, found through the grid and converted to screen
  // coordinates. It then pumps so the hint can appear, and returns the screen point.
  const auto moveTo = [&](int day) {
    const TZKTCalendarGrid grid = calendar_->Grid();
    int column = 0, row = 0;
    grid.CellOfDay(day, column, row);
    const vcl::TRect r = grid.CellRect(column, row);
    const vcl::TPoint p =
        calendar_->ClientToScreen({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
    Input().MouseMove(p.X, p.Y);
    Pump();
    return p;
  };
  const vcl::TPoint p = moveTo(6);
  vcl::THintWindow* hint = calendar_->DayHintWindow();
  ASSERT_NE(hint, nullptr);
  EXPECT_TRUE(hint->Visible());
  // A special date's hint is the group caption, a blank line and the date's text, placed 20 pixels
  // right of and below the pointer.
  EXPECT_EQ(hint->Caption(), u"Holidays:\r\n\r\nEpiphany");
  EXPECT_EQ(hint->Left(), p.X + 20);
  EXPECT_EQ(hint->Top(), p.Y + 20);
  // A plain day has no hint unless day hints are on.
  moveTo(7);
  EXPECT_FALSE(hint->Visible());
  calendar_->SetShowDayHint(true);
  moveTo(8);
  EXPECT_TRUE(hint->Visible());
  // With day hints on, a plain day shows its short weekday, then day and month.
  EXPECT_EQ(hint->Caption(), u"Thu, 8.1.");
  // At least text width + 5 by 15, and large enough for the window to show the text whole.
  const vcl::TRect whole = hint->CalcHintRect(1000, hint->Caption());
  // The height is at least 15, and the width no less than the text needs, as the hint window
  // itself measures the same caption.
  EXPECT_EQ(hint->Height(), std::max(15, whole.Height()));
  EXPECT_GE(hint->Width(), whole.Width());
  // The neighbouring months' days and the captions hide it.
  moveTo(-1);
  EXPECT_FALSE(hint->Visible());
  // With special-day hints off, 6 January falls back to the plain day caption, since day hints are
  // still on.
  calendar_->SetShowSpecialDayHint(false);
  moveTo(6);
  EXPECT_EQ(hint->Caption(), u"Tue, 6.1.");
}

}  // namespace
}  // namespace zkt::testing

namespace zkt::testing {
namespace {

TEST_F(CalendarTest, HeaderButtonsMoveByMonthAndYearAndGoToToday) {
  // Fixing the clock gives hbToday a known target date.
  vcl::VirtualClock clock(0, 1421323200LL * 1000000);  // 15 January 2015, 12:00 UTC
  vcl::ScopedClock scope(clock);
  calendar_->Header()->SetElements({heMonthName, heMonthBtns, heYearBtns, heTodayBtn});
  calendar_->SetDate(Day(2014, 1, 31));
  Pump();
  // Clicks the centre of the listed button, and fails the test if the current header elements lay
  // out no such button.
  const auto click = [&](TZKTCustomCalendar::THeaderButton button) {
    for (const auto& place : calendar_->HeaderButtons())
      if (place.Button == button) {
        const vcl::TPoint p = calendar_->ClientToScreen(
            {(place.Rect.Left + place.Rect.Right) / 2, (place.Rect.Top + place.Rect.Bottom) / 2});
        Input().Click(p.X, p.Y);
        Pump();
        return;
      }
    ADD_FAILURE() << "no button " << button;
  };
  // Month steps keep the day where it exists. Back from January 2014 crosses into December 2013,
  // and forward from 31 January clamps to 28 February, which the year steps then keep.
  click(TZKTCustomCalendar::hbMonthBack);  // January to December of the year before
  EXPECT_EQ(calendar_->Date(), Day(2013, 12, 31));
  click(TZKTCustomCalendar::hbMonthForward);
  EXPECT_EQ(calendar_->Date(), Day(2014, 1, 31));
  click(TZKTCustomCalendar::hbMonthForward);  // to the end of February
  EXPECT_EQ(calendar_->Date(), Day(2014, 2, 28));
  click(TZKTCustomCalendar::hbYearForward);
  EXPECT_EQ(calendar_->Date(), Day(2015, 2, 28));
  click(TZKTCustomCalendar::hbYearBack);
  click(TZKTCustomCalendar::hbYearBack);
  EXPECT_EQ(calendar_->Date(), Day(2013, 2, 28));
  click(TZKTCustomCalendar::hbToday);
  EXPECT_EQ(calendar_->Date(), vcl::Date());
  // The buttons sit in the header: "<<" and "<" at the left, ">" and ">>" at the right.
  const auto places = calendar_->HeaderButtons();
  // Four arrows and a today button give five places, listed left to right: "<<" flush with the
  // header's left edge, ">>" with its right, and the place before ">>" touching it.
  ASSERT_EQ(places.size(), 5u);
  const vcl::TRect header = calendar_->HeaderRect();
  EXPECT_EQ(places[0].Rect.Left, header.Left);
  EXPECT_EQ(places[0].Caption, u"<<");
  EXPECT_EQ(places[4].Caption, u">>");
  EXPECT_EQ(places[4].Rect.Right, header.Right);
  EXPECT_EQ(places[3].Rect.Right, places[4].Rect.Left);
}

}  // namespace
}  // namespace zkt::testing

namespace zkt::testing {
namespace {

TEST_F(CalendarTest, MonthAndYearListsSetWhatIsPicked) {
  calendar_->Header()->SetElements({heMonthName, heMonthCombo, heYearCombo});
  calendar_->SetDate(Day(1901, 3, 31));
  Pump();
  // Years from 1899 (not before), YearListDelta before and after.
  const std::vector<String> years = calendar_->YearListEntries();
  // Although the year is 1901 the list starts at 1899, none earlier, and still holds 11 entries up
  // to 1909.
  ASSERT_EQ(years.size(), 11u);
  EXPECT_EQ(years.front(), u"1899");
  EXPECT_EQ(years.back(), u"1909");
  EXPECT_EQ(calendar_->MonthListEntries()[1], u"February");
  // Opens a list and picks its entry at index by the keys.
  const auto pick = [&](TZKTCustomCalendar::THeaderButton button, int index) {
    bool done = false;
    // Answers the popup list once menu tracking is active. It presses Down index + 1 times, the
    // first press reaching entry 0, then Return. done limits it to one answer and proves the list
    // opened.
    session_.Backend().OnWait = [&, index](int) {
      if (vcl::TMenuTracker::Active() == nullptr || done) return;
      done = true;
      for (int i = 0; i <= index; ++i) Input().Key(vcl::VK_DOWN);
      Input().Key(vcl::VK_RETURN);
    };
    for (const auto& place : calendar_->HeaderButtons())
      if (place.Button == button) {
        // Clicks two pixels inside the button's top-left corner rather than its centre.
        const vcl::TPoint p = calendar_->ClientToScreen({place.Rect.Left + 2, place.Rect.Top + 2});
        Input().Click(p.X, p.Y);
        Pump();
      }
    EXPECT_TRUE(done);
  };
  // Picking February from 31 March sets the month's last day, 28 in 1901. The year entry at index
  // 5 is 1904, which keeps 28 February.
  pick(TZKTCustomCalendar::hbMonthList, 1);  // February: the day becomes its last
  EXPECT_EQ(calendar_->Date(), Day(1901, 2, 28));
  pick(TZKTCustomCalendar::hbYearList, 5);  // 1899 + 5
  EXPECT_EQ(calendar_->Date(), Day(1904, 2, 28));
}

}  // namespace
}  // namespace zkt::testing

namespace zkt::testing {
namespace {

TEST_F(CalendarTest, HeaderObjectsPlaceTheButtonsByAlignmentAndOrder) {
  TZKTCalendarHeader& header = *calendar_->Header();
  // Default placement: MonthUp is right-aligned at order 15, YearDn is "<<" at order -20, and
  // Today shows a caption without a glyph.
  EXPECT_EQ(header.MonthUp()->Alignment(), vcl::taRightJustify);
  EXPECT_EQ(header.MonthUp()->Order(), 15);
  EXPECT_EQ(header.YearDn()->Caption(), u"<<");
  EXPECT_EQ(header.YearDn()->Order(), -20);
  EXPECT_TRUE(header.Today()->UseCaption());
  EXPECT_FALSE(header.Today()->UseGlyph());
  EXPECT_EQ(header.MonthName()->Alignment(), vcl::taCenter);
  EXPECT_EQ(header.MonthCombo()->ImageIndex(), -1);
  header.SetElements({heMonthName, heMonthBtns, heYearBtns});
  header.SetButtonWidth(20);
  // ">>" before ">" at the right once its order is the smaller; "<" captioned its own way.
  header.YearUp()->SetOrder(10);
  header.MonthDn()->SetCaption(u"Back");
  header.MonthDn()->SetUseCaption(true);
  // With YearUp at order 10, below MonthUp's 15, ">>" comes first in the right group. With
  // 20-pixel buttons the four lie at 0, 20, width - 40 and width - 20 from the header's left.
  const auto places = calendar_->HeaderButtons();
  ASSERT_EQ(places.size(), 4u);
  const vcl::TRect h = calendar_->HeaderRect();
  std::vector<std::pair<String, int>> seen;
  for (const auto& p : places) seen.push_back({p.Caption, p.Rect.Left - h.Left});
  const int w = h.Width();
  EXPECT_EQ(seen, (std::vector<std::pair<String, int>>{
                      {u"<<", 0}, {u"Back", 20}, {u">>", w - 40}, {u">", w - 20}}));
  // The simple look puts every object back.
  calendar_->SetStyle(clsVista);
  // Going through Vista back to simple restores YearUp's order 20 and turns MonthDn's caption off.
  calendar_->SetStyle(clsSimple);
  EXPECT_EQ(header.YearUp()->Order(), 20);
  EXPECT_FALSE(header.MonthDn()->UseCaption());
}

}  // namespace
}  // namespace zkt::testing

namespace zkt::testing {
namespace {

TEST_F(CalendarTest, HeldArrowsRepeat) {
  calendar_->Header()->SetElements({heMonthName, heMonthBtns, heYearBtns});
  calendar_->SetDate(Day(2015, 1, 10));
  Pump();
  // Presses and holds the mouse three pixels inside a header button, without releasing it.
  const auto hold = [&](TZKTCustomCalendar::THeaderButton button) {
    for (const auto& place : calendar_->HeaderButtons())
      if (place.Button == button) {
        const vcl::TPoint p = calendar_->ClientToScreen({place.Rect.Left + 3, place.Rect.Top + 3});
        Input().MouseMove(p.X, p.Y);
        Input().MouseDown();
        Pump();
      }
  };
  // The press moves one month at once, then another for each 500 ms of virtual time. After
  // release, 2000 ms more adds nothing.
  hold(TZKTCustomCalendar::hbMonthForward);
  EXPECT_EQ(calendar_->Month(), 2);
  clock_.Advance(500);
  Pump();
  EXPECT_EQ(calendar_->Month(), 3);
  clock_.Advance(500);
  Pump();
  EXPECT_EQ(calendar_->Month(), 4);
  Input().MouseUp();
  Pump();
  clock_.Advance(2000);
  Pump();
  EXPECT_EQ(calendar_->Month(), 4);
  // The year arrows repeat at RepeatingInterval; without RepeatedBtnClick a press counts once.
  calendar_->Header()->SetRepeatingInterval(100);
  // With a 100 ms interval, holding for 100 ms gives the press and one repeat, 2015 to 2017. With
  // repeats off, a 1000 ms hold moves one year only, to 2018.
  hold(TZKTCustomCalendar::hbYearForward);
  clock_.Advance(100);
  Pump();
  Input().MouseUp();
  Pump();
  EXPECT_EQ(calendar_->Year(), 2017);
  calendar_->Header()->SetRepeatedBtnClick(false);
  hold(TZKTCustomCalendar::hbYearForward);
  clock_.Advance(1000);
  Pump();
  Input().MouseUp();
  Pump();
  EXPECT_EQ(calendar_->Year(), 2018);
}

}  // namespace
}  // namespace zkt::testing

namespace zkt::testing {
namespace {

TEST_F(CalendarTest, ButtonsBesideTheTextCloseAroundIt) {
  TZKTCalendarHeader& header = *calendar_->Header();
  header.SetElements({heMonthName, heMonthBtns, heYearBtns});
  // ButtonsToText gathers the buttons around the month text. Each pair touches, neither reaches
  // the header edges, and the inner buttons sit at equal distances from the two edges.
  header.SetButtonsToText(true);
  const auto places = calendar_->HeaderButtons();
  ASSERT_EQ(places.size(), 4u);
  // "<<" "<" text ">" ">>", the two pairs touching, the text between them.
  const auto at = [&](TZKTCustomCalendar::THeaderButton b) {
    for (const auto& p : places)
      if (p.Button == b) return p.Rect;
    return vcl::TRect{};
  };
  EXPECT_EQ(at(TZKTCustomCalendar::hbYearBack).Right, at(TZKTCustomCalendar::hbMonthBack).Left);
  EXPECT_EQ(at(TZKTCustomCalendar::hbMonthForward).Right,
            at(TZKTCustomCalendar::hbYearForward).Left);
  const vcl::TRect h = calendar_->HeaderRect();
  EXPECT_GT(at(TZKTCustomCalendar::hbYearBack).Left, h.Left);
  EXPECT_LT(at(TZKTCustomCalendar::hbYearForward).Right, h.Right);
  EXPECT_EQ(at(TZKTCustomCalendar::hbMonthBack).Left - h.Left,
            h.Right - at(TZKTCustomCalendar::hbMonthForward).Right);
}

}  // namespace
}  // namespace zkt::testing
