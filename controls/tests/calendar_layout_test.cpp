// The calendar's grid worked out on its own: hand-drawn grids at pen widths 1 and 2, the days of
// a month in both directions, the centring of the grid and the day under a point.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/zkt_calendar_layout.h"

namespace zkt::testing {
namespace {

// '#' a grid line, '.' inside a cell, ' ' neither, '!' both.
std::vector<std::string> Picture(const TZKTCalendarGrid& grid, const vcl::TRect& area) {
  std::vector<std::string> rows(static_cast<size_t>(area.Height()),
                                std::string(static_cast<size_t>(area.Width()), ' '));
  const std::vector<vcl::TRect> lines = grid.GridLineRects();
  for (int y = area.Top; y < area.Bottom; ++y)
    for (int x = area.Left; x < area.Right; ++x) {
      bool line = false, cell = false;
      for (const vcl::TRect& r : lines) line = line || r.Contains({x, y});
      for (int c = 0; c < grid.Columns(); ++c)
        for (int r = 0; r < grid.Rows(); ++r) cell = cell || grid.CellRect(c, r).Contains({x, y});
      rows[static_cast<size_t>(y - area.Top)][static_cast<size_t>(x - area.Left)] = line && cell
                                                                                        ? '!'
                                                                                    : line ? '#'
                                                                                    : cell ? '.'
                                                                                           : ' ';
    }
  return rows;
}

TZKTCalendarGridSettings Settings(vcl::TRect area, int year, int month, int start = 1) {
  TZKTCalendarGridSettings s;
  s.Area = area;
  s.Year = year;
  s.Month = month;
  s.StartDay = start;
  return s;
}

TEST(CalendarGrid, SevenBySevenGridAtPenWidthOne) {
  // Cells of 3 pixels: the line on the border, two pixels of cell.
  const std::string full(22, '#');
  const std::string cells = "#..#..#..#..#..#..#..#";
  const std::vector<std::string> expected = {full,  cells, cells, full,  cells, cells, full,  cells,
                                             cells, full,  cells, cells, full,  cells, cells, full,
                                             cells, cells, full,  cells, cells, full};
  const vcl::TRect area = vcl::Rect(0, 0, 22, 22);
  const TZKTCalendarGrid grid(Settings(area, 2015, 2));
  ASSERT_EQ(grid.Columns(), 7);
  ASSERT_EQ(grid.Rows(), 7);
  EXPECT_EQ(Picture(grid, area), expected);
}

TEST(CalendarGrid, SevenBySevenGridAtPenWidthTwo) {
  // Cells of 4 pixels: a 2-pixel line straddles each border, two pixels of cell between.
  const std::string full(29, '#');
  const std::string cells = "#..##..##..##..##..##..##..##";
  std::vector<std::string> expected;
  for (int y = 0; y < 29; ++y) expected.push_back(y % 4 == 0 || y % 4 == 3 ? full : cells);
  const vcl::TRect area = vcl::Rect(0, 0, 29, 29);
  TZKTCalendarGridSettings s = Settings(area, 2015, 2);
  s.PenWidth = 2;
  EXPECT_EQ(Picture(TZKTCalendarGrid(s), area), expected);
}

TEST(CalendarGrid, WithoutAPenCellsFillTheGridAndTheRestIsSplitSmallerHalfFirst) {
  const std::string cells(21, '.');
  const vcl::TRect area = vcl::Rect(0, 0, 24, 23);
  TZKTCalendarGridSettings s = Settings(area, 2015, 2);
  s.PenWidth = 0;
  const TZKTCalendarGrid grid(s);
  EXPECT_EQ(grid.Origin(), (vcl::TPoint{1, 1}));  // 3 pixels left over: 1 before, 2 after
  const std::vector<std::string> picture = Picture(grid, area);
  EXPECT_EQ(picture[0], std::string(24, ' '));
  EXPECT_EQ(picture[1], " " + cells + "  ");
  EXPECT_EQ(picture[21], " " + cells + "  ");
  EXPECT_EQ(picture[22], std::string(24, ' '));
}

TEST(CalendarGrid, MonthsStartInTheRightCell) {
  struct Case {
    const char* Name;
    int Year, Month, Start;
    bool Fixed;
    int Offset, Weeks;
    std::vector<int> FirstColumn;  // the day numbers down the first column
  };
  const Case cases[] = {
      // February 2015 starts on a Sunday: no leading days, 4 own lines, 2 of March.
      {"February 2015", 2015, 2, 1, true, 0, 6, {1, 8, 15, 22, 29, 36}},
      {"February 2015 fitted", 2015, 2, 1, false, 0, 4, {1, 8, 15, 22}},
      // 1 June 2014 is a Sunday; weeks from Monday: 6 leading days (26 to 31 May).
      {"June 2014 from Monday", 2014, 6, 2, false, 6, 6, {-5, 2, 9, 16, 23, 30}},
      // A start day outside 1 to 7 counts as Sunday.
      {"June 2014 from 9", 2014, 6, 9, true, 0, 6, {1, 8, 15, 22, 29, 36}},
      // 1 March 1900 was a Thursday; 1900 had no 29 February.
      {"March 1900", 1900, 3, 1, false, 4, 5, {-3, 4, 11, 18, 25}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TZKTCalendarGridSettings s = Settings(vcl::Rect(0, 0, 70, 70), c.Year, c.Month, c.Start);
    s.FixedDimens = c.Fixed;
    const TZKTCalendarGrid grid(s);
    EXPECT_EQ(grid.Offset(), c.Offset);
    EXPECT_EQ(grid.Weeks(), c.Weeks);
    std::vector<int> column;
    for (int r = grid.FirstDayLine(); r < grid.FirstDayLine() + grid.Weeks(); ++r)
      column.push_back(grid.DayAtCell(0, r));
    EXPECT_EQ(column, c.FirstColumn);
    int col = -1, row = -1;
    grid.CellOfDay(1, col, row);
    EXPECT_EQ(grid.DayAtCell(col, row), 1);
  }
}

TEST(CalendarGrid, DayAtPosInBothDirections) {
  struct Case {
    const char* Name;
    TZKTDayDirections Direction;
    TZKTDayCaptions Captions;
    int Year, Month, Start;
    int X, Y, Day;
  };
  // Cells of 10 x 10 pixels from (0, 0).
  const Case cases[] = {
      {"caption row", ddLeftRight, dpFirst, 2015, 2, 1, 5, 5, 0},
      {"first day", ddLeftRight, dpFirst, 2015, 2, 1, 5, 15, 1},
      {"grid line belongs to its cell", ddLeftRight, dpFirst, 2015, 2, 1, 10, 10, 2},
      {"last day", ddLeftRight, dpFirst, 2015, 2, 1, 65, 45, 28},
      {"next month", ddLeftRight, dpFirst, 2015, 2, 1, 5, 55, 0},
      {"right of the grid", ddLeftRight, dpFirst, 2015, 2, 1, 70, 15, 0},
      {"left of the grid", ddLeftRight, dpFirst, 2015, 2, 1, -1, 15, 0},
      {"no caption", ddLeftRight, dpNone, 2015, 2, 1, 5, 5, 1},
      {"previous month", ddLeftRight, dpNone, 2014, 6, 2, 5, 5, 0},
      {"trailing caption row", ddLeftRight, dpSecond, 2014, 6, 2, 5, 65, 0},
      {"day 30 from Monday", ddLeftRight, dpSecond, 2014, 6, 2, 5, 55, 30},
      {"caption column", ddTopBottom, dpFirst, 2015, 2, 1, 5, 15, 0},
      {"first day down", ddTopBottom, dpFirst, 2015, 2, 1, 15, 5, 1},
      {"second day down", ddTopBottom, dpFirst, 2015, 2, 1, 15, 15, 2},
      {"next week across", ddTopBottom, dpFirst, 2015, 2, 1, 25, 5, 8},
      {"last day down", ddTopBottom, dpFirst, 2015, 2, 1, 45, 65, 28},
      {"next month down", ddTopBottom, dpFirst, 2015, 2, 1, 55, 5, 0},
      {"leading cell down", ddTopBottom, dpSecond, 2014, 6, 2, 5, 5, 0},
      {"Sunday 1 June down", ddTopBottom, dpSecond, 2014, 6, 2, 5, 65, 1},
      {"trailing caption column", ddTopBottom, dpSecond, 2014, 6, 2, 65, 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TZKTCalendarGridSettings s = Settings(vcl::Rect(0, 0, 70, 70), c.Year, c.Month, c.Start);
    s.DayDirection = c.Direction;
    s.DayCaptions = c.Captions;
    // Six week lines and one caption line fill 7 x 7 cells; without captions the sixth
    // week line is cut to fit (7 x 6 of 10 x 11 pixels would be another grid).
    if (c.Captions == dpNone) s.FixedDimens = false;
    const TZKTCalendarGrid grid(s);
    EXPECT_EQ(grid.DayAtPos(c.X, c.Y), c.Day);
  }
  // Both caption lines: 8 lines of 10 pixels.
  TZKTCalendarGridSettings s = Settings(vcl::Rect(0, 0, 70, 80), 2015, 2);
  s.DayCaptions = dpBoth;
  const TZKTCalendarGrid grid(s);
  EXPECT_EQ(grid.DayAtPos(5, 75), 0);
  EXPECT_EQ(grid.DayAtPos(5, 15), 1);
}

TEST(CalendarGrid, CellsSmallerThanAPixelHoldNoDays) {
  for (const vcl::TRect area : {vcl::Rect(0, 0, 6, 70), vcl::Rect(0, 0, 70, 6),
                                vcl::Rect(0, 0, 0, 0), vcl::Rect(50, 50, 10, 10)}) {
    const TZKTCalendarGrid grid(Settings(area, 2015, 2));
    EXPECT_FALSE(grid.HasCells());
    EXPECT_TRUE(grid.GridLineRects().empty());
    for (int x = -1; x < 8; ++x)
      for (int y = -1; y < 8; ++y) ASSERT_EQ(grid.DayAtPos(x, y), 0) << x << "," << y;
  }
}

}  // namespace
}  // namespace zkt::testing
