/*
 * Shows a calendar in a button dialog and returns the chosen date. The dialog owns a calendar that
 * is never displayed, and Execute copies that calendar's streamed properties into the calendar it
 * shows, then applies the limits and start date. A double click on a day cell closes with OK.
 * ExecuteOnValue converts to and from the short date text around Execute.
 */
#include "dialogs/zkt_calendar_dlg.h"

#include <cmath>

#include "controls/zkt_calendar.h"
#include "platform/base/form_streaming.h"
#include "platform/base/published.h"
#include "platform/os/date_format.h"
#include "platform/os/date_time.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTCalendarDlg, TZKTButtonDialog)

VCL_PUBLISH(TZKTCalendarDlg, p) {
  using D = TZKTCalendarDlg;
  p.Float(u"Date", &D::Date, &D::SetDate).Default(0.0L);
  p.Float(u"MinDate", &D::MinDate, &D::SetMinDate).Default(0.0L);
  p.Float(u"MaxDate", &D::MaxDate, &D::SetMaxDate).Default(0.0L);
}

namespace {

constexpr int kCalendarWidth = 260;
constexpr int kCalendarHeight = 200;

}  // namespace

TZKTCalendarDlg::TZKTCalendarDlg(TComponent* owner)
    : TZKTButtonDialog(owner), settings_(std::make_unique<TZKTCalendar>(nullptr)) {}

TZKTCalendarDlg::~TZKTCalendarDlg() = default;

bool TZKTCalendarDlg::Execute() {
  TDialogForm dialog = NewDialogForm(kCalendarWidth, kCalendarHeight);
  vcl::TForm& form = *dialog.Form;
  auto* calendar = new TZKTCalendar(&form);
  // The shown calendar gets every streamed setting of CalendarSettings by writing that calendar to
  // binary and reading it back into this one.
  vcl::ReadComponentForm(vcl::ComponentToBinary(settings_.get()), calendar);
  calendar->SetName(String());
  calendar->SetParent(&form);
  calendar->SetBounds(kMargin, kMargin, kCalendarWidth, kCalendarHeight);
  calendar->SetTabOrder(0);
  // The limits are set after the settings are copied, so MinDate and MaxDate override whatever the
  // settings calendar held.
  calendar->SetMinDate(min_date_);
  calendar->SetMaxDate(max_date_);
  // A Date of 0 starts on today.
  calendar->SetDate(date_ != 0 ? date_ : vcl::Date());

  // A double click accepts only on a day, not on the header's buttons or the day names.
  bool on_day = false;
  calendar->OnMouseDown = [calendar, &on_day](vcl::TObject*, vcl::TMouseButton, vcl::TShiftState,
                                              int x,
                                              int y) { on_day = calendar->DayAtPos(x, y) > 0; };
  calendar->OnDblClick = [&form, &on_day](vcl::TObject*) {
    if (on_day) form.SetModalResult(vcl::mrOk);
  };

  const vcl::TLiveness::TWatch alive = Watch();
  const vcl::TModalResult result = Run(dialog, u"Choose a date");
  // Run answers mrNone if the dialog was freed while showing; alive guards date_ in that case.
  if (!alive || result != vcl::mrOk) return false;
  date_ = calendar->Date();
  return true;
}

bool TZKTCalendarDlg::ExecuteOnValue(String& value) {
  if (vcl::TDateTime typed = 0; vcl::TryStrToDate(vcl::Trim(value), typed))
    date_ = std::floor(typed);
  if (!Execute()) return false;
  value = vcl::DateToStr(date_);
  return true;
}

}  // namespace zkt
