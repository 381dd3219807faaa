/*
 * Builds a clock demo form around a clock named "demo", plus a showcase of face styles, world
 * clocks set by time offset, and digital-only samples for a stopwatch and a countdown. Loaded
 * configures the demo's digits, a countdown of kCountdownMinutes and a repeating alarm. Radio
 * groups choose style, scheme and mode, check boxes change options, and buttons start, pause, stop
 * or set an alarm. The showing_ flag is set while code moves the mode group or the option boxes to
 * match the clock, so that modeChange and optionsChange ignore the events this causes.
 */
#include "demos/extended/clock_demo.h"

#include <cmath>

#include "controls/zkt_button.h"
#include "controls/zkt_check_box.h"
#include "controls/zkt_clock.h"
#include "controls/zkt_led.h"
#include "controls/zkt_radio_group.h"
#include "controls/zkt_simple_label.h"
#include "core/zkt_bevel.h"
#include "demos/demo_layout.h"
#include "platform/base/exceptions.h"
#include "platform/base/published.h"
#include "platform/base/strings.h"
#include "platform/graphics/pen.h"
#include "platform/os/clock.h"
#include "platform/os/date_format.h"
#include "platform/os/date_time.h"

using namespace zkt;
using enum TZKTClockStyle;

namespace panoshow {

namespace {

// Side of each square face sample, in pixels.
constexpr int kSide = 90;

// The clock sits at y 24, under a heading drawn at y 8.
TZKTClock* FaceSample(TShowcase& showcase, int x, TZKTClockStyle style, TZKTColorScheme scheme) {
  auto* clock = showcase.Add<TZKTClock>(x, 24, kSide, kSide);
  clock->SetStyle(style);
  clock->SetColorScheme(scheme);
  return clock;
}

// Digits without the face, in a box of their own.
TZKTClock* DigitsSample(TShowcase& showcase, int x, int y) {
  // Only the digital display, with 24-hour time, inside a lowered bevel, 130 by 26 pixels.
  auto* clock = showcase.Add<TZKTClock>(x, y, 130, 26);
  clock->SetOptions({coShowDigital, co24Hour});
  clock->Digital()->SetHorzsize(4);
  clock->Digital()->SetVertsize(4);
  clock->Digital()->SetThickness(1);
  clock->Bevel()->SetStyleOuter(bvLowered);
  return clock;
}

// The local zone's distance from UTC in minutes, now.
int LocalOffsetMinutes() {
  const int64_t us = vcl::Clock().NowMicroseconds();
  const vcl::TDateTime local = vcl::UnixMicrosecondsToLocalDateTime(us);
  // Turns the same microsecond count into a UTC date-time: days since the Unix epoch, which is day
  // 25569 in TDateTime, with 86400e6 microseconds per day.
  const vcl::TDateTime utc = 25569.0 + static_cast<double>(us) / 86400e6;
  // The day difference times 1440 gives minutes; lround removes float error, so 1/24 of a day
  // becomes exactly 60.
  return static_cast<int>(std::lround((local - utc) * 24 * 60));
}

}  // namespace

void ShowClockLooks(TShowcase& showcase) {
  // The four face styles, each in another scheme.
  struct Face {
    TZKTClockStyle style;
    TZKTColorScheme scheme;
    const char16_t* heading;
  };
  static constexpr Face kFaces[] = {{csSimple, csDefaultScheme, u"Simple"},
                                    {csWin95, csBlue, u"Win95, blue"},
                                    {csVista, csMetallic, u"Vista, metallic"},
                                    {csWindows7, csBlack, u"Windows 7, black"}};
  for (int i = 0; i < 4; ++i) {
    // Faces are placed every 94 pixels from x 10, a 4-pixel gap.
    const int x = 10 + i * (kSide + 4);
    showcase.Heading(x, 8, kSide, kFaces[i].heading);
    FaceSample(showcase, x, kFaces[i].style, kFaces[i].scheme);
  }

  // World clocks: the local time moved to each city's standard time.
  struct City {
    const char16_t* name;
    int utc_minutes;
  };
  // Fixed standard offsets from UTC, with no daylight saving applied.
  static constexpr City kCities[] = {{u"London", 0}, {u"New York", -5 * 60}, {u"Tokyo", 9 * 60}};
  const int local = LocalOffsetMinutes();
  for (int i = 0; i < 3; ++i) {
    const int x = 400 + i * (kSide + 4);
    showcase.Heading(x, 8, kSide, kCities[i].name);
    TZKTClock* clock = FaceSample(showcase, x, csVista, csDefaultScheme);
    clock->SetName(vcl::String(u"world") + vcl::IntToStr(i));
    // Worked case: local +60 and New York -300 give a shift of -360, so -6 hours and 0 minutes.
    // For -330, C++ division gives -5 and the remainder -30, both with the same sign.
    const int shift = kCities[i].utc_minutes - local;
    clock->TimeOffset()->SetHours(shift / 60);
    clock->TimeOffset()->SetMinutes(shift % 60);
    clock->SetOptions({coShowAnalog, co24Hour, coOffset});
  }

  // Real uses of the digits: a lap time held, a tea timer running down, the time alone.
  const int y = 126;
  showcase.Heading(10, y + 6, 60, u"Stopwatch");
  TZKTClock* lap = DigitsSample(showcase, 72, y);
  lap->SetName(u"lap");
  lap->SetMode(cmStopwatch);
  // The stopwatch is preset to 1 minute 23 seconds and not started, so it shows a held lap time.
  lap->SetStopwatch(vcl::EncodeTime(0, 1, 23, 0));

  showcase.Heading(250, y + 6, 70, u"Tea ready in");
  TZKTClock* tea = DigitsSample(showcase, 322, y);
  tea->SetName(u"tea");
  tea->Countdown()->SetHour(0);
  tea->Countdown()->SetMinute(4);
  tea->Countdown()->SetSecond(0);
  // The tea sample's four-minute countdown starts straight away.
  tea->StartCountdown();

  showcase.Heading(500, y + 6, 64, u"Digits only");
  DigitsSample(showcase, 566, y)->SetName(u"digitsonly");
}

}  // namespace panoshow

VCL_IMPLEMENT_CLASS(TfrmTZKTClock, vcl::TForm)
VCL_PUBLISH(TfrmTZKTClock, p) {
  using F = TfrmTZKTClock;
  p.Method(u"demoAlarm", &F::demoAlarm);
  p.Method(u"demoCountdownStart", &F::demoCountdownStart);
  p.Method(u"demoCountdownEnd", &F::demoCountdownEnd);
  p.Method(u"demoStopWatchStart", &F::demoStopWatchStart);
  p.Method(u"demoStopWatchEnd", &F::demoStopWatchEnd);
  p.Method(u"demoStopWatchPause", &F::demoStopWatchPause);
  p.Method(u"demoStopWatchResume", &F::demoStopWatchResume);
  p.Method(u"styleChange", &F::styleChange);
  p.Method(u"schemeChange", &F::schemeChange);
  p.Method(u"modeChange", &F::modeChange);
  p.Method(u"optionsChange", &F::optionsChange);
  p.Method(u"startClick", &F::startClick);
  p.Method(u"pauseClick", &F::pauseClick);
  p.Method(u"stopClick", &F::stopClick);
  p.Method(u"alarmClick", &F::alarmClick);
}

namespace {

// Indexed by the style radio group; styleChange accepts 0..3.
constexpr TZKTClockStyle kStyles[] = {csSimple, csWin95, csVista, csWindows7};
// Indexed by the scheme group; schemeChange accepts 0..5.
constexpr TZKTColorScheme kSchemes[] = {csDefaultScheme, csBlue,  csMetallic,
                                        csHomestead,     csBlack, csVistaBasic};
// Indexed by the mode group; modeChange accepts 0..4, and ShowMode searches it to select the
// clock's current mode.
constexpr TZKTClockMode kModes[] = {cmNormal, cmDate, cmStopwatch, cmCountdown, cmAlarm};
// The countdown the live clock runs: a pot of tea.
constexpr int kCountdownMinutes = 3;

}  // namespace

void TfrmTZKTClock::Loaded() {
  vcl::TForm::Loaded();
  demo = dynamic_cast<TZKTClock*>(FindComponent(u"demo"));
  panoshow::TShowcase showcase(*this);
  panoshow::ShowClockLooks(showcase);
  demo->Digital()->SetHorzsize(5);
  demo->Digital()->SetVertsize(5);
  demo->Digital()->SetThickness(1);
  demo->Countdown()->SetHour(0);
  demo->Countdown()->SetMinute(kCountdownMinutes);
  demo->Countdown()->SetSecond(0);
  // The alarm repeats; demoAlarm reports the rings left from AlarmCounter.
  demo->SetRepeatAlarm(5);
}

void TfrmTZKTClock::Report(const vcl::String& text) {
  if (auto* label = dynamic_cast<TZKTSimpleLabel*>(FindComponent(u"report")))
    label->SetCaption(text);
}

bool TfrmTZKTClock::Ticked(const char16_t* name) const {
  auto* box = dynamic_cast<TZKTCheckBox*>(FindComponent(name));
  return box != nullptr && box->Checked();
}

void TfrmTZKTClock::SetTicked(const char16_t* name, bool value) {
  if (auto* box = dynamic_cast<TZKTCheckBox*>(FindComponent(name))) box->SetChecked(value);
}

void TfrmTZKTClock::ShowMode() {
  auto* group = dynamic_cast<TZKTRadioGroup*>(FindComponent(u"mode"));
  if (group == nullptr) return;
  // The old flag is saved and restored, so a call nested inside another showing_ section does not
  // clear the outer one. If the clock's mode is not in kModes, the selection is left as it was.
  const bool was = showing_;
  showing_ = true;
  for (int i = 0; i < 5; ++i)
    if (kModes[i] == demo->Mode()) group->SetItemIndex(i);
  showing_ = was;
}

// ---- The clock's events ----

void TfrmTZKTClock::demoAlarm(vcl::TObject*) {
  Report(u"Alarm! (" + vcl::IntToStr(demo->AlarmCounter()) + u" rings left)");
}

void TfrmTZKTClock::demoCountdownStart(vcl::TObject*) {
  Report(u"Countdown started: tea ready in " + vcl::IntToStr(kCountdownMinutes) + u" minutes");
}

void TfrmTZKTClock::demoCountdownEnd(vcl::TObject*) {
  Report(u"Countdown ended: the tea is ready");
  // The mode group is re-synced to whatever mode the clock is now in.
  ShowMode();
}

void TfrmTZKTClock::demoStopWatchStart(vcl::TObject*) {
  Report(u"Stopwatch started");
}

void TfrmTZKTClock::demoStopWatchEnd(vcl::TObject*) {
  Report(u"Stopwatch stopped at " + vcl::FormatDateTime(u"hh:nn:ss", demo->Stopwatch()));
}

void TfrmTZKTClock::demoStopWatchPause(vcl::TObject*) {
  Report(u"Stopwatch paused");
  // The pause button's caption changes to the action it will take next.
  if (auto* button = dynamic_cast<TZKTButton*>(FindComponent(u"pause")))
    button->SetCaption(u"Resume");
}

void TfrmTZKTClock::demoStopWatchResume(vcl::TObject*) {
  Report(u"Stopwatch resumed");
  if (auto* button = dynamic_cast<TZKTButton*>(FindComponent(u"pause")))
    button->SetCaption(u"Pause");
}

// ---- The options ----

void TfrmTZKTClock::styleChange(vcl::TObject*, int index) {
  if (index < 0 || index >= 4) return;
  // A style brings its own scheme; the scheme group keeps the one picked.
  demo->SetStyle(kStyles[index]);
  auto* scheme = dynamic_cast<TZKTRadioGroup*>(FindComponent(u"scheme"));
  // The picked scheme is applied again after the style, because the style replaces it.
  if (scheme != nullptr && scheme->ItemIndex() >= 0)
    demo->SetColorScheme(kSchemes[scheme->ItemIndex()]);
}

void TfrmTZKTClock::schemeChange(vcl::TObject*, int index) {
  if (index >= 0 && index < 6) demo->SetColorScheme(kSchemes[index]);
}

void TfrmTZKTClock::modeChange(vcl::TObject*, int index) {
  if (showing_ || index < 0 || index >= 5) return;
  demo->SetMode(kModes[index]);
  if (auto* button = dynamic_cast<TZKTButton*>(FindComponent(u"pause")))
    button->SetCaption(u"Pause");
}

void TfrmTZKTClock::optionsChange(vcl::TObject*) {
  if (showing_) return;
  // Starts from the clock's current options, so options without a box, such as coOffset, are kept.
  TZKTClockOptions options = demo->Options();
  auto set = [&](TZKTClockOption option, bool on) {
    if (on)
      options << option;
    else
      options >> option;
  };
  set(coShowDigital, Ticked(u"digits"));
  set(coShowAnalog, Ticked(u"face"));
  set(co24Hour, Ticked(u"hours24"));
  set(coShowSecCircle, Ticked(u"circle"));
  set(coEnableAlarm, Ticked(u"alarmon"));
  try {
    // If the clock rejects the set, its message is shown and the face and digits boxes are reset
    // to the options it kept. showing_ stops the box changes from running this handler again.
    demo->SetOptions(options);
  } catch (const vcl::Exception& e) {
    // The clock keeps its options; the boxes go back to them.
    Report(e.Message());
    showing_ = true;
    SetTicked(u"digits", demo->Options().Contains(coShowDigital));
    SetTicked(u"face", demo->Options().Contains(coShowAnalog));
    showing_ = false;
  }
}

// ---- The buttons ----

void TfrmTZKTClock::startClick(vcl::TObject*) {
  // In countdown mode Start runs the countdown; in any other mode it runs the stopwatch.
  if (demo->Mode() == cmCountdown)
    demo->StartCountdown();
  else
    demo->StartStpWatch();
  ShowMode();
}

void TfrmTZKTClock::pauseClick(vcl::TObject*) {
  if (!demo->StopwatchRunning()) {
    Report(u"Start the stopwatch first");
    return;
  }
  if (demo->StopwatchPaused())
    demo->ResumeStpWatch();
  else
    demo->PauseStpWatch();
}

void TfrmTZKTClock::stopClick(vcl::TObject*) {
  // A running countdown in countdown mode is stopped before any stopwatch is checked. Either way
  // the pause caption is reset and the mode group re-synced.
  if (demo->Mode() == cmCountdown && demo->Countdown()->Enabled()) {
    demo->EndCountdown();
    Report(u"Countdown stopped");
  } else if (demo->StopwatchRunning())
    demo->EndStpWatch();
  else
    Report(u"Nothing runs");
  if (auto* button = dynamic_cast<TZKTButton*>(FindComponent(u"pause")))
    button->SetCaption(u"Pause");
  ShowMode();
}

void TfrmTZKTClock::alarmClick(vcl::TObject*) {
  // The alarm is set one minute after the clock's own time. The alarm box is ticked and the mode
  // switched to alarm, then the mode group is synced.
  const vcl::TDateTime at = demo->ClockTime() + vcl::EncodeTime(0, 1, 0, 0);
  demo->SetAlarmTime(at);
  SetTicked(u"alarmon", true);
  demo->SetMode(cmAlarm);
  ShowMode();
  Report(u"Alarm set for " + vcl::FormatDateTime(u"hh:nn:ss", at));
}
