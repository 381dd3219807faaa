/*
 * Builds three demo pages: one for the calculator combo, one for the calendar combo and one for
 * the track bar combo. Each page's Loaded first lets the base form load, then lays out fixed
 * sample combos through TShowcase, then looks up the form file's "demo" combo by name. Listen
 * wires that combo's drop-down, change, select and close-up events into the page's TChoiceEvents,
 * and every event calls Report, which writes the value and the event line into labels found by
 * name. Each handler returns early when its combo was not found, so a form file without it still
 * opens.
 */
#include "demos/list/picker_combo_demos.h"

#include <cmath>

#include "controls/zkt_calculator_combo_box.h"
#include "controls/zkt_calendar.h"
#include "controls/zkt_calendar_combo.h"
#include "controls/zkt_custom_track_bar.h"
#include "controls/zkt_simple_label.h"
#include "controls/zkt_track_bar.h"
#include "controls/zkt_track_bar_combo_box.h"
#include "core/zkt_bevel.h"
#include "demos/demo_helpers.h"
#include "demos/demo_layout.h"
#include "platform/base/class_registry.h"
#include "platform/base/published.h"
#include "platform/os/date_time.h"

using panoshow::Find;
using vcl::String;
using vcl::TObject;

namespace panoshow {

// Appends in arrival order with no de-duplication, so two changes in one choice show as "change,
// change"; only Start empties the list.
void TChoiceEvents::Note(const char16_t* event) {
  events_.emplace_back(event);
}

void RegisterPickerComboClasses() {
  vcl::RegisterClasses({&zkt::TZKTCalculatorComboBox::StaticClassInfo(),
                        &zkt::TZKTCalendarCombo::StaticClassInfo(),
                        &zkt::TZKTTrackBarComboBox::StaticClassInfo()});
}

// Builds the report text by joining the events: the first one gets the "Events: " prefix and each
// later one a comma. For drop-down then select this gives "Events: drop-down, select"; with no
// events it returns an empty string.
String TChoiceEvents::Line() const {
  String line;
  for (const String& event : events_) line += (line.empty() ? u"Events: " : u", ") + event;
  return line;
}

}  // namespace panoshow

namespace {

constexpr int kSampleWidth = 160;
// Left edges of the four sample columns, 176 pixels apart: the 160-pixel sample width plus a
// 16-pixel gap.
constexpr int kColumns[] = {10, 186, 362, 538};

// A label the form file lacks is skipped, so a report line can be dropped without error.
void Say(const vcl::TForm& page, const String& label, const String& line) {
  if (auto* target = Find<zkt::TZKTSimpleLabel>(page, label)) target->SetCaption(line);
}

// A sample under its heading, in column column of row (0 or 1).
template <typename T>
T* Sample(panoshow::TShowcase& showcase, int column, int row, const char16_t* heading) {
  // Rows are 76 pixels apart and the combo sits 18 pixels below its heading. For example, column 2
  // of row 1 puts the heading at (362, 84) and the combo at (362, 102).
  const int x = kColumns[column], y = 8 + row * 76;
  showcase.Heading(x, y, kSampleWidth, heading);
  auto* combo = showcase.Add<T>(x, y + 18, kSampleWidth, 23);
  combo->SetTabStop(false);
  return combo;
}

// The combo's events go to the page's report: an opening starts a new line.
template <typename T>
void Listen(T& combo, panoshow::TChoiceEvents& events, std::function<void()> report) {
  // Opening the drop-down clears the previous choice's events, so the report line only ever shows
  // the events of the current choice.
  combo.OnDropDown = [&events, report](TObject*) {
    events.Start();
    events.Note(u"drop-down");
    report();
  };
  combo.OnChange = [&events, report](TObject*) {
    events.Note(u"change");
    report();
  };
  combo.OnSelect = [&events, report](TObject*) {
    events.Note(u"select");
    report();
  };
  // The flag tells whether the close-up took the dropped value or left the old one, and the note
  // says which.
  combo.OnCloseUp = [&events, report](TObject*, bool accepted) {
    events.Note(accepted ? u"closed, taken" : u"closed, left as it was");
    report();
  };
}

// ---- Calculator ----

void ShowCalculatorComboLooks(panoshow::TShowcase& showcase) {
  using namespace zkt;
  // Sets the number kind and the decimals before the value, so the value is shown in the kind the
  // sample names.
  const auto number = [&](int column, int row, const char16_t* heading, TZKTNumberType type,
                          int decimals, long double value) {
    auto* combo = Sample<TZKTCalculatorComboBox>(showcase, column, row, heading);
    combo->SetEditType(type);
    combo->SetDecimals(decimals);
    combo->SetValue(value);
    return combo;
  };
  number(0, 0, u"whole number", ntInteger, 1, 1754);
  number(1, 0, u"float", ntFloat, 1, 0.0625L);
  number(2, 0, u"fixed, two decimals", ntFloatFixed, 2, 19.5L);
  number(3, 0, u"thousands groups", ntFloatNumber, 2, 1234567.25L);
  number(0, 1, u"currency amount", ntCurrency, 2, -84.95L);
  // The frame style goes on the combo's bevel, which the lambda's returned pointer allows in one
  // expression.
  number(1, 1, u"single line frame", ntFloat, 1, 2.75L)->Bevel()->SetStandardStyle(lsSingle);
  number(2, 1, u"raised frame", ntFloat, 1, 0.5L)->Bevel()->SetStandardStyle(lsDoubleRaised);
  number(3, 1, u"disabled", ntInteger, 1, 42)->SetEnabled(false);
}

// A position in this array is the index kindChange receives.
constexpr zkt::TZKTNumberType kKinds[] = {zkt::ntFloat, zkt::ntInteger, zkt::ntFloatFixed,
                                          zkt::ntFloatNumber, zkt::ntCurrency};

// ---- Calendar ----

vcl::TDateTime Today() {
  // Drops any fraction of a day, so that whole-day sums and differences on the calendar page stay
  // whole numbers.
  return std::floor(vcl::Date());
}

void ShowCalendarComboLooks(panoshow::TShowcase& showcase) {
  using namespace zkt;
  const vcl::TDateTime today = Today();
  Sample<TZKTCalendarCombo>(showcase, 0, 0, u"today")->SetDate(today);
  Sample<TZKTCalendarCombo>(showcase, 1, 0, u"a week from today")->SetDate(today + 7);
  auto* bounded = Sample<TZKTCalendarCombo>(showcase, 2, 0, u"only this month's days");
  int year = 0, month = 0, day = 0;
  // The month's first and last days bound this sample, and its date starts on the last day. For a
  // 30-day month the range is day 1 to day 30 and the shown date is day 30.
  vcl::DecodeDate(today, year, month, day);
  bounded->SetMinDate(vcl::EncodeDate(year, month, 1));
  bounded->SetMaxDate(vcl::EncodeDate(year, month, vcl::DaysInMonth(year, month)));
  bounded->SetDate(vcl::EncodeDate(year, month, vcl::DaysInMonth(year, month)));
  auto* single = Sample<TZKTCalendarCombo>(showcase, 0, 1, u"single line frame");
  single->Bevel()->SetStandardStyle(lsSingle);
  single->SetDate(today - 1);
  auto* disabled = Sample<TZKTCalendarCombo>(showcase, 1, 1, u"disabled");
  disabled->SetDate(today);
  disabled->SetEnabled(false);
  // What drops: the calendar as the combos show it.
  showcase.Heading(kColumns[3], 8, kSampleWidth, u"what drops");
  // A stand-alone calendar in the Vista style, next to the samples, shows what the combos drop.
  auto* calendar = showcase.Add<TZKTCalendar>(kColumns[3], 26, 168, 126);
  calendar->SetStyle(clsVista);
  calendar->SetTabStop(false);
  calendar->SetDate(today);
}

constexpr zkt::TZKTColorScheme kSchemes[] = {zkt::csBlue, zkt::csMetallic, zkt::csHomestead,
                                             zkt::csBlack, zkt::csVistaBasic};

// ---- Track bar ----

void ShowTrackBarComboLooks(panoshow::TShowcase& showcase) {
  using namespace zkt;
  // Sets the range before the position so the position is taken within the new bounds; the display
  // format is set last.
  const auto level = [&](int column, int row, const char16_t* heading, const char16_t* format,
                         int min, int max, int position) {
    auto* combo = Sample<TZKTTrackBarComboBox>(showcase, column, row, heading);
    combo->SetMin(min);
    combo->SetMax(max);
    combo->SetPosition(position);
    combo->SetDisplayFormat(format);
    return combo;
  };
  // As in printf formats, %% stands for a literal percent sign and %d for the position.
  level(0, 0, u"volume", u"%d %%", 0, 100, 40);
  level(1, 0, u"line width", u"%d px", 1, 12, 3);
  level(2, 0, u"thermostat", u"%d \u00B0C", 5, 30, 21);
  level(0, 1, u"zoom", u"Zoom %d %%", 25, 400, 150);
  level(1, 1, u"single line frame", u"Level %d", 1, 5, 3)->Bevel()->SetStandardStyle(lsSingle);
  level(2, 1, u"disabled", u"%d dB", -20, 20, -6)->SetEnabled(false);
  showcase.Heading(kColumns[3], 8, kSampleWidth, u"what drops");
  auto* bar = showcase.Add<TZKTTrackBar>(kColumns[3], 26, 168, 40);
  bar->SetRange(0, 100);
  bar->SetTickGap(10);
  bar->SetPosition(40);
  bar->SetColor(vcl::clWindow);
  bar->SetTabStop(false);
}

// A position in this array is the index formatChange receives; each entry is a display format for
// the demo combo.
constexpr const char16_t* kFormats[] = {u"%d %%", u"%d", u"%d of 100", u"Volume: %d"};

}  // namespace

// ---- The calculator combo page ----

VCL_IMPLEMENT_CLASS(TfrmTZKTCalculatorCombo, vcl::TForm)
VCL_PUBLISH(TfrmTZKTCalculatorCombo, p) {
  p.Method(u"kindChange", &TfrmTZKTCalculatorCombo::kindChange);
}

// Base loading must finish first, because the combo named "demo" comes from the form file and Find
// looks for it afterwards.
void TfrmTZKTCalculatorCombo::Loaded() {
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  ShowCalculatorComboLooks(showcase);
  demo = Find<zkt::TZKTCalculatorComboBox>(*this, u"demo");
  if (demo == nullptr) return;
  Listen(*demo, events_, [this] { Report(); });
  // On an error the report shows the message and the text the combo still holds.
  demo->OnError = [this](TObject*, const String& message) {
    Say(*this, u"error", message + u": the price stays " + demo->Text());
  };
  Report();
}

void TfrmTZKTCalculatorCombo::Report() {
  if (demo == nullptr) return;
  Say(*this, u"value", u"The price is " + demo->Text());
  Say(*this, u"events", events_.Line());
}

void TfrmTZKTCalculatorCombo::kindChange(TObject*, int index) {
  if (demo) demo->SetEditType(panoshow::Pick(kKinds, index));
}

// ---- The calendar combo page ----

VCL_IMPLEMENT_CLASS(TfrmTZKTCalendarCombo, vcl::TForm)
VCL_PUBLISH(TfrmTZKTCalendarCombo, p) {
  p.Method(u"schemeChange", &TfrmTZKTCalendarCombo::schemeChange);
  p.Method(u"boundedChange", &TfrmTZKTCalendarCombo::boundedChange);
}

void TfrmTZKTCalendarCombo::Loaded() {
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  ShowCalendarComboLooks(showcase);
  demo = Find<zkt::TZKTCalendarCombo>(*this, u"demo");
  back = Find<zkt::TZKTCalendarCombo>(*this, u"back");
  if (demo == nullptr || back == nullptr) return;
  // The departure starts two weeks out and the return three days after it, and the return's
  // minimum is the departure. Report then reads a stay of 3 nights.
  demo->SetDate(Today() + 14);
  back->SetDate(Today() + 17);
  back->SetMinDate(demo->Date());
  Listen(*demo, events_, [this] { Report(); });
  // The return moves with the departure: never before it.
  demo->OnChange = [this, change = demo->OnChange](TObject* sender) {
    back->SetMinDate(demo->Date());
    change(sender);
  };
  Listen(*back, events_, [this] { Report(); });
  // The same error text serves both combos.
  for (zkt::TZKTCalendarCombo* combo : {demo, back})
    combo->OnError = [this](TObject*, const String& message) {
      Say(*this, u"error", message + u": the dates stay as they were");
    };
  Report();
}

void TfrmTZKTCalendarCombo::Report() {
  if (demo == nullptr || back == nullptr) return;
  // Both dates are whole days from Today, so the difference converts exactly. For example, 17 − 14
  // gives 3, and a difference of 1 takes the singular "night".
  const int nights = static_cast<int>(back->Date() - demo->Date());
  Say(*this, u"value",
      u"A stay of " + vcl::IntToStr(nights) + (nights == 1 ? u" night" : u" nights") + u", " +
          demo->Text() + u" to " + back->Text());
  Say(*this, u"events", events_.Line());
}

void TfrmTZKTCalendarCombo::schemeChange(TObject*, int index) {
  // Both combos' calendars take the same scheme, and a combo that was not found is skipped.
  for (zkt::TZKTCalendarCombo* combo : {demo, back})
    if (combo) combo->Calendar()->SetColorScheme(panoshow::Pick(kSchemes, index));
}

// Bookable from today on for 90 days; unbounded again when unchecked.
void TfrmTZKTCalendarCombo::boundedChange(TObject* sender) {
  if (demo == nullptr || back == nullptr) return;
  const bool bounded = panoshow::CheckedBox(sender);
  const vcl::TDateTime last = bounded ? Today() + 90 : 0;
  // Zero serves as "no bound", as the comment above states. Clearing the maximum first means the
  // minimum is never set while an earlier maximum is still in place.
  demo->SetMaxDate(0);
  demo->SetMinDate(bounded ? Today() : 0);
  demo->SetMaxDate(last);
  back->SetMaxDate(last);
}

// ---- The track bar combo page ----

VCL_IMPLEMENT_CLASS(TfrmTZKTTrackBarCombo, vcl::TForm)
VCL_PUBLISH(TfrmTZKTTrackBarCombo, p) {
  p.Method(u"formatChange", &TfrmTZKTTrackBarCombo::formatChange);
  p.Method(u"ticksChange", &TfrmTZKTTrackBarCombo::ticksChange);
}

void TfrmTZKTTrackBarCombo::Loaded() {
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  ShowTrackBarComboLooks(showcase);
  demo = Find<zkt::TZKTTrackBarComboBox>(*this, u"demo");
  if (demo == nullptr) return;
  Listen(*demo, events_, [this] { Report(); });
  Report();
}

void TfrmTZKTTrackBarCombo::Report() {
  if (demo == nullptr) return;
  Say(*this, u"value", u"The volume is at " + vcl::IntToStr(demo->Position()) + u" of 100");
  Say(*this, u"events", events_.Line());
}

void TfrmTZKTTrackBarCombo::formatChange(TObject*, int index) {
  if (demo) demo->SetDisplayFormat(panoshow::Pick(kFormats, index));
}

void TfrmTZKTTrackBarCombo::ticksChange(TObject* sender) {
  // Checked puts tick marks on both sides of the dropped track bar; unchecked leaves them only on
  // the bottom or right.
  if (demo)
    demo->TrackBar()->SetTickMarks(panoshow::CheckedBox(sender) ? zkt::tmBoth : zkt::tmBottomRight);
}
