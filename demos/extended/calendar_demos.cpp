/*
 * Builds two calendar demo forms, each around a calendar named "demo" that the page's radio
 * groups, check groups and check boxes drive, plus fixed sample calendars laid out through a
 * TShowcase. DoCreate finds the calendar, adds the samples and special-date groups, then applies
 * the page's current settings. Special-date groups are reached by index in the order they were
 * added: holidays are group 0 and, on the second page, birthdays are group 1. Every control is
 * looked up by name with FindComponent and dynamic_cast, and a missing one is skipped. Handlers
 * return early while demo is still null.
 */
#include "demos/extended/calendar_demos.h"

#include <span>

#include "controls/zkt_calendar.h"
#include "controls/zkt_check_box.h"
#include "controls/zkt_check_group.h"
#include "controls/zkt_radio_group.h"
#include "controls/zkt_simple_label.h"
#include "demos/demo_layout.h"
#include "platform/base/published.h"
#include "platform/graphics/brush.h"
#include "platform/graphics/font.h"
#include "platform/os/date_format.h"
#include "platform/os/date_time.h"

using namespace zkt;

namespace {

// Indexed by the look radio group's item index, which lookChange limits to 0..2; index 0 is the
// simple look that disables the scheme group.
constexpr TZKTCalendarStyle kLooks[] = {clsSimple, clsWinXP, clsVista};
// Indexed by the scheme radio group's item index, so the order must match that group's five items.
constexpr TZKTColorScheme kSchemes[] = {csBlue, csMetallic, csHomestead, csBlack, csVistaBasic};
// Indexed by the holiday-mode radio group; holidayModeChange accepts only 0..3.
constexpr TZKTVisibleMode kHolidayModes[] = {vmDefault, vmHintOnly, vmPaintOnly, vmHidden};
// The header elements in the order of the second page's check group.
constexpr TZKTHeaderElement kElements[] = {heMonthName,  heMonthBtns, heYear,    heYearBtns,
                                           heMonthCombo, heYearCombo, heTodayBtn};

// A date that repeats every year, given as month and day, with its text. Hour and Minute default
// to 0, so entries without them fall at midnight.
struct TDatedText {
  int Month, Day;
  const char16_t* Text;
  int Hour = 0, Minute = 0;
};

// No times are given, so each holiday is stored at midnight of its day.
constexpr TDatedText kHolidays[] = {{1, 1, u"New Year's Day"},  {2, 14, u"Valentine's Day"},
                                    {5, 1, u"May Day"},         {10, 31, u"Halloween"},
                                    {12, 24, u"Christmas Eve"}, {12, 25, u"Christmas Day"},
                                    {12, 26, u"Boxing Day"},    {12, 31, u"New Year's Eve"}};

// These carry times, which the second page adds to the day hints.
constexpr TDatedText kBirthdays[] = {
    {1, 3, u"Carla's lunch", 12, 0},    {3, 12, u"Anna's party", 15, 0},
    {6, 21, u"Dev's barbecue", 18, 0},  {9, 9, u"Emma's brunch", 10, 30},
    {10, 28, u"Farid's dinner", 17, 0}, {12, 18, u"Ben's concert", 19, 30}};

// Only the year of today's date is kept; month and day are decoded and dropped.
int ThisYear() {
  int year = 0, month = 0, day = 0;
  vcl::DecodeDate(vcl::Date(), year, month, day);
  return year;
}

// A group of special dates for the years around this one, so the neighbouring years show them
// too.
TZKTSpecialDates* AddGroup(TZKTCalendar& calendar, const vcl::String& caption,
                           std::span<const TDatedText> dates) {
  TZKTSpecialDates* group = calendar.SpecialDates()->AddGroup();
  group->SetCaption(caption);
  // AddSpecialDate addresses a group by index, and the group just added is taken to be the last
  // one, so its index is Count() - 1.
  const int index = calendar.SpecialDates()->Count() - 1;
  const int year = ThisYear();
  // Three years of every entry: with the eight holidays this adds 24 dates. The date part comes
  // from EncodeDate and the fraction from EncodeTime, so 15:00 adds 0.625 of a day.
  for (int y = year - 1; y <= year + 1; ++y)
    for (const TDatedText& d : dates)
      calendar.AddSpecialDate(
          index, vcl::EncodeDate(y, d.Month, d.Day) + vcl::EncodeTime(d.Hour, d.Minute, 0, 0),
          d.Text);
  return group;
}

// Holidays in maroon on pale yellow.
TZKTSpecialDates* AddHolidays(TZKTCalendar& calendar) {
  TZKTSpecialDates* group = AddGroup(calendar, u"Holidays", kHolidays);
  // The group's cell style holds the font and fill used for every date in the group.
  TZKTCalendarCell& style = *group->Style();
  style.Font()->SetName(u"Tahoma");
  // A negative height gives the character height in pixels, as in the Windows font convention.
  style.Font()->SetHeight(-11);
  style.Font()->SetStyle({vcl::fsBold});
  style.Font()->SetColor(vcl::clMaroon);
  style.FillObject()->SetStyle(sfBrush);
  style.FillObject()->Brush()->SetColor(vcl::RGB(255, 236, 179));
  return group;
}

// The 1st and the 15th in green, whichever month they belong to.
void PaydayCells(vcl::TObject*, int day, TZKTFillObject* fill, TZKTBevel*, TZKT3DCaption*,
                 vcl::TFont* font, TZKTAlignment&, vcl::String&) {
  // Called once per cell through OnGetCellSettings. For any other day it returns before touching
  // anything, so those cells keep the settings the calendar gave them.
  if (day != 1 && day != 15) return;
  fill->SetStyle(sfBrush);
  fill->Brush()->SetColor(vcl::RGB(198, 239, 206));
  font->SetColor(vcl::RGB(0, 97, 0));
  font->SetStyle({vcl::fsBold});
}

// Puts a heading at y 6 and a 132-pixel-high calendar under it at y 22, in the given look, showing
// today.
TZKTCalendar* Sample(panoshow::TShowcase& showcase, int x, int width, const vcl::String& heading,
                     TZKTCalendarStyle look) {
  showcase.Heading(x, 6, width, heading);
  auto* calendar = showcase.Add<TZKTCalendar>(x, 22, width, 132);
  calendar->SetStyle(look == clsSimple ? clsVista : clsSimple);  // so the look is a change
  calendar->SetStyle(look);
  calendar->SetDate(vcl::Date());
  return calendar;
}

// Sets the caption of the simple label with this name; does nothing if there is no such label.
void Report(vcl::TForm& form, const char16_t* label, const vcl::String& text) {
  if (auto* found = dynamic_cast<TZKTSimpleLabel*>(form.FindComponent(label)))
    found->SetCaption(text);
}

// A missing box reads as unticked, so an absent option counts as off.
bool Ticked(const vcl::TForm& form, const char16_t* name) {
  auto* box = dynamic_cast<TZKTCheckBox*>(form.FindComponent(name));
  return box != nullptr && box->Checked();
}

vcl::String LongDate(vcl::TDateTime date) {
  return vcl::FormatDateTime(u"dddd, d mmmm yyyy", date);
}

// Builds the 1st of the shown month only so FormatDateTime can print its full month name and
// four-digit year.
vcl::String ShownMonth(const TZKTCalendar& calendar) {
  return u"Showing " +
         vcl::FormatDateTime(u"mmmm yyyy", vcl::EncodeDate(calendar.Year(), calendar.Month(), 1));
}

}  // namespace

namespace panoshow {

// Four 170-pixel calendars placed every 176 pixels from x 8, leaving 6 pixels between them. Each
// one marks day 1, the value this page uses for Sunday.
void ShowCalendarLooks(TShowcase& showcase) {
  struct Look {
    const char16_t* Heading;
    TZKTCalendarStyle Style;
    TZKTColorScheme Scheme;
  };
  static constexpr Look kShown[] = {{u"Simple", clsSimple, csDefaultScheme},
                                    {u"XP, homestead", clsWinXP, csHomestead},
                                    {u"Vista", clsVista, csVistaBasic},
                                    {u"Vista, black", clsVista, csBlack}};
  for (int i = 0; i < 4; ++i) {
    TZKTCalendar* calendar = Sample(showcase, 8 + i * 176, 170, kShown[i].Heading, kShown[i].Style);
    calendar->SetColorScheme(kShown[i].Scheme);
    calendar->SetMarkedDay(1);
  }
}

void ShowCalendarHeaders(TShowcase& showcase) {
  // The step is the width plus a 6-pixel gap.
  constexpr int kWidth = 170, kStep = 176;
  Sample(showcase, 8, kWidth, u"Month and year lists", clsWinXP);
  TZKTCalendar* beside = Sample(showcase, 8 + kStep, kWidth, u"Arrows beside the text", clsVista);
  beside->Header()->SetElements({heMonthName, heMonthBtns, heYearBtns});
  beside->Header()->SetButtonsToText(true);
  TZKTCalendar* columns =
      Sample(showcase, 8 + 2 * kStep, kWidth, u"Weeks as columns, today", clsSimple);
  // Days run top to bottom, so each week becomes a column.
  columns->SetDayDirection(ddTopBottom);
  columns->Header()->SetElements({heMonthName, heTodayBtn});
  TZKTCalendar* paydays = Sample(showcase, 8 + 3 * kStep, kWidth, u"Paydays, day by day", clsVista);
  // The free function is assigned directly; its parameters must match the OnGetCellSettings event.
  paydays->OnGetCellSettings = PaydayCells;
}

}  // namespace panoshow

// ---- The first page: looks, schemes and layout ----

VCL_IMPLEMENT_CLASS(TfrmTZKTCalendar, vcl::TForm)
VCL_PUBLISH(TfrmTZKTCalendar, p) {
  using F = TfrmTZKTCalendar;
  // Each handler is published under its own name so the page's controls can be bound to it by that
  // name.
  p.Method(u"demoDateSel", &F::demoDateSel);
  p.Method(u"demoMonthChange", &F::demoMonthChange);
  p.Method(u"demoYearChange", &F::demoYearChange);
  p.Method(u"lookChange", &F::lookChange);
  p.Method(u"schemeChange", &F::schemeChange);
  p.Method(u"optionsChange", &F::optionsChange);
  p.Method(u"todayClick", &F::todayClick);
}

void TfrmTZKTCalendar::DoCreate() {
  // The calendars take a look only once their own loading has ended, after the page's.
  demo = dynamic_cast<TZKTCalendar*>(FindComponent(u"demo"));
  panoshow::TShowcase showcase(*this);
  panoshow::ShowCalendarLooks(showcase);
  // Holidays must exist before lookChange runs, because it calls optionsChange, which sets the
  // visible mode of group 0.
  AddHolidays(*demo);
  // Running lookChange with the current index applies the look, the scheme and every option box in
  // one pass.
  if (auto* look = dynamic_cast<TZKTRadioGroup*>(FindComponent(u"look")))
    lookChange(look, look->ItemIndex());
  demo->SetDate(vcl::Date());
  ShowMonth();
  vcl::TForm::DoCreate();
}

void TfrmTZKTCalendar::ShowMonth() {
  if (demo == nullptr) return;  // not loaded yet
  Report(*this, u"shown", ShownMonth(*demo));
}

void TfrmTZKTCalendar::demoDateSel(vcl::TObject*, vcl::TDateTime date) {
  Report(*this, u"report", u"Picked " + LongDate(date));
}

// A month or a year change both refresh the same "shown" label.
void TfrmTZKTCalendar::demoMonthChange(vcl::TObject*, int) {
  ShowMonth();
}

void TfrmTZKTCalendar::demoYearChange(vcl::TObject*, int) {
  ShowMonth();
}

void TfrmTZKTCalendar::lookChange(vcl::TObject*, int index) {
  if (demo == nullptr) return;  // not loaded yet
  if (index < 0 || index >= 3) return;
  demo->SetStyle(kLooks[index]);
  // The simple look has one scheme; the others take the one picked.
  if (auto* scheme = dynamic_cast<TZKTRadioGroup*>(FindComponent(u"scheme"))) {
    // The scheme group is disabled for the simple look, and a scheme is applied only for the other
    // looks.
    scheme->SetEnabled(index != 0);
    if (index != 0 && scheme->ItemIndex() >= 0) demo->SetColorScheme(kSchemes[scheme->ItemIndex()]);
  }
  // Applies every option box again after the style is changed.
  optionsChange(nullptr);
}

void TfrmTZKTCalendar::schemeChange(vcl::TObject*, int index) {
  if (demo == nullptr) return;  // not loaded yet
  // Ignores the scheme while the look is simple, in line with the disabled group.
  if (index >= 0 && index < 5 && demo->Style() != clsSimple) demo->SetColorScheme(kSchemes[index]);
}

// Reads every box each time, so all the option boxes can share this one handler.
void TfrmTZKTCalendar::optionsChange(vcl::TObject*) {
  if (demo == nullptr) return;  // not loaded yet
  demo->SetDayDirection(Ticked(*this, u"columns") ? ddTopBottom : ddLeftRight);
  // Start day 2 is used when the Monday box is ticked and 1 otherwise.
  demo->SetStartDay(Ticked(*this, u"monday") ? 2 : 1);
  const bool weekend = Ticked(*this, u"weekend");
  // With the weekend box unticked, both marked days are set to 0.
  demo->SetMarkedDay(weekend ? 7 : 0);   // Saturday
  demo->SetMarkedDay2(weekend ? 1 : 0);  // Sunday
  // Group 0 is the holidays group added in DoCreate.
  demo->SpecialDates()->Group(0)->SetVisibleMode(Ticked(*this, u"holidays") ? vmDefault : vmHidden);
  demo->SetUseLongDayNames(Ticked(*this, u"longnames"));
  demo->SetShowDayHint(Ticked(*this, u"dayhints"));
  demo->SetReadOnly(Ticked(*this, u"readonly"));
}

void TfrmTZKTCalendar::todayClick(vcl::TObject*) {
  demo->SetDate(vcl::Date());
  // Reports the date the calendar holds after the change, not the local value.
  Report(*this, u"report", u"Today is " + LongDate(demo->Date()));
}

// ---- The second page: header, bounds, groups and cells day by day ----

VCL_IMPLEMENT_CLASS(TfrmZKTCalendarControls_NewFeaturesDemo, vcl::TForm)
VCL_PUBLISH(TfrmZKTCalendarControls_NewFeaturesDemo, p) {
  using F = TfrmZKTCalendarControls_NewFeaturesDemo;
  p.Method(u"demoDateSel", &F::demoDateSel);
  p.Method(u"demoMonthChange", &F::demoMonthChange);
  p.Method(u"demoYearChange", &F::demoYearChange);
  p.Method(u"elementsChange", &F::elementsChange);
  p.Method(u"besideChange", &F::besideChange);
  p.Method(u"bookableChange", &F::bookableChange);
  p.Method(u"paydaysChange", &F::paydaysChange);
  p.Method(u"holidayModeChange", &F::holidayModeChange);
  p.Method(u"birthdaysChange", &F::birthdaysChange);
}

// Holidays are added before birthdays, so they become groups 0 and 1, the indexes that
// holidayModeChange and birthdaysChange use.
void TfrmZKTCalendarControls_NewFeaturesDemo::DoCreate() {
  demo = dynamic_cast<TZKTCalendar*>(FindComponent(u"demo"));
  panoshow::TShowcase showcase(*this);
  panoshow::ShowCalendarHeaders(showcase);
  demo->SetStyle(clsVista);
  demo->Header()->YearCombo()->SetAlignment(vcl::taRightJustify);
  demo->Header()->Today()->SetAlignment(vcl::taRightJustify);
  demo->SetShowDayHint(true);
  AddHolidays(*demo);
  TZKTSpecialDates* birthdays = AddGroup(*demo, u"Birthdays", kBirthdays);
  // Starts in the same mode that birthdaysChange restores when its box is ticked.
  birthdays->SetVisibleMode(vmHintOnly);
  birthdays->SetAddTimeToHintText(true);
  demo->SetDate(vcl::Date());
  vcl::TForm::DoCreate();
}

void TfrmZKTCalendarControls_NewFeaturesDemo::demoDateSel(vcl::TObject*, vcl::TDateTime date) {
  Report(*this, u"report", u"Picked " + LongDate(date));
}

void TfrmZKTCalendarControls_NewFeaturesDemo::demoMonthChange(vcl::TObject*, int) {
  if (demo == nullptr) return;  // not loaded yet
  // On this page month and year changes go to the "report" label, not to a separate one.
  Report(*this, u"report", ShownMonth(*demo));
}

void TfrmZKTCalendarControls_NewFeaturesDemo::demoYearChange(vcl::TObject*, int) {
  if (demo == nullptr) return;  // not loaded yet
  Report(*this, u"report", ShownMonth(*demo));
}

// Rebuilds the whole set from the seven check items each time, so the index argument is not
// needed. Item i maps to kElements[i], and if no item is ticked the set is empty.
void TfrmZKTCalendarControls_NewFeaturesDemo::elementsChange(vcl::TObject*, int) {
  auto* group = dynamic_cast<TZKTCheckGroup*>(FindComponent(u"elements"));
  if (group == nullptr || demo == nullptr) return;
  TZKTHeaderElements elements;
  for (int i = 0; i < 7; ++i)
    if (group->GetItemCheck(i)) elements << kElements[i];
  demo->Header()->SetElements(elements);
}

void TfrmZKTCalendarControls_NewFeaturesDemo::besideChange(vcl::TObject*) {
  if (demo == nullptr) return;  // not loaded yet
  demo->Header()->SetButtonsToText(Ticked(*this, u"beside"));
}

void TfrmZKTCalendarControls_NewFeaturesDemo::bookableChange(vcl::TObject*) {
  if (demo == nullptr) return;  // not loaded yet
  // When unticked, both bounds are set to 0 and the text reports that every day can be picked.
  if (!Ticked(*this, u"bookable")) {
    demo->SetMinDate(0);
    demo->SetMaxDate(0);
    Report(*this, u"range", u"Every day can be picked.");
    return;
  }
  const vcl::TDateTime today = vcl::Date();
  // The date is moved to today, the first day of the new range. The upper bound is cleared before
  // the lower one is set, and only then set again. today + 60 adds 60 whole days, so 61 days can
  // be picked.
  demo->SetDate(today);
  demo->SetMaxDate(0);
  demo->SetMinDate(today);
  demo->SetMaxDate(today + 60);
  Report(*this, u"range",
         u"Days from " + vcl::FormatDateTime(u"d mmm", today) + u" to " +
             vcl::FormatDateTime(u"d mmm yyyy", today + 60) + u" can be picked.");
}

void TfrmZKTCalendarControls_NewFeaturesDemo::paydaysChange(vcl::TObject*) {
  if (demo == nullptr) return;  // not loaded yet
  // A null handler stops the payday colouring. Invalidate repaints the cells so the change shows
  // at once.
  demo->OnGetCellSettings = Ticked(*this, u"paydays") ? PaydayCells : nullptr;
  demo->Invalidate();
}

void TfrmZKTCalendarControls_NewFeaturesDemo::holidayModeChange(vcl::TObject*, int index) {
  if (demo == nullptr) return;  // not loaded yet
  if (index >= 0 && index < 4) demo->SpecialDates()->Group(0)->SetVisibleMode(kHolidayModes[index]);
}

void TfrmZKTCalendarControls_NewFeaturesDemo::birthdaysChange(vcl::TObject*) {
  if (demo == nullptr) return;  // not loaded yet
  // Group 1 is the birthdays group, which switches between hint-only and hidden.
  demo->SpecialDates()->Group(1)->SetVisibleMode(Ticked(*this, u"birthdays") ? vmHintOnly
                                                                             : vmHidden);
}
