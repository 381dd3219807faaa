#pragma once
// The two live demos of the calendar from the extended section. The first shows a month with
// holidays and marked weekends in the preset looks and schemes, with the layout options the
// page's boxes switch; the second builds the header element by element, limits the days that
// can be picked, shows the special-date groups' modes and colours paydays day by day.

#include "platform/os/date_time.h"
#include "platform/ui/form.h"

namespace zkt {
class TZKTCalendar;
}  // namespace zkt

namespace panoshow {
class TShowcase;
// The three looks in four schemes, each on the current month.
void ShowCalendarLooks(TShowcase& showcase);
// Header variants: the lists, the arrows beside the text, weeks as columns with a today button,
// and paydays set day by day.
void ShowCalendarHeaders(TShowcase& showcase);
}  // namespace panoshow

class TfrmTZKTCalendar : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTCalendar)
  explicit TfrmTZKTCalendar(vcl::TComponent* owner) : vcl::TForm(owner) {}

  zkt::TZKTCalendar* demo = nullptr;

  void demoDateSel(vcl::TObject* sender, vcl::TDateTime date);
  void demoMonthChange(vcl::TObject* sender, int month);
  void demoYearChange(vcl::TObject* sender, int year);
  void lookChange(vcl::TObject* sender, int index);
  void schemeChange(vcl::TObject* sender, int index);
  void optionsChange(vcl::TObject* sender);
  void todayClick(vcl::TObject* sender);

 protected:
  void DoCreate() override;

 private:
  void ShowMonth();
};

class TfrmZKTCalendarControls_NewFeaturesDemo : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmZKTCalendarControls_NewFeaturesDemo)
  explicit TfrmZKTCalendarControls_NewFeaturesDemo(vcl::TComponent* owner) : vcl::TForm(owner) {}

  zkt::TZKTCalendar* demo = nullptr;

  void demoDateSel(vcl::TObject* sender, vcl::TDateTime date);
  void demoMonthChange(vcl::TObject* sender, int month);
  void demoYearChange(vcl::TObject* sender, int year);
  void elementsChange(vcl::TObject* sender, int index);
  void besideChange(vcl::TObject* sender);
  void bookableChange(vcl::TObject* sender);
  void paydaysChange(vcl::TObject* sender);
  void holidayModeChange(vcl::TObject* sender, int index);
  void birthdaysChange(vcl::TObject* sender);

 protected:
  void DoCreate() override;
};
