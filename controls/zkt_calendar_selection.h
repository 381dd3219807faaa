#pragma once
// The calendar's selected date and its bounds, and how setters, page keys and arrow keys move
// it. The control draws and reports through the hooks; a refused change leaves everything as
// it was and reports nothing.

#include <cstdint>
#include <functional>

#include "controls/zkt_calendar_layout.h"
#include "platform/base/liveness.h"
#include "platform/os/date_time.h"

namespace zkt {

class TZKTCalendarSelection {
 public:
  int Day() const { return day_; }
  int Month() const { return month_; }
  int Year() const { return year_; }
  vcl::TDateTime Date() const;
  vcl::TDateTime MinDate() const { return min_; }
  vcl::TDateTime MaxDate() const { return max_; }

  // A date is allowed from MinDate on and up to MaxDate (MaxDate 0: no upper bound).
  bool Allowed(vcl::TDateTime date) const;

  // Day: the date must exist and be allowed. Month: 0 is 1, above 12 is 12, a day beyond the
  // month's end becomes its last day; not range-tested. Year: the date must exist and be
  // allowed, so 29 February does not move to a common year. Date: an allowed date is split
  // and reports year, month and day in this order.
  void SetDay(int value);
  void SetMonth(int value);
  void SetYear(int value);
  void SetDate(vcl::TDateTime value);
  // MinDate is taken when it is not above MaxDate (or there is none); MaxDate when it is 0
  // or not below MinDate. Non-finite values are refused.
  void SetMinDate(vcl::TDateTime value);
  void SetMaxDate(vcl::TDateTime value);
  // Both bounds at once, as a form file gives them: taken when MaxDate is 0 or not below
  // MinDate.
  void SetBounds(vcl::TDateTime minDate, vcl::TDateTime maxDate);

  // PageUp and PageDown (Shift: a year), the arrow keys (a day or a week by direction).
  // True when the date changed. A hook may free the selection's owner (and the selection):
  // after a hook nothing of it is touched unless it still lives.
  bool Key(uint16_t key, bool shift, TZKTDayDirections direction);
  // A day of the shown month picked by the user: taken when allowed, reported only through
  // OnDayRedraw. True when taken.
  bool Pick(int day);

  // Hooks: the old and the new selected day to redraw, the month to redraw, and the reports.
  std::function<void(int oldDay, int newDay)> OnDayRedraw;
  std::function<void()> OnMonthRedraw;
  std::function<void(int)> OnDayChange;
  std::function<void(int)> OnMonthChange;
  std::function<void(int)> OnYearChange;

 private:
  bool Exists(int year, int month, int day, vcl::TDateTime& date) const;
  // Calls hook when set; false when the selection was freed meanwhile.
  bool Report(const std::function<void(int)>& hook, int value);
  bool Redraw();

  vcl::TLiveness liveness_;

  int year_ = 1899;
  int month_ = 12;
  int day_ = 30;
  vcl::TDateTime min_ = 0;
  vcl::TDateTime max_ = 0;
};

}  // namespace zkt
