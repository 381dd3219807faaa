/*
 * Two demo forms, for the fill meter and for the LED label, each opening with a showcase of looks.
 * The fill meter form builds six horizontal samples and four upright tanks. It then hands its live
 * meter to a TLiveMeter, and most of its handlers only forward to that helper. The LED form builds
 * eight samples and then a timer pool with a counter timer and a clock timer. Show switches the
 * label between four things shown and keeps the radio group in step. shown_ decides which timer
 * ticks and slider moves reach the label. The colour and cell-size tables are shared by the
 * showcases and the live handlers.
 */
#include "demos/extended/meter_demos.h"

#include "controls/zkt_button.h"
#include "controls/zkt_led.h"
#include "controls/zkt_progress.h"
#include "controls/zkt_radio_group.h"
#include "controls/zkt_simple_label.h"
#include "controls/zkt_track_bar.h"
#include "core/zkt_bevel.h"
#include "core/zkt_fill.h"
#include "core/zkt_gradient.h"
#include "core/zkt_timer_pool.h"
#include "demos/demo_helpers.h"
#include "demos/demo_layout.h"
#include "demos/standard/progress_demo.h"
#include "platform/base/published.h"
#include "platform/graphics/font.h"
#include "platform/os/date_format.h"
#include "platform/os/date_time.h"

using panoshow::Find;
using panoshow::Pick;
using vcl::String;

namespace {

// Colour pairs of the fills: deep sea, forest, sunset.
constexpr vcl::TColor kFillPairs[][2] = {{vcl::TColor(0x00703010), vcl::TColor(0x00F0C060)},
                                         {vcl::TColor(0x00205010), vcl::TColor(0x0060E0A0)},
                                         {vcl::TColor(0x001050C0), vcl::TColor(0x0040D0FF)}};

// Pair must be 0 to 2. Both gradient ends come from the pair, and the brush takes the first
// colour, so a brush fill stays in the same colour family.
void Colour(zkt::TZKTProgressFill& meter, int pair) {
  meter.FillObject()->Gradient()->SetColor(kFillPairs[pair][0]);
  meter.FillObject()->Gradient()->SetEndColor(kFillPairs[pair][1]);
  meter.FillObject()->Brush()->SetColor(kFillPairs[pair][0]);
}

// A heading takes 16 pixels above the meter: with y = 6 the meter starts at 22. A null heading
// puts the meter at y itself. The gradient is always set horizontal here, and callers change it
// afterwards where they need to.
zkt::TZKTProgressFill* FillSample(panoshow::TShowcase& showcase, int x, int y, int w, int h,
                                  const char16_t* heading, zkt::TZKTFillStyle style, int pair,
                                  int percent) {
  if (heading != nullptr) showcase.Heading(x, y, w, heading);
  auto* meter = showcase.Add<zkt::TZKTProgressFill>(x, heading != nullptr ? y + 16 : y, w, h);
  meter->SetBrushBackColor(vcl::TColor(0x00F4F0EC));
  meter->FillObject()->SetStyle(style);
  meter->FillObject()->Gradient()->SetStyle(zkt::gstHorizontal);
  Colour(*meter, pair);
  meter->SetPosition(percent);
  return meter;
}

void ShowProgressFillLooks(panoshow::TShowcase& showcase) {
  // The left column sits at x = 10 and the right column at x = 276. Rows start at y = 6, 52 and
  // 98, which is 46 apart: a 16-pixel heading, a 22-pixel meter and an 8-pixel gap.
  auto* upload = FillSample(showcase, 10, 6, 250, 22, u"gradient, sunken", zkt::sfGradient, 0, 45);
  upload->SetBar3D(zkt::lsLowered);
  upload->SetOptionsText(zkt::toCaption);
  upload->SetCaption(u"Uploading 18 of 40 photos");
  auto* disk = FillSample(showcase, 10, 52, 250, 22, u"hatched brush", zkt::sfBrush, 1, 71);
  disk->FillObject()->Brush()->SetStyle(vcl::bsBDiagonal);
  disk->SetOptionsText(zkt::toCaption);
  disk->SetCaption(u"Disk C: 71 % used");
  // White text would be lost in the pale hatching.
  disk->SetUseFontColor(true);
  disk->Font()->SetColor(vcl::TColor(0x00204010));
  disk->Font()->SetStyle({vcl::fsBold});
  auto* memory =
      FillSample(showcase, 10, 98, 250, 22, u"solid brush, the percentage", zkt::sfBrush, 2, 62);
  memory->SetOptionsText(zkt::toPercent);
  memory->Font()->SetStyle({vcl::fsBold});
  auto* glow = FillSample(showcase, 276, 6, 250, 22, u"elliptic gradient", zkt::sfGradient, 2, 80);
  glow->FillObject()->Gradient()->SetStyle(zkt::gstElliptic);
  auto* back = FillSample(showcase, 276, 52, 250, 22, u"right to left, the percentage",
                          zkt::sfGradient, 1, 33);
  back->SetDirection(zkt::mdHorizontalReverse);
  back->SetOptionsText(zkt::toPercent);
  auto* off = FillSample(showcase, 276, 98, 250, 22, u"disabled", zkt::sfGradient, 0, 50);
  off->SetOptionsText(zkt::toCaption);
  off->SetCaption(u"Waiting for the network");
  off->SetEnabled(false);

  // Each tank is 26 pixels wide at x = 552 + 40 i. Its 40-pixel name starts 6 pixels further left,
  // at y = 134, which is 4 pixels below the tank's bottom (26 + 104).
  showcase.Heading(546, 6, 164, u"upright: tanks and gauges");
  struct TTank {
    zkt::TZKTMeterDirection Direction;
    int Pair, Percent;
    const char16_t* Name;
  };
  // Seed is the only tank that fills from the other end.
  static constexpr TTank kTanks[] = {{zkt::mdVertical, 0, 64, u"Water"},
                                     {zkt::mdVertical, 2, 38, u"Fuel"},
                                     {zkt::mdVerticalReverse, 1, 52, u"Seed"},
                                     {zkt::mdVertical, 2, 88, u"Heat"}};
  for (int i = 0; i < 4; ++i) {
    const TTank& t = kTanks[i];
    auto* tank = FillSample(showcase, 552 + 40 * i, 26, 26, 104, nullptr, zkt::sfGradient, t.Pair,
                            t.Percent);
    tank->FillObject()->Gradient()->SetStyle(zkt::gstVertical);
    tank->SetDirection(t.Direction);
    tank->SetBar3D(zkt::lsLowered);
    showcase.Heading(546 + 40 * i, 134, 40, t.Name);
  }
}

// LED looks: the cells' measures and colours.
struct TLEDSize {
  uint8_t Horz, Vert, Thick;
};
// Rows run from small cells (0) to large cells (2), as the showcase headings name them.
constexpr TLEDSize kLEDSizes[] = {{6, 4, 1}, {9, 7, 2}, {12, 10, 3}};
struct TLEDColours {
  vcl::TColor Lit, Unlit, Ground;
};
// Rows give the lit, unlit and background colours. The showcase headings call row 2 "amber" and
// row 3 "blue".
constexpr TLEDColours kLEDColours[] = {
    {vcl::clLime, vcl::TColor(0x00004000), vcl::clBlack},
    {vcl::TColor(0x002020FF), vcl::TColor(0x00000048), vcl::TColor(0x00000010)},
    {vcl::TColor(0x0000A0FF), vcl::TColor(0x00003050), vcl::TColor(0x00000810)},
    {vcl::TColor(0x00FFC040), vcl::TColor(0x00502000), vcl::TColor(0x00100400)}};

// Neither index is checked. Callers pass size 0 to 2 and colours 0 to 3.
void Look(zkt::TZKTLEDLabel& led, int size, int colours) {
  const TLEDSize& s = kLEDSizes[size];
  led.LED()->SetHorzsize(s.Horz);
  led.LED()->SetVertsize(s.Vert);
  led.LED()->SetThickness(s.Thick);
  const TLEDColours& c = kLEDColours[colours];
  led.LED()->SetActiveColor(c.Lit);
  led.LED()->SetInActiveColor(c.Unlit);
  led.SetColor(c.Ground);
}

zkt::TZKTLEDLabel* LEDSample(panoshow::TShowcase& showcase, int x, int y, const char16_t* heading,
                             const char16_t* text, int size, int colours) {
  showcase.Heading(x, y, 200, heading);
  // Starts at 40 x 20. AutoSize is switched on last, after the look and the caption have been set.
  auto* led = showcase.Add<zkt::TZKTLEDLabel>(x, y + 16, 40, 20);
  led->Bevel()->SetStyleOuter(zkt::bvLowered);
  Look(*led, size, colours);
  led->SetCaption(text);
  led->SetAutoSize(true);
  return led;
}

void ShowLEDLooks(panoshow::TShowcase& showcase) {
  LEDSample(showcase, 10, 6, u"a clock", u"12:45:08", 1, 0);
  // In integer style the six-digit value 4711 is shown, so the caption stays empty.
  auto* counter = LEDSample(showcase, 10, 62, u"a counter, integer style", u"", 1, 1);
  counter->SetStyle(zkt::lsInteger);
  counter->SetDigits(6);
  counter->SetValue(4711);
  LEDSample(showcase, 10, 118, u"disabled", u"STANDBY", 0, 2)->SetEnabled(false);
  LEDSample(showcase, 230, 6, u"a temperature, small cells", u"-3.5 C", 0, 2);
  LEDSample(showcase, 230, 50, u"large cells", u"ON AIR", 2, 1);
  LEDSample(showcase, 500, 6, u"amber", u"GATE B12", 0, 2);
  LEDSample(showcase, 500, 50, u"blue", u"FM 98.4", 0, 3);
  auto* unlit = LEDSample(showcase, 500, 94, u"unlit segments hidden", u"2026", 0, 0);
  // Turning disabled digits off hides the unlit segments, as the heading says.
  unlit->LED()->SetDisabledDigits(false);
}

}  // namespace

// ---- Fill meter ----

VCL_IMPLEMENT_CLASS(TfrmTZKTProgressFill, vcl::TForm)
VCL_PUBLISH(TfrmTZKTProgressFill, p) {
  p.Method(u"fillChange", &TfrmTZKTProgressFill::fillChange);
  p.Method(u"coloursChange", &TfrmTZKTProgressFill::coloursChange);
  p.Method(u"directionChange", &TfrmTZKTProgressFill::directionChange);
  p.Method(u"textChange", &TfrmTZKTProgressFill::textChange);
  p.Method(u"sunkenChange", &TfrmTZKTProgressFill::sunkenChange);
  p.Method(u"positionChange", &TfrmTZKTProgressFill::positionChange);
  p.Method(u"stepSubClick", &TfrmTZKTProgressFill::stepSubClick);
  p.Method(u"stepAddClick", &TfrmTZKTProgressFill::stepAddClick);
  p.Method(u"runClick", &TfrmTZKTProgressFill::runClick);
}

TfrmTZKTProgressFill::TfrmTZKTProgressFill(vcl::TComponent* owner) : vcl::TForm(owner) {}
TfrmTZKTProgressFill::~TfrmTZKTProgressFill() = default;

void TfrmTZKTProgressFill::Loaded() {
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  // The showcase is built before the live meter is looked up, so it appears even when the page has
  // no "demo".
  ShowProgressFillLooks(showcase);
  demo = Find<zkt::TZKTProgressFill>(*this, u"demo");
  if (demo == nullptr) return;
  live_ = std::make_unique<panoshow::TLiveMeter>(*this, *demo, vcl::Bounds(24, 296, 306, 30),
                                                 vcl::Bounds(160, 226, 36, 170));
  // Builds the caption from the meter's own values. For example, 18 of 40 gives "Uploading 18 of
  // 40 photos".
  live_->Caption = [](const zkt::TZKTBaseMeter& meter) {
    return u"Uploading " + vcl::IntToStr(meter.UserValue()) + u" of " +
           vcl::IntToStr(meter.MaxValue()) + u" photos";
  };
}

void TfrmTZKTProgressFill::DoCreate() {
  vcl::TForm::DoCreate();
  // The meter takes its stored scale when its own loading ends, after the page's.
  if (live_) live_->Report();
}

void TfrmTZKTProgressFill::fillChange(vcl::TObject*, int index) {
  if (demo == nullptr || index < 0) return;
  // Index 0 gives a gradient; 1 and up give a brush. The brush style is set every time, so leaving
  // the hatched choice (1) brings back a solid brush.
  demo->FillObject()->SetStyle(index == 0 ? zkt::sfGradient : zkt::sfBrush);
  demo->FillObject()->Brush()->SetStyle(index == 1 ? vcl::bsBDiagonal : vcl::bsSolid);
}

void TfrmTZKTProgressFill::coloursChange(vcl::TObject*, int index) {
  if (demo != nullptr && index >= 0 && index < 3) Colour(*demo, index);
}

void TfrmTZKTProgressFill::directionChange(vcl::TObject*, int index) {
  // live_ exists only when demo was found, so demo can be used past this guard.
  if (!live_ || index < 0) return;
  live_->SetDirection(index);
  // The gradient runs along the meter.
  demo->FillObject()->Gradient()->SetStyle(index >= 2 ? zkt::gstVertical : zkt::gstHorizontal);
}

void TfrmTZKTProgressFill::textChange(vcl::TObject*, int index) {
  if (live_ && index >= 0) live_->SetText(index);
}

void TfrmTZKTProgressFill::sunkenChange(vcl::TObject* sender) {
  if (demo != nullptr) demo->SetBar3D(panoshow::CheckedBox(sender) ? zkt::lsLowered : zkt::lsNone);
}

void TfrmTZKTProgressFill::positionChange(vcl::TObject*) {
  if (live_) live_->FollowSlider();
}

void TfrmTZKTProgressFill::stepSubClick(vcl::TObject*) {
  if (live_) live_->StepBy(-1);
}

void TfrmTZKTProgressFill::stepAddClick(vcl::TObject*) {
  if (live_) live_->StepBy(1);
}

void TfrmTZKTProgressFill::runClick(vcl::TObject*) {
  // The Run button toggles the helper between running and stopped.
  if (live_) live_->SetRunning(!live_->Running());
}

// ---- LED label ----

VCL_IMPLEMENT_CLASS(TfrmTZKTLEDLabel, vcl::TForm)
VCL_PUBLISH(TfrmTZKTLEDLabel, p) {
  p.Method(u"showChange", &TfrmTZKTLEDLabel::showChange);
  p.Method(u"colourChange", &TfrmTZKTLEDLabel::colourChange);
  p.Method(u"sizeChange", &TfrmTZKTLEDLabel::sizeChange);
  p.Method(u"enabledChange", &TfrmTZKTLEDLabel::enabledChange);
  p.Method(u"unlitChange", &TfrmTZKTLEDLabel::unlitChange);
  p.Method(u"temperatureChange", &TfrmTZKTLEDLabel::temperatureChange);
  p.Method(u"countDownClick", &TfrmTZKTLEDLabel::countDownClick);
  p.Method(u"countUpClick", &TfrmTZKTLEDLabel::countUpClick);
  p.Method(u"runClick", &TfrmTZKTLEDLabel::runClick);
}

String TfrmTZKTLEDLabel::ClockText() {
  // Formats the current time as hours, minutes and seconds; "nn" stands for minutes.
  return vcl::FormatDateTime(u"hh:nn:ss", vcl::Now());
}

void TfrmTZKTLEDLabel::Loaded() {
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  ShowLEDLooks(showcase);
  demo = Find<zkt::TZKTLEDLabel>(*this, u"demo");
  if (demo == nullptr) return;
  // The pool is owned by the form, so it and its callbacks, which capture this, go away with the
  // form.
  pool = new zkt::TZKTTimerPool(this, 100);
  // The counter timer starts switched off (false), and runClick turns it on and off. The clock
  // timer starts on.
  pool->AddTimerExt(kCounterTimer, 100, -1, false, [this](vcl::TObject*) { Count(1); });
  pool->AddTimerExt(kClockTimer, 500, -1, true, [this](vcl::TObject*) { ClockTick(); });
  // The page opens on the clock.
  Show(TShown::Clock);
}

void TfrmTZKTLEDLabel::Show(TShown what) {
  // shown_ is set before the switch. That way temperatureChange, called from the Temperature case,
  // finds Temperature already shown and writes the caption instead of calling Show again.
  shown_ = what;
  switch (what) {
    case TShown::Clock:
      demo->SetStyle(zkt::lsString);
      demo->SetCaption(ClockText());
      break;
    case TShown::Counter:
      // The counter keeps whatever value the label already holds.
      demo->SetStyle(zkt::lsInteger);
      break;
    case TShown::Temperature:
      demo->SetStyle(zkt::lsString);
      temperatureChange(nullptr);
      break;
    case TShown::Text:
      demo->SetStyle(zkt::lsString);
      demo->SetCaption(u"HELLO");
      break;
  }
  // The group follows when the buttons or the slider switch what is shown.
  auto* group = Find<zkt::TZKTRadioGroup>(*this, u"show");
  // The cast to int relies on the group's items following the enum's order, the same order as
  // kShown in showChange.
  const int index = static_cast<int>(what);
  if (group != nullptr && group->ItemIndex() != index) group->SetItemIndex(index);
}

void TfrmTZKTLEDLabel::ClockTick() {
  // The clock timer keeps ticking, but only writes while the clock is shown.
  if (shown_ == TShown::Clock) demo->SetCaption(ClockText());
}

void TfrmTZKTLEDLabel::Count(int by) {
  // Any step, from a button or the timer, switches the label to the counter first.
  if (shown_ != TShown::Counter) Show(TShown::Counter);
  // The counter shows six digits and starts again past them.
  int value = demo->Value() + by;
  // 999999 + 1 wraps to 0, and -99999 - 1 = -100000 also goes back to 0.
  if (value > 999999) value = 0;
  if (value < -99999) value = 0;
  demo->SetValue(value);
}

void TfrmTZKTLEDLabel::showChange(vcl::TObject*, int index) {
  if (demo == nullptr || index < 0) return;
  static constexpr TShown kShown[] = {TShown::Clock, TShown::Counter, TShown::Temperature,
                                      TShown::Text};
  Show(Pick(kShown, index));
}

void TfrmTZKTLEDLabel::colourChange(vcl::TObject*, int index) {
  // Changes only the colours; the cell size stays as it was.
  if (demo == nullptr || index < 0 || index > 3) return;
  const TLEDColours& c = kLEDColours[index];
  demo->LED()->SetActiveColor(c.Lit);
  demo->LED()->SetInActiveColor(c.Unlit);
  demo->SetColor(c.Ground);
}

void TfrmTZKTLEDLabel::sizeChange(vcl::TObject*, int index) {
  if (demo == nullptr || index < 0 || index > 2) return;
  const TLEDSize& s = kLEDSizes[index];
  demo->LED()->SetHorzsize(s.Horz);
  demo->LED()->SetVertsize(s.Vert);
  demo->LED()->SetThickness(s.Thick);
}

void TfrmTZKTLEDLabel::enabledChange(vcl::TObject* sender) {
  if (demo != nullptr) demo->SetEnabled(panoshow::CheckedBox(sender));
}

void TfrmTZKTLEDLabel::unlitChange(vcl::TObject* sender) {
  if (demo != nullptr) demo->LED()->SetDisabledDigits(panoshow::CheckedBox(sender));
}

void TfrmTZKTLEDLabel::temperatureChange(vcl::TObject*) {
  if (demo == nullptr) return;
  auto* slider = Find<zkt::TZKTTrackBar>(*this, u"temperature");
  if (slider == nullptr) return;
  // When the temperature is not yet shown, Show switches to it and calls back here to write the
  // caption. For example, a slider at 21 gives "21 C".
  if (shown_ != TShown::Temperature) return Show(TShown::Temperature);
  demo->SetCaption(vcl::IntToStr(slider->Position()) + u" C");
}

void TfrmTZKTLEDLabel::countDownClick(vcl::TObject*) {
  if (demo != nullptr) Count(-1);
}

void TfrmTZKTLEDLabel::countUpClick(vcl::TObject*) {
  if (demo != nullptr) Count(1);
}

void TfrmTZKTLEDLabel::runClick(vcl::TObject*) {
  if (pool == nullptr) return;
  zkt::TZKTTimerItem* counter = pool->GetTimer(kCounterTimer);
  // Flips the counter timer's state. Starting it also switches the label to the counter.
  const bool on = !counter->Enabled();
  counter->SetEnabled(on);
  if (on && shown_ != TShown::Counter) Show(TShown::Counter);
  // The button reads "Stop" while the counter runs and "Run" while it stands.
  if (auto* run = Find<vcl::TControl>(*this, u"run")) run->SetCaption(on ? u"Stop" : u"Run");
}
