#pragma once
// What the calendar tests share: a shown form with a 224 x 200 calendar that logs its reports,
// and clicks on day cells and keys as a user gives them.

#include <string>
#include <vector>

#include "controls/tests/controls_test_support.h"
#include "controls/zkt_calendar.h"
#include "platform/ui/form.h"
#include "platform/ui/messages.h"

namespace zkt::testing {

inline vcl::TDateTime Day(int y, int m, int d) {
  return vcl::EncodeDate(y, m, d);
}

class CalendarTest : public ControlsTest {
 protected:
  CalendarTest() {
    form_ = ShowForm(vcl::Rect(0, 0, 300, 260));
    calendar_ = new TZKTCalendar(form_);
    calendar_->SetParent(form_);
    calendar_->SetBounds(10, 10, 224, 200);
    calendar_->OnDateSel = [this](vcl::TObject*, vcl::TDateTime d) {
      log_.push_back("sel " + std::to_string(static_cast<int>(d)));
    };
    calendar_->OnDayChange = [this](vcl::TObject*, int v) {
      log_.push_back("day " + std::to_string(v));
    };
    calendar_->OnMouseClick = [this](vcl::TObject*) { log_.push_back("click"); };
    Pump();
  }
  // Clicks the middle of the cell that shows day (the shown month's numbering: 0 and below
  // are the previous month's days).
  void ClickDay(int day) {
    const TZKTCalendarGrid grid = calendar_->Grid();
    int column = 0, row = 0;
    grid.CellOfDay(day, column, row);
    const vcl::TRect r = grid.CellRect(column, row);
    const vcl::TPoint p =
        calendar_->ClientToScreen({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
    Input().Click(p.X, p.Y);
    Pump();
  }
  void Press(uint16_t key, bool shift = false) {
    calendar_->SetFocus();
    if (shift) Input().KeyDown(vcl::VK_SHIFT);
    Input().Key(key);
    if (shift) Input().KeyUp(vcl::VK_SHIFT);
    Pump();
  }

  vcl::TForm* form_ = nullptr;
  TZKTCalendar* calendar_ = nullptr;
  std::vector<std::string> log_;
};

}  // namespace zkt::testing
