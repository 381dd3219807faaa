// What a change of the selected day paints: only the old and the new cell, the old one back in
// the day style and the new one selected, grid lines kept, as a hand-drawn picture shows.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "controls/tests/calendar_test_support.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/brush.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"
#include "platform/graphics/pen.h"
#include "platform/graphics/pixel.h"

namespace zkt::testing {
namespace {

class CalendarPaintTest : public CalendarTest {
 protected:
  // The days whose cells are painted from now on.
  std::set<int> painted_;
  void CountPaintedDays() {
    calendar_->OnGetCellSettings = [this](vcl::TObject*, int day, TZKTFillObject*, TZKTBevel*,
                                          TZKT3DCaption*, vcl::TFont*, TZKTAlignment&,
                                          vcl::String&) {
      if (day > 0) painted_.insert(day);
    };
  }
};

TEST_F(CalendarPaintTest, ANewSelectionPaintsTheOldAndTheNewCellOnly) {
  calendar_->SetDate(Day(2015, 1, 15));
  Pump();
  CountPaintedDays();
  ClickDay(20);
  EXPECT_EQ(painted_, (std::set<int>{15, 20}));
  painted_.clear();
  Press(vcl::VK_DOWN);
  EXPECT_EQ(painted_, (std::set<int>{20, 27}));
  painted_.clear();
  calendar_->SetDay(2);
  Pump();
  EXPECT_EQ(painted_, (std::set<int>{2, 27}));
  // Another month repaints all of it: February 2015 and the first two weeks of March.
  painted_.clear();
  Press(vcl::VK_NEXT);
  EXPECT_EQ(painted_.size(), 28u);
}

// '#' grid line, '.' the calendar's white, 'o' a day's red digit, 'x' the navy of the
// selected cell, 'y' its yellow digit.
std::vector<std::string> Picture(const vcl::TBitmap& shot, const vcl::TRect& area) {
  std::vector<std::string> rows;
  for (int y = area.Top; y < area.Bottom; ++y) {
    std::string row;
    for (int x = area.Left; x < area.Right; ++x) {
      const vcl::TColor c = vcl::PixelToRGB(shot.ScanLine(y)[x]);
      row += c == vcl::clBlack    ? '#'
             : c == vcl::clWhite  ? '.'
             : c == vcl::clRed    ? 'o'
             : c == vcl::clNavy   ? 'x'
             : c == vcl::clYellow ? 'y'
                                  : '?';
    }
    rows.push_back(row);
  }
  return rows;
}

TEST_F(CalendarPaintTest, TheCellsOfAMovedSelectionAreRedrawn) {
  // February 2015 begins on a Sunday: four weeks of 8 x 6 cells from the top left, no header,
  // no captions, digits of the box test font (2 x 4 pixels each).
  TZKTCalendar& c = *calendar_;
  c.SetBounds(10, 10, 57, 25);
  c.Bevel()->SetMode(bmStandard);
  c.Bevel()->SetStandardStyle(lsNone);
  c.Header()->SetElements({});
  c.SetDayCaptions(dpNone);
  c.SetFixedDimens(false);
  c.SetColor(vcl::clWhite);
  for (TZKTCalendarCell* cell : {c.CellStyle(), c.SelectedCellStyle()}) {
    cell->Font()->SetName(u"ZKT Box Test");
    cell->Font()->SetHeight(4);
    cell->Bevel()->SetMode(bmStandard);
    cell->Bevel()->SetStandardStyle(lsNone);
    cell->FillObject()->SetStyle(sfBrush);
  }
  c.CellStyle()->Font()->SetColor(vcl::clRed);
  c.CellStyle()->FillObject()->Brush()->SetColor(vcl::clWhite);
  c.SelectedCellStyle()->Font()->SetColor(vcl::clYellow);
  c.SelectedCellStyle()->FillObject()->Brush()->SetColor(vcl::clNavy);
  c.SetDate(Day(2015, 2, 1));
  Pump();
  Press(vcl::VK_RIGHT);
  ASSERT_EQ(c.Date(), Day(2015, 2, 2));
  const vcl::TPoint origin = c.ClientToParent({0, 0});
  const std::vector<std::string> expected = {
      "#################",  //
      "#..oo...#xxyyxxx#",  // day 1 back to a plain day, day 2 selected
      "#..oo...#xxyyxxx#",  //
      "#..oo...#xxyyxxx#",  //
      "#..oo...#xxyyxxx#",  //
      "#.......#xxxxxxx#",  //
      "#################",  //
  };
  EXPECT_EQ(Picture(*Capture(*form_), vcl::Bounds(origin.X, origin.Y, 17, 7)), expected);
}

}  // namespace
}  // namespace zkt::testing
