#pragma once
// Where a month's days lie in the calendar's grid: the week lines the month needs, the caption
// lines, the cell size and the rectangle of every cell, and the day under a point. Worked out
// afresh for every paint and click from the area and the settings.

#include <vector>

#include "platform/base/enum_info.h"
#include "platform/base/geometry.h"

namespace zkt {

enum TZKTDayCaptions { dpFirst, dpSecond, dpNone, dpBoth };
VCL_ENUM_IDENTS(TZKTDayCaptions, dpFirst, dpSecond, dpNone, dpBoth)
// Weeks as rows (days run left to right) or weeks as columns (days run top to bottom).
enum TZKTDayDirections { ddLeftRight, ddTopBottom };
VCL_ENUM_IDENTS(TZKTDayDirections, ddLeftRight, ddTopBottom)

struct TZKTCalendarGridSettings {
  vcl::TRect Area;
  int Year = 1899;
  int Month = 12;
  int StartDay = 1;  // weekday of the first column or row, 1 = Sunday
  TZKTDayCaptions DayCaptions = dpFirst;
  TZKTDayDirections DayDirection = ddLeftRight;
  bool FixedDimens = true;
  int PenWidth = 1;  // 0 without grid lines
};

class TZKTCalendarGrid {
 public:
  explicit TZKTCalendarGrid(const TZKTCalendarGridSettings& settings);

  int Offset() const { return offset_; }        // empty cells before day 1
  int FirstDay() const { return 1 - offset_; }  // the day number of the first day cell
  int DaysInMonth() const { return days_; }
  int Weeks() const { return weeks_; }
  int Columns() const { return columns_; }
  int Rows() const { return rows_; }
  int CellWidth() const { return cell_width_; }
  int CellHeight() const { return cell_height_; }
  vcl::TPoint Origin() const { return origin_; }
  // False when a cell is smaller than a pixel: then no day is drawn and no point hits one.
  bool HasCells() const { return cell_width_ > 0 && cell_height_ > 0; }

  // The first caption line's and the first day line's index (a row for ddLeftRight, a column
  // for ddTopBottom); -1 for a caption line that is not shown.
  int LeadingCaptionLine() const { return leading_caption_; }
  int TrailingCaptionLine() const { return trailing_caption_; }
  int FirstDayLine() const { return first_day_line_; }

  // The grid cell (with the grid lines around it).
  vcl::TRect GridCell(int column, int row) const;
  // The cell inside its grid lines: half the pen width kept clear on each side (rounded down),
  // one pixel more at the top and left for an odd width.
  vcl::TRect CellRect(int column, int row) const;
  // The day number shown at a day cell: below 1 for the previous month's days, above
  // DaysInMonth for the next month's. Meaningless on caption cells.
  int DayAtCell(int column, int row) const;
  bool IsCaptionCell(int column, int row) const;
  // The cell that shows a day of the month (1 to DaysInMonth).
  void CellOfDay(int day, int& column, int& row) const;
  // The day of the month at a point, or 0 outside the grid, on captions, on the other months'
  // days and when the cells are smaller than a pixel.
  int DayAtPos(int x, int y) const;
  // The grid lines as rectangles to fill: a vertical line at every column border from the
  // grid's top to its bottom, then a horizontal line at every row border; a line at border b
  // covers b - width / 2 up to b + (width - 1) / 2. None without a pen or cells.
  std::vector<vcl::TRect> GridLineRects() const;

 private:
  TZKTCalendarGridSettings settings_;
  int offset_ = 0;
  int days_ = 0;
  int weeks_ = 0;
  int columns_ = 0;
  int rows_ = 0;
  int cell_width_ = 0;
  int cell_height_ = 0;
  vcl::TPoint origin_;
  int leading_caption_ = -1;
  int trailing_caption_ = -1;
  int first_day_line_ = 0;
};

}  // namespace zkt
