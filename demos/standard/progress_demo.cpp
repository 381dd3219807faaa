/*
 * Implements TLiveMeter, which drives a meter from the page's slider, step buttons, run button and
 * report label, and the progress page, which lays out a showcase of styles and directions and
 * hands its "demo" meter to a TLiveMeter. Page handlers call into TLiveMeter, which changes the
 * meter and then calls Report. Report writes the caption and the report line and moves the slider
 * back to the meter's position; syncing_ keeps that move from feeding back into the meter. While
 * running, a timer in the page's pool calls Tick every kMeterRunInterval milliseconds.
 */
#include "demos/standard/progress_demo.h"

#include <algorithm>

#include "controls/zkt_button.h"
#include "controls/zkt_progress.h"
#include "controls/zkt_simple_label.h"
#include "controls/zkt_track_bar.h"
#include "core/zkt_timer_pool.h"
#include "demos/demo_helpers.h"
#include "demos/demo_layout.h"
#include "platform/base/published.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"

using panoshow::Find;
using panoshow::Pick;
using vcl::String;

namespace panoshow {

namespace {

// The id of the pool's one timer; Running and SetRunning look the timer up by it.
constexpr uint16_t kRunTimer = 1;

}  // namespace

TLiveMeter::TLiveMeter(vcl::TForm& form, zkt::TZKTBaseMeter& meter, vcl::TRect horizontal,
                       vcl::TRect vertical)
    : form_(form), meter_(meter), horizontal_(horizontal), vertical_(vertical) {
  // The pool belongs to the page, so it stops when the page goes.
  pool_ = new zkt::TZKTTimerPool(&form, kMeterRunInterval);
  // The timer's handler calls Tick through this TLiveMeter.
  pool_->AddTimerExt(kRunTimer, kMeterRunInterval, -1, false, [this](vcl::TObject*) { Tick(); });
}

bool TLiveMeter::Running() const {
  return pool_->GetTimer(kRunTimer)->Enabled();
}

// The "run" button's caption follows the state, so it reads "Stop" while the timer runs.
void TLiveMeter::SetRunning(bool on) {
  pool_->GetTimer(kRunTimer)->SetEnabled(on);
  if (auto* run = Find<vcl::TControl>(form_, u"run")) run->SetCaption(on ? u"Stop" : u"Run");
}

// Report runs after either branch, so the caption, the report line and the slider follow each
// tick.
void TLiveMeter::Tick() {
  // A full meter starts again, as the next file of a batch would.
  if (meter_.Position() >= 100)
    meter_.SetPosition(0);
  else
    meter_.Add(kMeterRunStep);
  Report();
}

// The meter also moves to the rectangle for its orientation: index 3 picks mdVerticalReverse,
// which is upright, so it takes vertical_.
void TLiveMeter::SetDirection(int index) {
  static constexpr zkt::TZKTMeterDirection kDirections[] = {
      zkt::mdHorizontal, zkt::mdHorizontalReverse, zkt::mdVertical, zkt::mdVerticalReverse};
  const zkt::TZKTMeterDirection direction = Pick(kDirections, index);
  meter_.SetDirection(direction);
  const bool upright = direction == zkt::mdVertical || direction == zkt::mdVerticalReverse;
  meter_.SetBoundsRect(upright ? vertical_ : horizontal_);
}

// Worked example: index 2 shows the position as a percentage, index 0 no text.
void TLiveMeter::SetText(int index) {
  static constexpr zkt::TZKTMeterTextOptions kTexts[] = {zkt::toNoText, zkt::toCaption,
                                                         zkt::toPercent};
  meter_.SetOptionsText(Pick(kTexts, index));
}

// Worked example: index 2 sets a step of 10, index 3 a step of 25.
void TLiveMeter::SetStep(int index) {
  static constexpr int kSteps[] = {1, 5, 10, 25};
  meter_.SetStep(Pick(kSteps, index));
}

// A negative sign steps down; zero or a positive one steps up.
void TLiveMeter::StepBy(int sign) {
  if (sign < 0)
    meter_.StepSub();
  else
    meter_.StepAdd();
  Report();
}

// While Report is moving the slider, syncing_ is set and this returns, so the meter is not set
// from its own echo. With no slider on the page, it only reports.
void TLiveMeter::FollowSlider() {
  if (syncing_) return;
  if (auto* slider = Find<zkt::TZKTTrackBar>(form_, u"positionbar"))
    meter_.SetPosition(slider->Position());
  Report();
}

// Caption is written only when a function is set. Report then writes a line such as "Position 42
// %, value …" with the value and scale, and moves the slider under the syncing_ guard.
void TLiveMeter::Report() {
  if (Caption) meter_.SetCaption(Caption(meter_));
  if (auto* report = Find<zkt::TZKTSimpleLabel>(form_, u"report"))
    report->SetCaption(u"Position " + vcl::IntToStr(meter_.Position()) + u" %, value " +
                       vcl::IntToStr(meter_.UserValue()) + u" of " +
                       vcl::IntToStr(meter_.MinValue()) + u" to " +
                       vcl::IntToStr(meter_.MaxValue()));
  if (auto* slider = Find<zkt::TZKTTrackBar>(form_, u"positionbar")) {
    syncing_ = true;
    slider->SetPosition(meter_.Position());
    syncing_ = false;
  }
}

}  // namespace panoshow

namespace {

// A heading takes 16 pixels above its meter; without one the meter starts at y. Every sample gets
// the same bar colours.
zkt::TZKTProgress* Sample(panoshow::TShowcase& showcase, int x, int y, int w, int h,
                          const char16_t* heading, zkt::TZKTProgressStyle style, int percent) {
  if (heading != nullptr) showcase.Heading(x, y, w, heading);
  const int top = heading != nullptr ? y + 16 : y;
  auto* meter = showcase.Add<zkt::TZKTProgress>(x, top, w, h);
  meter->SmallBar()->SetAutoSize(false);
  meter->SetStyle(style);
  meter->SetBarColor(vcl::TColor(0x00B0701E));
  meter->SmallBar()->SetBarColor(vcl::TColor(0x00409030));
  meter->SetPosition(percent);
  return meter;
}

// Charge blocks: red at the empty end through amber to green at the full one.
void ChargeColours(vcl::TObject*, uint8_t nr, vcl::TColor& colour) {
  static constexpr vcl::TColor kRamp[] = {vcl::TColor(0x002020D0), vcl::TColor(0x002050E0),
                                          vcl::TColor(0x002090E8), vcl::TColor(0x0020B8D8),
                                          vcl::TColor(0x0030C0A0), vcl::TColor(0x0040B060)};
  // Every two block numbers share a colour: block 7 takes entry 3, and blocks 10 and above all
  // take the last entry.
  colour = kRamp[std::min<int>(nr / 2, 5)];
}

// Diagonal stripes over the filled part, a pale track beside it.
void Stripes(vcl::TObject*, vcl::TCanvas& canvas, const vcl::TRect& dest, const vcl::TRect& notDest,
             const vcl::TRect&) {
  canvas.Brush()->SetStyle(vcl::bsSolid);
  canvas.Brush()->SetColor(vcl::TColor(0x00F0E8E0));
  canvas.FillRect(notDest);
  canvas.Brush()->SetColor(vcl::TColor(0x00C08040));
  canvas.FillRect(dest);
  canvas.Brush()->SetStyle(vcl::bsBDiagonal);
  canvas.Brush()->SetColor(vcl::TColor(0x00E0B080));
  canvas.FillRect(dest);
  canvas.Brush()->SetStyle(vcl::bsSolid);
}

// Two columns of three horizontal meters, then four upright ones; the fixed captions and headings
// name the same percentages that the samples are given.
void ShowProgressLooks(panoshow::TShowcase& showcase) {
  auto* copy = Sample(showcase, 10, 6, 250, 22, u"one colour, its caption", zkt::pgBar, 65);
  copy->SetOptionsText(zkt::toCaption);
  copy->SetCaption(u"Copying 312 of 480 files");
  auto* download = Sample(showcase, 10, 52, 250, 22, u"a download, 4.2 of 10 MB: small blocks",
                          zkt::pgSmallBar, 42);
  download->SmallBar()->SetBarCount(20);
  auto* battery = Sample(showcase, 10, 98, 250, 22, u"Battery 76 %: blocks coloured by an event",
                         zkt::pgSmallBarColor, 76);
  battery->SmallBar()->SetBarCount(12);
  battery->OnGetColor = ChargeColours;
  auto* install = Sample(showcase, 276, 6, 250, 22, u"owner-drawn", zkt::pgOwnerDraw, 58);
  install->OnPaint = Stripes;
  auto* themed = Sample(showcase, 276, 52, 250, 22, u"themed bar", zkt::pgXPBar, 35);
  themed->SetThemeMode(zkt::ttmNative);
  auto* back = Sample(showcase, 276, 98, 250, 22, u"right to left, raised", zkt::pgBar, 30);
  back->SetDirection(zkt::mdHorizontalReverse);
  back->SetBar3D(zkt::lsRaised);
  back->SetOptionsText(zkt::toPercent);

  showcase.Heading(546, 6, 164, u"upright: up, down");
  struct TUpright {
    zkt::TZKTProgressStyle Style;
    zkt::TZKTMeterDirection Direction;
    int Percent;
    const char16_t* Name;
  };
  static constexpr TUpright kUpright[] = {{zkt::pgSmallBar, zkt::mdVertical, 70, u"CPU"},
                                          {zkt::pgBar, zkt::mdVerticalReverse, 40, u"Tank"},
                                          {zkt::pgSmallBarColor, zkt::mdVertical, 55, u"Charge"},
                                          {zkt::pgXPBar, zkt::mdVertical, 85, u"Disk"}};
  for (int i = 0; i < 4; ++i) {
    const TUpright& u = kUpright[i];
    // Each upright meter is 26 wide, sits 6 pixels into its 40-pixel slot and has 8 blocks; the
    // charge style also gets the colour event.
    auto* meter = Sample(showcase, 552 + 40 * i, 26, 26, 104, nullptr, u.Style, u.Percent);
    meter->SetDirection(u.Direction);
    meter->SmallBar()->SetBarCount(8);
    if (u.Style == zkt::pgSmallBarColor) meter->OnGetColor = ChargeColours;
    showcase.Heading(546 + 40 * i, 134, 40, u.Name);
  }
}

}  // namespace

VCL_IMPLEMENT_CLASS(TfrmTZKTProgress, vcl::TForm)
VCL_PUBLISH(TfrmTZKTProgress, p) {
  p.Method(u"styleChange", &TfrmTZKTProgress::styleChange);
  p.Method(u"directionChange", &TfrmTZKTProgress::directionChange);
  p.Method(u"textChange", &TfrmTZKTProgress::textChange);
  p.Method(u"stepChange", &TfrmTZKTProgress::stepChange);
  p.Method(u"raisedChange", &TfrmTZKTProgress::raisedChange);
  p.Method(u"fontColourChange", &TfrmTZKTProgress::fontColourChange);
  p.Method(u"positionChange", &TfrmTZKTProgress::positionChange);
  p.Method(u"stepSubClick", &TfrmTZKTProgress::stepSubClick);
  p.Method(u"stepAddClick", &TfrmTZKTProgress::stepAddClick);
  p.Method(u"runClick", &TfrmTZKTProgress::runClick);
}

TfrmTZKTProgress::TfrmTZKTProgress(vcl::TComponent* owner) : vcl::TForm(owner) {}
TfrmTZKTProgress::~TfrmTZKTProgress() = default;

// Both OnGetColor and OnPaint are set, so when styleChange moves the demo to the coloured-block or
// owner-drawn style, it looks like the showcase sample. The two rectangles are the demo's places
// when it lies flat or stands upright.
void TfrmTZKTProgress::Loaded() {
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  ShowProgressLooks(showcase);
  demo = Find<zkt::TZKTProgress>(*this, u"demo");
  if (demo == nullptr) return;
  demo->OnGetColor = ChargeColours;
  demo->OnPaint = Stripes;
  live_ = std::make_unique<panoshow::TLiveMeter>(*this, *demo, vcl::Bounds(24, 296, 306, 30),
                                                 vcl::Bounds(160, 226, 36, 170));
  live_->Caption = [](const zkt::TZKTBaseMeter& meter) {
    return u"Copying " + vcl::IntToStr(meter.UserValue()) + u" of " +
           vcl::IntToStr(meter.MaxValue()) + u" files";
  };
}

void TfrmTZKTProgress::DoCreate() {
  vcl::TForm::DoCreate();
  // The meter takes its stored scale when its own loading ends, after the page's.
  if (live_) live_->Report();
}

// A negative index means no choice and is ignored; the order matches the style list, so index 3
// gives the owner-drawn style.
void TfrmTZKTProgress::styleChange(vcl::TObject*, int index) {
  if (demo == nullptr || index < 0) return;
  static constexpr zkt::TZKTProgressStyle kStyles[] = {
      zkt::pgBar, zkt::pgSmallBar, zkt::pgSmallBarColor, zkt::pgOwnerDraw, zkt::pgXPBar};
  demo->SetStyle(Pick(kStyles, index));
}

void TfrmTZKTProgress::directionChange(vcl::TObject*, int index) {
  if (live_ && index >= 0) live_->SetDirection(index);
}

void TfrmTZKTProgress::textChange(vcl::TObject*, int index) {
  if (live_ && index >= 0) live_->SetText(index);
}

void TfrmTZKTProgress::stepChange(vcl::TObject*, int index) {
  if (live_ && index >= 0) live_->SetStep(index);
}

void TfrmTZKTProgress::raisedChange(vcl::TObject* sender) {
  if (demo != nullptr) demo->SetBar3D(panoshow::CheckedBox(sender) ? zkt::lsRaised : zkt::lsNone);
}

void TfrmTZKTProgress::fontColourChange(vcl::TObject* sender) {
  if (demo != nullptr) demo->SetUseFontColor(panoshow::CheckedBox(sender));
}

void TfrmTZKTProgress::positionChange(vcl::TObject*) {
  if (live_) live_->FollowSlider();
}

void TfrmTZKTProgress::stepSubClick(vcl::TObject*) {
  if (live_) live_->StepBy(-1);
}

void TfrmTZKTProgress::stepAddClick(vcl::TObject*) {
  if (live_) live_->StepBy(1);
}

void TfrmTZKTProgress::runClick(vcl::TObject*) {
  // Each click turns the run timer the other way.
  if (live_) live_->SetRunning(!live_->Running());
}
