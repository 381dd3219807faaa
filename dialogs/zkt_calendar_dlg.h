#pragma once
// A date chosen on a calendar between MinDate and MaxDate; a double click or Enter on a day
// accepts it. CalendarSettings is a calendar of its own that is never shown: the dialog's
// calendar takes its settings.

#include <memory>

#include "controls/zkt_value_dialog.h"
#include "dialogs/zkt_button_dialog.h"

namespace zkt {

class TZKTCalendar;

class TZKTCalendarDlg : public TZKTButtonDialog, public IZKTValueDialog {
  VCL_DECLARE_CLASS(TZKTCalendarDlg)
  explicit TZKTCalendarDlg(TComponent* owner);
  ~TZKTCalendarDlg() override;

  // The date shown first; a confirmed dialog leaves the date chosen.
  double Date() const { return date_; }
  void SetDate(double value) { date_ = value; }
  // No limit while 0.
  double MinDate() const { return min_date_; }
  void SetMinDate(double value) { min_date_ = value; }
  double MaxDate() const { return max_date_; }
  void SetMaxDate(double value) { max_date_ = value; }
  TZKTCalendar* CalendarSettings() const { return settings_.get(); }

  bool Execute() override;
  // Starts from the date value names in the short date format, else from Date; answers the
  // chosen date in that format.
  bool ExecuteOnValue(String& value) override;

 private:
  double date_ = 0;
  double min_date_ = 0;
  double max_date_ = 0;
  std::unique_ptr<TZKTCalendar> settings_;
};

}  // namespace zkt
