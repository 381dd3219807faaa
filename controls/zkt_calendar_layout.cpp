/*
 * Works out a month's grid once, in the constructor, from clamped settings: the offset, week
 * count, caption lines, cell size and origin. The other methods only read these values to map
 * cells to rectangles and days, and points back to days.
 */
#include "controls/zkt_calendar_layout.h"

#include <algorithm>

#include "platform/os/date_time.h"

namespace zkt {

TZKTCalendarGrid::TZKTCalendarGrid(const TZKTCalendarGridSettings& settings) : settings_(settings) {
  // Year, month and start day are clamped or reset to Sunday, so EncodeDate below always gets a
  // valid first day of a month.
  const int year = std::clamp(settings.Year, vcl::kMinYear, vcl::kMaxYear);
  const int month = std::clamp(settings.Month, 1, 12);
  const int start = settings.StartDay >= 1 && settings.StartDay <= 7 ? settings.StartDay : 1;
  settings_.PenWidth = std::max(0, settings.PenWidth);
  const int first = vcl::DayOfWeek(vcl::EncodeDate(year, month, 1));
  // Counts the empty cells before day 1. With the 1st on a Wednesday (4) and weeks starting Monday
  // (2), the offset is 2; with the 1st on a Sunday (1) and a Monday start, it is 1 - 2 + 7 = 6.
  offset_ = first - start + (first < start ? 7 : 0);
  days_ = vcl::DaysInMonth(year, month);
  // Without fixed dimensions only the needed weeks are kept: 31 days at offset 6 give (31 + 6 - 1)
  // / 7 + 1 = 6, and 28 days at offset 0 give 4.
  weeks_ = settings.FixedDimens ? 6 : (days_ + offset_ - 1) / 7 + 1;

  const bool leading = settings.DayCaptions == dpFirst || settings.DayCaptions == dpBoth;
  const bool trailing = settings.DayCaptions == dpSecond || settings.DayCaptions == dpBoth;
  const int lines = weeks_ + (leading ? 1 : 0) + (trailing ? 1 : 0);
  first_day_line_ = leading ? 1 : 0;
  leading_caption_ = leading ? 0 : -1;
  // The trailing caption line comes right after the last week line.
  trailing_caption_ = trailing ? first_day_line_ + weeks_ : -1;
  if (settings.DayDirection == ddLeftRight) {
    columns_ = 7;
    rows_ = lines;
  } else {
    columns_ = lines;
    rows_ = 7;
  }
  const vcl::TRect& area = settings.Area;
  // Integer division leaves up to columns - 1 spare pixels, which the origin splits evenly; a 100
  // pixel wide area over 7 columns gives 14 pixel cells and an origin 1 pixel in.
  cell_width_ = std::max(0, area.Width()) / columns_;
  cell_height_ = std::max(0, area.Height()) / rows_;
  origin_ = {area.Left + (area.Width() - cell_width_ * columns_) / 2,
             area.Top + (area.Height() - cell_height_ * rows_) / 2};
}

vcl::TRect TZKTCalendarGrid::GridCell(int column, int row) const {
  return vcl::Bounds(origin_.X + column * cell_width_, origin_.Y + row * cell_height_, cell_width_,
                     cell_height_);
}

vcl::TRect TZKTCalendarGrid::CellRect(int column, int row) const {
  vcl::TRect r = GridCell(column, row);
  const int pen = settings_.PenWidth;
  const int half = pen / 2;
  // For a pen of 3, half is 1, so the left and top move in 2 and the right and bottom 1; a pen of
  // 2 moves each side in 1.
  r.Left += half + pen % 2;
  r.Top += half + pen % 2;
  r.Right -= half;
  r.Bottom -= half;
  return r;
}

bool TZKTCalendarGrid::IsCaptionCell(int column, int row) const {
  const int line = settings_.DayDirection == ddLeftRight ? row : column;
  return line == leading_caption_ || line == trailing_caption_;
}

int TZKTCalendarGrid::DayAtCell(int column, int row) const {
  if (settings_.DayDirection == ddLeftRight)
    return 7 * (row - first_day_line_) + column + FirstDay();
  return 7 * (column - first_day_line_) + row + FirstDay();
}

void TZKTCalendarGrid::CellOfDay(int day, int& column, int& row) const {
  const int index = day - FirstDay();
  if (settings_.DayDirection == ddLeftRight) {
    row = first_day_line_ + index / 7;
    // For days 1 and later the index is day - 1 + offset, never negative, so the division and
    // remainder give a day cell.
    column = index % 7;
  } else {
    column = first_day_line_ + index / 7;
    row = index % 7;
  }
}

int TZKTCalendarGrid::DayAtPos(int x, int y) const {
  if (!HasCells() || x < origin_.X || y < origin_.Y) return 0;
  const int column = (x - origin_.X) / cell_width_;
  const int row = (y - origin_.Y) / cell_height_;
  if (column >= columns_ || row >= rows_ || IsCaptionCell(column, row)) return 0;
  const int day = DayAtCell(column, row);
  // Cells showing the neighbouring months' days count as misses.
  return day >= 1 && day <= days_ ? day : 0;
}

std::vector<vcl::TRect> TZKTCalendarGrid::GridLineRects() const {
  std::vector<vcl::TRect> lines;
  const int pen = settings_.PenWidth;
  if (pen <= 0 || !HasCells()) return lines;
  const int top = origin_.Y, bottom = origin_.Y + rows_ * cell_height_;
  const int left = origin_.X, right = origin_.X + columns_ * cell_width_;
  const int before = pen / 2;
  for (int c = 0; c <= columns_; ++c) {
    const int x = left + c * cell_width_ - before;
    // Each vertical line runs from the top border's band to the end of the bottom border's band,
    // so the crossings are filled.
    lines.push_back(vcl::Rect(x, top - before, x + pen, bottom - before + pen));
  }
  for (int r = 0; r <= rows_; ++r) {
    const int y = top + r * cell_height_ - before;
    lines.push_back(vcl::Rect(left - before, y, right - before + pen, y + pen));
  }
  return lines;
}

}  // namespace zkt
