/*
 * Runs the high-resolution timer demo. The page drives a live timer named demo, setting its mode,
 * interval, enabled state and synchronisation, and also runs three timers of its own in a
 * showcase. The animation timer moves a ball. It also copies counts from the two sources that do
 * not write to the screen themselves: the sampler, which only increments an atomic counter on its
 * own thread, and the live timer when it is not synchronised. Changes that may raise an exception
 * go through Guarded, which shows the message in the report label.
 */
#include "demos/forms/hi_timer_demo.h"

#include <cstdlib>
#include <exception>

#include "controls/zkt_check_box.h"
#include "controls/zkt_radio_group.h"
#include "controls/zkt_simple_label.h"
#include "controls/zkt_simple_panel.h"
#include "core/zkt_bevel.h"
#include "demos/demo_helpers.h"
#include "demos/demo_layout.h"
#include "platform/base/exceptions.h"
#include "platform/base/published.h"
#include "platform/os/date_format.h"
#include "platform/os/date_time.h"
#include "system/zkt_hi_timer.h"

using vcl::String;
using vcl::TObject;

using panoshow::Find;

VCL_IMPLEMENT_CLASS(TfrmTZKTHiTimer, vcl::TForm)
VCL_PUBLISH(TfrmTZKTHiTimer, p) {
  using F = TfrmTZKTHiTimer;
  p.Method(u"demoTimer", &F::demoTimer);
  p.Method(u"modeChange", &F::modeChange);
  p.Method(u"intervalChange", &F::intervalChange);
  p.Method(u"enabledChange", &F::enabledChange);
  p.Method(u"synchronizeChange", &F::synchronizeChange);
  p.Method(u"btnResetClick", &F::btnResetClick);
}

TfrmTZKTHiTimer::TfrmTZKTHiTimer(vcl::TComponent* owner) : vcl::TForm(owner) {}

TfrmTZKTHiTimer::~TfrmTZKTHiTimer() {
  // The timers call into this page (the sampler from its own thread, the others through ticks
  // already queued): they stop before the page's own parts go, not after, as owned components.
  for (zkt::TZKTHiTimer* timer : {sampler_, demo, animation_, metronome_})
    if (timer != nullptr) timer->SetEnabled(false);
}

uint32_t TfrmTZKTHiTimer::IntervalChoice(int index) {
  // Choice indexes 0..3 give 10, 50, 100 and 1000 ms.
  static constexpr uint32_t kIntervals[] = {10, 50, 100, 1000};
  return panoshow::Pick(kIntervals, index);
}

void TfrmTZKTHiTimer::Loaded() {
  vcl::TForm::Loaded();
  demo = Find<zkt::TZKTHiTimer>(*this, u"demo");
  // Takes the interval from whatever the interval radio group has selected when the page loads.
  demo->SetInterval(IntervalChoice(Find<zkt::TZKTRadioGroup>(*this, u"interval")->ItemIndex()));
  Find<zkt::TZKTSimpleLabel>(*this, u"range")
      ->SetCaption(u"Intervals from " + vcl::IntToStr(demo->MinInterval()) + u" to " +
                   vcl::IntToStr(demo->MaxInterval()) + u" ms");
  ShowLooks();
  ShowTicks();
}

void TfrmTZKTHiTimer::ShowLooks() {
  panoshow::TShowcase showcase(*this);
  showcase.Heading(10, 8, 230, u"Timer of a program");
  showcase.Heading(244, 8, 96, u"Ticks from");
  showcase.Heading(344, 8, kTrack, u"What it drives");
  showcase.Heading(650, 8, 60, u"Ticks");
  const struct {
    const char16_t* Name;
    const char16_t* Source;
  } rows[] = {{u"Animation frame, every 40 ms", u"a tick thread"},
              {u"Metronome, every 500 ms", u"kernel timer"},
              {u"Sensor sampling, every 10 ms", u"its own thread"}};
  for (int row = 0; row < 3; ++row) {
    // Rows sit 40 pixels apart, at y = 34, 74 and 114; the ball, beat and note below line up with
    // these.
    const int y = 34 + row * 40;
    auto* name = showcase.Add<zkt::TZKTSimpleLabel>(10, y, 230, 18);
    name->SetAutoSize(false);
    name->SetCaption(rows[row].Name);
    showcase.Heading(244, y, 96, rows[row].Source);
    auto* count = showcase.Add<zkt::TZKTSimpleLabel>(650, y, 60, 18);
    count->SetAutoSize(false);
    // Each count label gets a name, sample1 to sample3; the tick handlers reach them through
    // counts_.
    count->SetName(u"sample" + vcl::IntToStr(row + 1));
    count->SetCaption(u"0");
    counts_[row] = count;
  }
  auto* track = showcase.Add<zkt::TZKTSimplePanel>(344, 34, kTrack, 18);
  track->SetCaption(u"");
  track->SetColor(vcl::TColor(0x00F4F4F4));
  track->Bevel()->SetMode(zkt::bmStandard);
  track->Bevel()->SetStandardStyle(zkt::lsLowered);
  ball_ = showcase.Add<zkt::TZKTSimplePanel>(346, 36, 14, 14);
  ball_->SetCaption(u"");
  ball_->SetColor(vcl::TColor(0x00C07830));
  beat_ = showcase.Add<zkt::TZKTSimplePanel>(344, 74, 18, 18);
  beat_->SetColor(vcl::TColor(0x00E0E0E0));
  beat_->Bevel()->SetMode(zkt::bmStandard);
  beat_->Bevel()->SetStandardStyle(zkt::lsSingle);
  beat_text_ = showcase.Add<zkt::TZKTSimpleLabel>(370, 75, 270, 18);
  beat_text_->SetAutoSize(false);
  beat_text_->SetCaption(u"waits for its first beat");
  showcase.Heading(344, 114, kTrack, u"counted off the main thread, shown by the animation");

  animation_ = new zkt::TZKTHiTimer(this, 40);
  animation_->SetOnTimer([this](TObject*) { AnimationTick(); });
  metronome_ = new zkt::TZKTHiTimer(this, 500);
  // The metronome runs without a tick thread, matching its "kernel timer" row.
  metronome_->SetUseThread(false);
  metronome_->SetOnTimer([this](TObject*) { MetronomeTick(); });
  sampler_ = new zkt::TZKTHiTimer(this, 10);
  sampler_->SetSynchronize(false);
  // Runs on the sampler's thread: it only counts.
  sampler_->SetOnTimer([this](TObject*) { ++samples_; });
  // Enabled in this order; if one throws, the timers after it stay off and the message replaces
  // the beat text.
  try {
    animation_->SetEnabled(true);
    sampler_->SetEnabled(true);
    metronome_->SetEnabled(true);
  } catch (const vcl::Exception& e) {
    beat_text_->SetCaption(e.Message());
  }
}

void TfrmTZKTHiTimer::AnimationTick() {
  ++frames_;
  // Back and forth along the track, a step a frame.
  constexpr int kSteps = 40;
  // A cycle of 80 frames: along rises 0..40 and falls back. At frame 50, step = 50 and along = 80
  // - 50 = 30.
  const int step = frames_ % (2 * kSteps);
  const int along = step < kSteps ? step : 2 * kSteps - step;
  // At along = 40 the 14-pixel ball's right edge is at 346 + kTrack - 18 + 14 = 344 + kTrack - 2,
  // i.e. 2 pixels inside the track's right end.
  ball_->SetLeft(346 + along * (kTrack - 18) / kSteps);
  counts_[0]->SetCaption(vcl::IntToStr(frames_));
  // The sampler's count is shown here, since the sampler's own handler only counts.
  counts_[2]->SetCaption(vcl::IntToStr(samples_.load()));
  // The live timer's count, when it runs off the main thread.
  if (!demo->Synchronize()) ShowTicks();
}

void TfrmTZKTHiTimer::MetronomeTick() {
  ++beats_;
  // Odd beats light the box green and read "tick"; even beats grey it and read "tock".
  beat_->SetColor(beats_ % 2 ? vcl::TColor(0x0040C040) : vcl::TColor(0x00E0E0E0));
  beat_text_->SetCaption(beats_ % 2 ? u"tick" : u"tock");
  counts_[1]->SetCaption(vcl::IntToStr(beats_));
}

template <typename Change>
void TfrmTZKTHiTimer::Guarded(Change&& change) {
  auto* report = Find<zkt::TZKTSimpleLabel>(*this, u"report");
  try {
    // A successful change clears any earlier message; exceptions other than vcl::Exception are not
    // caught here.
    change();
    report->SetCaption(u"");
  } catch (const vcl::Exception& e) {
    report->SetCaption(e.Message());
  }
}

void TfrmTZKTHiTimer::demoTimer(TObject*) {
  ++ticks_;
  // Off the main thread only the count moves; the animation shows it.
  if (demo->Synchronize() || !demo->UseThread()) ShowTicks();
}

void TfrmTZKTHiTimer::ShowTicks() {
  // Reads the count once, so the number and the tick/ticks word agree even if another thread moves
  // the count meanwhile.
  const int ticks = ticks_;
  Find<zkt::TZKTSimpleLabel>(*this, u"ticks")
      ->SetCaption(vcl::IntToStr(ticks) + (ticks == 1 ? u" tick" : u" ticks"));
  // The last-tick time is written only after at least one tick.
  if (ticks > 0)
    Find<zkt::TZKTSimpleLabel>(*this, u"lasttick")
        ->SetCaption(u"Last tick shown at " + vcl::FormatDateTime(u"hh:nn:ss.zzz", vcl::Now()));
}

void TfrmTZKTHiTimer::modeChange(TObject*, int index) {
  Guarded([&] { demo->SetUseThread(index == 0); });
  // Synchronise matters only in thread mode (index 0), which demoTimer's own test also reflects.
  Find<zkt::TZKTCheckBox>(*this, u"synchronize")->SetEnabled(index == 0);
}

void TfrmTZKTHiTimer::intervalChange(TObject*, int index) {
  Guarded([&] { demo->SetInterval(IntervalChoice(index)); });
}

void TfrmTZKTHiTimer::enabledChange(TObject* sender) {
  Guarded([&] { demo->SetEnabled(panoshow::CheckedBox(sender)); });
}

void TfrmTZKTHiTimer::synchronizeChange(TObject* sender) {
  demo->SetSynchronize(panoshow::CheckedBox(sender));
}

void TfrmTZKTHiTimer::btnResetClick(TObject*) {
  ticks_ = 0;
  ShowTicks();
  // ShowTicks skips the last-tick label at zero, so it is reset here.
  Find<zkt::TZKTSimpleLabel>(*this, u"lasttick")->SetCaption(u"No tick yet.");
}
