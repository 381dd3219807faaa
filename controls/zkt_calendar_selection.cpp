/*
 * Keeps the chosen year, month and day within an optional min and max (a max of 0 means none) and
 * tells the owner through redraw and change callbacks. Any callback may destroy the selection, so
 * calls run under a liveness watch and later steps run only while it is still alive. Key turns
 * keyboard steps into these setters, and Pick sets the day from a click without raising
 * OnDayChange.
 */
#include "controls/zkt_calendar_selection.h"

#include <cmath>

#include "platform/ui/messages.h"

namespace zkt {

vcl::TDateTime TZKTCalendarSelection::Date() const {
  return vcl::EncodeDate(year_, month_, day_);
}

bool TZKTCalendarSelection::Allowed(vcl::TDateTime date) const {
  // A max of 0 means no upper bound; the min always applies.
  return (max_ == 0 || date <= max_) && date >= min_;
}

bool TZKTCalendarSelection::Exists(int year, int month, int day, vcl::TDateTime& date) const {
  return vcl::TryEncodeDate(year, month, day, date);
}

bool TZKTCalendarSelection::Report(const std::function<void(int)>& hook, int value) {
  if (!hook) return true;
  const vcl::TLiveness::TWatch alive = liveness_.Watch();
  hook(value);
  // Returns true when no hook is set or the selection outlived the hook; callers stop their chain
  // on false.
  return static_cast<bool>(alive);
}

bool TZKTCalendarSelection::Redraw() {
  if (!OnMonthRedraw) return true;
  const vcl::TLiveness::TWatch alive = liveness_.Watch();
  OnMonthRedraw();
  return static_cast<bool>(alive);
}

void TZKTCalendarSelection::SetDay(int value) {
  vcl::TDateTime date = 0;
  // A day the month lacks, or one the bounds refuse, is ignored.
  if (value == day_ || !Exists(year_, month_, value, date) || !Allowed(date)) return;
  const int old = day_;
  day_ = value;
  if (OnDayRedraw) {
    const vcl::TLiveness::TWatch alive = liveness_.Watch();
    OnDayRedraw(old, value);
    if (!alive) return;
  }
  Report(OnDayChange, value);
}

void TZKTCalendarSelection::SetMonth(int value) {
  if (value == month_) return;
  month_ = value < 1 ? 1 : value > 12 ? 12 : value;
  // The day is cut to the new month's length, so going from 31 March to April gives 30 April.
  day_ = std::min(day_, vcl::DaysInMonth(year_, month_));
  const int month = month_;
  // The month is copied before the redraw so the report carries the value just set, even if a
  // callback changes month_.
  if (Redraw()) Report(OnMonthChange, month);
}

void TZKTCalendarSelection::SetYear(int value) {
  vcl::TDateTime date = 0;
  if (value == year_ || !Exists(value, month_, day_, date) || !Allowed(date)) return;
  year_ = value;
  if (Redraw()) Report(OnYearChange, value);
}

void TZKTCalendarSelection::SetDate(vcl::TDateTime value) {
  int64_t serial = 0;
  if (!std::isfinite(value) || !Allowed(value)) return;
  // Only the whole-day part is kept, and serials outside the platform's date range are refused
  // before decoding.
  serial = vcl::SplitDateTime(value).Day;
  if (serial < vcl::kMinDateSerial || serial > vcl::kMaxDateSerial) return;
  vcl::DecodeDate(static_cast<double>(serial), year_, month_, day_);
  const int year = year_, month = month_, day = day_;
  // The redraw comes first, then the year, month and day reports in that order, each only if the
  // selection is still alive.
  if (Redraw() && Report(OnYearChange, year) && Report(OnMonthChange, month))
    Report(OnDayChange, day);
}

void TZKTCalendarSelection::SetMinDate(vcl::TDateTime value) {
  // A new min must not exceed an existing max; with no max, any finite min is taken.
  if (!std::isfinite(value) || (max_ != 0 && value > max_)) return;
  min_ = value;
}

void TZKTCalendarSelection::SetMaxDate(vcl::TDateTime value) {
  // A max of 0 clears the upper bound and is accepted whatever the min.
  if (!std::isfinite(value) || (value != 0 && value < min_)) return;
  max_ = value;
}

// Both bounds are set at once, so a pair that fits together is taken even where setting either
// alone would clash with the old bound.
void TZKTCalendarSelection::SetBounds(vcl::TDateTime minDate, vcl::TDateTime maxDate) {
  if (!std::isfinite(minDate) || !std::isfinite(maxDate) || (maxDate != 0 && maxDate < minDate))
    return;
  min_ = minDate;
  max_ = maxDate;
}

bool TZKTCalendarSelection::Key(uint16_t key, bool shift, TZKTDayDirections direction) {
  const vcl::TDateTime before = Date();
  const vcl::TLiveness::TWatch alive = liveness_.Watch();
  switch (key) {
    case vcl::VK_PRIOR:
    case vcl::VK_NEXT: {
      const bool back = key == vcl::VK_PRIOR;
      if (shift) {
        SetYear(year_ + (back ? -1 : 1));
      } else if (month_ == (back ? 1 : 12)) {
        // Across the year's end: the month, then the year, and only when the day it comes
        // to is allowed, so a refused year never leaves the other month of the old year.
        vcl::TDateTime target = 0;
        const int year = year_ + (back ? -1 : 1);
        if (Exists(year, back ? 12 : 1, day_, target) && Allowed(target)) {
          SetMonth(back ? 12 : 1);
          if (!alive) return true;
          SetYear(year);
        }
      } else {
        SetMonth(month_ + (back ? -1 : 1));
      }
      break;
    }
    case vcl::VK_LEFT:
    case vcl::VK_RIGHT:
    case vcl::VK_UP:
    case vcl::VK_DOWN: {
      const bool across = key == vcl::VK_LEFT || key == vcl::VK_RIGHT;
      const bool forward = key == vcl::VK_RIGHT || key == vcl::VK_DOWN;
      // Left and right move one day when days run across rows and a week when they run down
      // columns; up and down do the reverse.
      const int step = (across == (direction == ddLeftRight)) ? 1 : 7;
      const int day = day_ + (forward ? step : -step);
      // Stepping before the 1st lands on the 1st; stepping past the month's end does nothing.
      if (day < 1)
        SetDay(1);
      else if (day <= vcl::DaysInMonth(year_, month_))
        SetDay(day);
      break;
    }
    default:
      break;
  }
  // Reports whether the date changed, or true without touching members when a callback destroyed
  // the selection.
  return alive ? Date() != before : true;
}

bool TZKTCalendarSelection::Pick(int day) {
  vcl::TDateTime date = 0;
  if (!Exists(year_, month_, day, date) || !Allowed(date)) return false;
  const int old = day_;
  day_ = day;
  // Pick raises no OnDayChange, and the redraw needs no watch because nothing follows it.
  if (OnDayRedraw) OnDayRedraw(old, day);
  return true;
}

}  // namespace zkt
