/*
 * Implements a clock control together with three small persistent helpers: the looks of a hand, a
 * time offset, and a countdown interval. The clock's time comes from ClockTime (the fixed time or
 * now, shifted by the offset), and the countdown reads the same time through its NowSource. A
 * timer of 1000 ms (500 ms in global mode) calls Tick, which ends a due countdown, repeats or ends
 * a running alarm, raises the alarm in alarm mode, and redraws. DisplayText turns the current mode
 * into the digital text. Changes to the hands, the fill and the face colours go through
 * FaceChanged, which marks the face for redrawing and drops the colour scheme to csUnknown unless
 * a scheme is being applied or the form is loading.
 */
#include "controls/zkt_clock.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "controls/zkt_date_time.h"
#include "controls/zkt_led.h"
#include "controls/zkt_list_drawing.h"
#include "core/zkt_effects.h"
#include "core/zkt_fill.h"
#include "core/zkt_timer.h"
#include "platform/base/published.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/pen.h"
#include "platform/os/date_format.h"
#include "platform/ui/messages.h"

namespace zkt {

using enum TZKTClockStyle;

VCL_IMPLEMENT_CLASS(TZKTClockHand, TZKTObject)
VCL_IMPLEMENT_CLASS(TZKTTimeOffset, TZKTObject)
VCL_IMPLEMENT_CLASS(TZKTTimeInterval, TZKTObject)
VCL_IMPLEMENT_CLASS(TZKTClock, TZKTGraphicControl)

VCL_PUBLISH(TZKTClockHand, p) {
  using H = TZKTClockHand;
  p.Color(u"Color", &H::Color, &H::SetColor).Default(vcl::clBlack);
  p.Int(u"Thickness", &H::Thickness, &H::SetThickness).Default(2);
  p.Bool(u"Visible", &H::Visible, &H::SetVisible).Default(true);
}

VCL_PUBLISH(TZKTTimeOffset, p) {
  using T = TZKTTimeOffset;
  p.Int(u"Days", &T::Days, &T::SetDays).Default(0);
  p.Int(u"Hours", &T::Hours, &T::SetHours).Default(0);
  p.Int(u"Minutes", &T::Minutes, &T::SetMinutes).Default(0);
  p.Int(u"Seconds", &T::Seconds, &T::SetSeconds).Default(0);
}

VCL_PUBLISH(TZKTClock, p) {
  using P = TZKTClock;
  p.Str(u"About", &P::About, &P::SetAbout);
  p.Object(u"BackFX", &P::BackFX);
  p.Object(u"Bevel", &P::Bevel);
  p.Color(u"Color", &P::Color, &P::SetColor).Default(vcl::clWindow).Stored(&P::IsColorStored);
  p.Color(u"ColorBigTick", &P::ColorBigTick, &P::SetColorBigTick).Default(0x808000);
  p.Color(u"ColorBigTickLight", &P::ColorBigTickLight, &P::SetColorBigTickLight)
      .Default(vcl::clBlack);
  p.Color(u"ColorBigTickShade", &P::ColorBigTickShade, &P::SetColorBigTickShade).Default(0xFFFF00);
  p.Enum(u"ColorScheme", &P::ColorScheme, &P::SetColorScheme).Default(csDefaultScheme);
  p.Color(u"ColorSmallTick", &P::ColorSmallTick, &P::SetColorSmallTick).Default(vcl::clWhite);
  p.Color(u"ColorSmallTickShade", &P::ColorSmallTickShade, &P::SetColorSmallTickShade)
      .Default(vcl::clBtnFace);
  p.Str(u"CustomDateTimeFormat", &P::CustomDateTimeFormat, &P::SetCustomDateTimeFormat)
      .Default(String(u"hh:nn:ss"));
  p.Object(u"Digital", &P::Digital);
  p.Color(u"DigitalColor", &P::DigitalColor, &P::SetDigitalColor).Default(vcl::clBlack);
  p.Bool(u"DigitalOnly", &P::DigitalOnly, &P::SetDigitalOnly).Default(false);
  p.Int(u"DigitalPosX", &P::DigitalPosX, &P::SetDigitalPosX).Default(-1);
  p.Int(u"DigitalPosY", &P::DigitalPosY, &P::SetDigitalPosY).Default(-1);
  p.Bool(u"DigitalShowSecs", &P::DigitalShowSecs, &P::SetDigitalShowSecs).Default(true);
  p.Enum(u"FillMode", &P::FillMode, &P::SetFillMode).Default(fmControl);
  p.Object(u"FillObject", &P::FillObject);
  p.Object(u"FixedTime", &P::FixedTime);
  p.Object(u"HourHand", &P::HourHand);
  p.Reference(u"ImageList", &P::ImageList, &P::SetImageList);
  p.Int(u"ListIndex", &P::ListIndex, &P::SetListIndex).Default(0);
  p.Object(u"MinuteHand", &P::MinuteHand);
  p.Enum(u"Mode", &P::Mode, &P::SetMode).Default(cmNormal);
  // The default shows the analog face in 24-hour form; SetOptions refuses a set with neither
  // coShowAnalog nor coShowDigital.
  p.SetOf(u"Options", &P::Options, &P::SetOptions)
      .Default(TZKTClockOptions{coShowAnalog, co24Hour});
  p.Int(u"RepeatAlarm", &P::RepeatAlarm, &P::SetRepeatAlarm).Default(10);
  p.Object(u"SecondCircle", &P::SecondCircle);
  p.Object(u"SecondHand", &P::SecondHand);
  // Stopwatch is a length in days, like a difference of two ClockTime values.
  p.Float(u"Stopwatch", &P::Stopwatch, &P::SetStopwatch).Default(0.0);
  p.Enum(u"Style", &P::Style, &P::SetStyle).Default(csWin95);
  p.Object(u"TimeOffset", &P::TimeOffset);
  p.Bool(u"Transparent", &P::Transparent, &P::SetTransparent).Default(false);
  p.Bool(u"UseCustomDateTime", &P::UseCustomDateTime, &P::SetUseCustomDateTime).Default(false);
  p.Bool(u"UseGlobalTimer", &P::UseGlobalTimer, &P::SetUseGlobalTimer).Default(false);
  p.Event<TZKTClockEvent>(u"OnAlarm", &P::OnAlarm);
  p.Event<TZKTClockEvent>(u"OnCountdownEnd", &P::OnCountdownEnd);
  p.Event<TZKTClockEvent>(u"OnCountdownStart", &P::OnCountdownStart);
  p.Event<vcl::TNotifyEvent>(u"OnMouseExit", &P::OnMouseExit);
  p.Event<TZKTClockEvent>(u"OnStopWatchEnd", &P::OnStopWatchEnd);
  p.Event<TZKTClockEvent>(u"OnStopWatchPause", &P::OnStopWatchPause);
  p.Event<TZKTClockEvent>(u"OnStopWatchResume", &P::OnStopWatchResume);
  p.Event<TZKTClockEvent>(u"OnStopWatchStart", &P::OnStopWatchStart);
}

namespace {

constexpr double kSecondsPerDay = 86400.0;

// -1, 0 or 1 as a is before, at or after b: by whole days, then by the millisecond of the day.
int CompareTimes(vcl::TDateTime a, vcl::TDateTime b) {
  // Comparing split parts instead of raw doubles makes times that fall in the same millisecond
  // equal.
  const vcl::DateTimeParts pa = vcl::SplitDateTime(a), pb = vcl::SplitDateTime(b);
  if (pa.Day != pb.Day) return pa.Day < pb.Day ? -1 : 1;
  if (pa.MillisecondOfDay != pb.MillisecondOfDay)
    return pa.MillisecondOfDay < pb.MillisecondOfDay ? -1 : 1;
  return 0;
}

// Whole seconds in a length of days, counted from the nearest millisecond.
int64_t WholeSeconds(vcl::TDateTime days) {
  // Example: 59.9996 s is 59999.6 ms, which rounds to 60000 and gives 60; 59.9994 s gives 59999 ms
  // and 59.
  return std::llround(days * kSecondsPerDay * 1000.0) / 1000;
}

}  // namespace

// ---- TZKTClockHand ----

void TZKTClockHand::Assign(const vcl::TPersistent* source) {
  const auto* hand = dynamic_cast<const TZKTClockHand*>(source);
  // A source of another type goes to the base class; a hand is copied field by field with one
  // Change at the end, as in the other Assign methods here.
  if (hand == nullptr) return TZKTObject::Assign(source);
  color_ = hand->color_;
  visible_ = hand->visible_;
  thickness_ = hand->thickness_;
  Change();
}

// ---- TZKTTimeOffset ----

void TZKTTimeOffset::Assign(const vcl::TPersistent* source) {
  const auto* offset = dynamic_cast<const TZKTTimeOffset*>(source);
  if (offset == nullptr) return TZKTObject::Assign(source);
  days_ = offset->days_;
  hours_ = offset->hours_;
  minutes_ = offset->minutes_;
  seconds_ = offset->seconds_;
  Change();
}

void TZKTTimeOffset::Offset(vcl::TDateTime& time) const {
  // Every part is added in days: Hours 2 with Minutes -30 adds 0.0625. The fields are ints and may
  // be negative.
  time += days_ + hours_ / 24.0 + minutes_ / 1440.0 + seconds_ / kSecondsPerDay;
}

// ---- TZKTTimeInterval ----

TZKTTimeInterval::TZKTTimeInterval(vcl::TPersistent* owner) : TZKTObject(owner) {
  // A new interval ends 60 seconds after its Now, which is the plain clock until NowSource is set.
  end_time_ = Now() + 60 / kSecondsPerDay;
}

void TZKTTimeInterval::Assign(const vcl::TPersistent* source) {
  const auto* interval = dynamic_cast<const TZKTTimeInterval*>(source);
  if (interval == nullptr) return TZKTObject::Assign(source);
  enabled_ = interval->enabled_;
  hour_ = interval->hour_;
  minute_ = interval->minute_;
  second_ = interval->second_;
  end_time_ = interval->end_time_;
  Change();
}

vcl::TDateTime TZKTTimeInterval::Now() const {
  // The clock sets NowSource to its ClockTime, so the countdown follows the fixed time and the
  // offset.
  return NowSource ? NowSource() : vcl::Now();
}

void TZKTTimeInterval::Restart() {
  // Example: 0 h, 1 min, 30 s puts the end at Now + 90/86400.
  end_time_ = Now() + hour_ / 24.0 + minute_ / 1440.0 + second_ / kSecondsPerDay;
  Change();
}

void TZKTTimeInterval::SetEnabled(bool value) {
  // Any change of Enabled, on or off, restarts the interval from Now.
  enabled_ = value;
  Restart();
}

void TZKTTimeInterval::SetHour(uint16_t value) {
  hour_ = value;
  Restart();
}

void TZKTTimeInterval::SetMinute(uint16_t value) {
  minute_ = value;
  Restart();
}

void TZKTTimeInterval::SetSecond(uint16_t value) {
  second_ = value;
  Restart();
}

void TZKTTimeInterval::SetEndTime(vcl::TDateTime value) {
  if (value == end_time_) return;
  const vcl::TDateTime now = Now();
  // Only a future end is taken as given; hour, minute and second become the whole seconds left,
  // capped at 65535 hours so the hour fits a uint16_t. Example: 3725 s left gives 1, 2 and 5.
  if (CompareTimes(value, now) > 0) {
    end_time_ = value;
    // The hours keep counting past a day.
    const int64_t left = std::min<int64_t>(WholeSeconds(value - now), int64_t{65535} * 3600);
    hour_ = static_cast<uint16_t>(left / 3600);
    minute_ = static_cast<uint16_t>(left / 60 % 60);
    second_ = static_cast<uint16_t>(left % 60);
    Change();
  } else {
    // An end at or before Now becomes one second from Now.
    hour_ = 0;
    minute_ = 0;
    second_ = 1;
    Restart();
  }
}

// ---- TZKTClock ----

TZKTClock::TZKTClock(vcl::TComponent* owner)
    : TZKTGraphicControl(owner),
      led_(std::make_unique<TZKTLED>(this)),
      fill_(std::make_unique<TZKTFillObject>()),
      circle_(std::make_unique<vcl::TPen>()),
      fixed_(std::make_unique<TZKTDateTime>(this)),
      offset_(std::make_unique<TZKTTimeOffset>(this)),
      countdown_(std::make_unique<TZKTTimeInterval>(this)) {
  for (auto& hand : hands_) hand = std::make_unique<TZKTClockHand>(this);
  // hands_ holds the hour, minute and second hands in that order. Their looks are set before the
  // change handlers are hooked, so this doesn't drop the scheme to csUnknown.
  hands_[0]->SetThickness(5);
  hands_[0]->SetColor(vcl::clAqua);
  hands_[1]->SetThickness(3);
  hands_[1]->SetColor(vcl::clTeal);
  hands_[2]->SetThickness(1);
  const auto faceChange = [this](vcl::TObject* sender) { FaceChanged(sender); };
  for (auto& hand : hands_) hand->SetOnChange(faceChange);
  fill_->SetOnChange(faceChange);
  // The second circle, LED, offset and fixed time only redraw through GetChange and leave the
  // colour scheme alone.
  circle_->OnChange = [this](vcl::TObject* sender) { GetChange(sender); };
  led_->SetOnChange([this](vcl::TObject* sender) { GetChange(sender); });
  offset_->SetOnChange([this](vcl::TObject* sender) { GetChange(sender); });
  fixed_->SetOnChange([this](vcl::TObject* sender) { GetChange(sender); });
  countdown_->NowSource = [this] { return ClockTime(); };
  fill_->SetStyle(sfNone);
  led_->SetBackColor(digital_color_);
  alarm_time_ = vcl::Date();
  alarm_counter_ = repeat_alarm_;
  SetTransparent(false);
  SetColor(vcl::clBtnFace);
  SetBounds(Left(), Top(), 100, 100);
  timer_ = std::make_unique<TZKTTimer>(
      1000,
      [this](vcl::TObject*) {
        // At design time the timer still runs, but Tick is skipped, so no countdown, alarm or
        // event fires in the designer.
        if (!ComponentState().Contains(vcl::csDesigning)) Tick();
      },
      true, false);
}

TZKTClock::~TZKTClock() {
  // The timer goes first so no tick runs during teardown. Each handler that captures this is then
  // unhooked, because the sub-objects outlive this body.
  timer_.reset();
  for (auto& hand : hands_) hand->SetOnChange(nullptr);
  fill_->SetOnChange(nullptr);
  circle_->OnChange = nullptr;
  led_->SetOnChange(nullptr);
  offset_->SetOnChange(nullptr);
  fixed_->SetOnChange(nullptr);
  countdown_->NowSource = nullptr;
}

bool TZKTClock::Loading() const {
  return ComponentState().Contains(vcl::csLoading);
}

void TZKTClock::Redraw() {
  // Calls the base GetChange directly, so a plain redraw neither reloads the fill picture nor sets
  // redraw_face_.
  TZKTGraphicControl::GetChange(this);
}

void TZKTClock::GetChange(vcl::TObject* sender) {
  // A change of the clock itself or of its image list reloads the fill's list picture and marks
  // the face for redrawing; the null check keeps a missing image list from matching a null sender.
  if (sender == this || (sender != nullptr && sender == ImageList())) {
    LoadFillListBitmap();
    redraw_face_ = true;
  }
  if (sender == Bevel()) {
    redraw_face_ = true;
    // A bevel changed by hand no longer matches a named scheme; changes made while a scheme is
    // applied or during loading keep it.
    if (!applying_scheme_ && !Loading()) scheme_ = csUnknown;
  }
  TZKTGraphicControl::GetChange(sender);
}

void TZKTClock::FaceChanged(vcl::TObject* sender) {
  redraw_face_ = true;
  if (!applying_scheme_ && !Loading()) scheme_ = csUnknown;
  GetChange(sender);
}

void TZKTClock::LoadFillListBitmap() {
  vcl::TBitmap& picture = *fill_->ListBitmap();
  // A picture that can't be loaded leaves a 0 by 0 bitmap.
  if (!LoadListBitmap(ImageList(), ListIndex(), ImageIndex(), vcl::clNone, &picture))
    picture.SetSize(0, 0);
}

void TZKTClock::Loaded() {
  TZKTGraphicControl::Loaded();
  // The counter is reset from the loaded RepeatAlarm, and the list picture is loaded now that
  // ImageList and its indexes are all set; a disabled clock isn't redrawn here.
  alarm_counter_ = repeat_alarm_;
  redraw_face_ = true;
  LoadFillListBitmap();
  if (Enabled()) Redraw();
}

void TZKTClock::Dispatch(vcl::TMessage& message) {
  TZKTGraphicControl::Dispatch(message);
  switch (message.Msg) {
    case vcl::CM_ENABLEDCHANGED:
      // The timer runs only while the clock is enabled; a disabled clock shows --- NA --- as its
      // text.
      timer_->SetEnabled(Enabled());
      Redraw();
      break;
    case vcl::CM_COLORCHANGED:
    case vcl::CM_PARENTCOLORCHANGED:
      // Colour changes reach the face, so they set redraw_face_, which Redraw alone does not.
      redraw_face_ = true;
      Redraw();
      break;
    default:
      break;
  }
}

// ---- Looks ----

void TZKTClock::SetFaceColor(int index, vcl::TColor value) {
  if (face_[index] == value) return;
  face_[index] = value;
  FaceChanged(this);
}

void TZKTClock::SetHand(int index, const TZKTClockHand* value) {
  // Assign copies the looks; the hand's own change event then runs FaceChanged.
  hands_[index]->Assign(value);
}

void TZKTClock::SetHourHand(const TZKTClockHand* value) {
  SetHand(0, value);
}

void TZKTClock::SetMinuteHand(const TZKTClockHand* value) {
  SetHand(1, value);
}

void TZKTClock::SetSecondHand(const TZKTClockHand* value) {
  SetHand(2, value);
}

void TZKTClock::SetDigital(const TZKTLED* value) {
  led_->Assign(value);
}

void TZKTClock::SetFillObject(const TZKTFillObject* value) {
  fill_->Assign(value);
}

void TZKTClock::SetSecondCircle(const vcl::TPen* value) {
  circle_->Assign(value);
}

void TZKTClock::SetFixedTime(const TZKTDateTime* value) {
  fixed_->Assign(value);
}

void TZKTClock::SetTimeOffset(const TZKTTimeOffset* value) {
  offset_->Assign(value);
}

void TZKTClock::SetDigitalColor(vcl::TColor value) {
  if (digital_color_ == value) return;
  digital_color_ = value;
  // The LED's back colour follows the digital colour.
  led_->SetBackColor(value);
  Redraw();
}

void TZKTClock::SetDigitalOnly(bool value) {
  if (digital_only_ == value) return;
  digital_only_ = value;
  Redraw();
}

void TZKTClock::SetDigitalShowSecs(bool value) {
  if (show_secs_ == value) return;
  show_secs_ = value;
  Redraw();
}

void TZKTClock::SetDigitalPosX(int value) {
  if (pos_x_ == value) return;
  pos_x_ = value;
  Redraw();
}

void TZKTClock::SetDigitalPosY(int value) {
  if (pos_y_ == value) return;
  pos_y_ = value;
  Redraw();
}

void TZKTClock::SetFillMode(TZKTClockFill value) {
  if (fill_mode_ == value) return;
  fill_mode_ = value;
  FaceChanged(this);
}

void TZKTClock::SetStyle(TZKTClockStyle value) {
  if (style_ == value) return;
  style_ = value;
  redraw_face_ = true;
  // While loading only the style is stored, so the colours read from the form stay; otherwise a
  // new style brings its default scheme.
  if (Loading()) return;
  SetColorScheme(csDefaultScheme);
  Redraw();
}

void TZKTClock::SetColorScheme(TZKTColorScheme value) {
  // The scheme is recorded even while loading but applied only outside it, so colours stored in
  // the form win.
  scheme_ = value;
  if (Loading()) return;
  // All changes happen in one update, and applying_scheme_ keeps the change events they raise from
  // turning scheme_ into csUnknown.
  BeginUpdate();
  applying_scheme_ = true;
  // Switches the fill to a 64-colour gradient from the listed colours, drawn over the clock
  // (fmClock).
  const auto gradient = [this](TZKTGradientStyle style, const TZKTColorList& colors) {
    fill_mode_ = fmClock;
    fill_->SetStyle(sfGradient);
    TZKTGradient& g = *fill_->Gradient();
    g.SetStyle(style);
    g.SetColorCount(64);
    g.SetTwoColors(false);
    g.SetColors(colors);
  };
  // face_ is written directly, so no FaceChanged runs for each colour.
  const auto faces = [this](vcl::TColor a, vcl::TColor b, vcl::TColor c, vcl::TColor d,
                            vcl::TColor e) {
    face_[0] = a;
    face_[1] = b;
    face_[2] = c;
    face_[3] = d;
    face_[4] = e;
  };
  const auto handColors = [this](vcl::TColor hour, vcl::TColor minute, vcl::TColor second) {
    hands_[0]->SetColor(hour);
    hands_[1]->SetColor(minute);
    hands_[2]->SetColor(second);
  };
  // The named schemes also make the clock transparent; the style defaults leave Transparent as it
  // is.
  switch (value) {
    case csBlue:
      SetColor(vcl::clWhite);
      faces(14405798, vcl::clWhite, vcl::clWhite, 15918030, 0x800000);
      gradient(gstTopRight, {15192764, 16513268, 16510945});
      handColors(11759451, 11759451, 11759451);
      SetTransparent(true);
      break;
    case csMetallic:
      SetColor(vcl::clWhite);
      faces(12632256, vcl::clWhite, vcl::clWhite, 12632256, 8421504);
      gradient(gstTopRight, {13487565, 16316664, 12369084});
      handColors(10724259, 10724259, 10724259);
      SetTransparent(true);
      break;
    case csBlack:
      SetColor(vcl::clBlack);
      // The black scheme keeps the fifth face colour it had.
      faces(8421504, 12632256, vcl::clWhite, 12632256, face_[4]);
      gradient(gstTopRight, {4802889, 10066329, 5395026});
      handColors(vcl::clWhite, vcl::clWhite, vcl::clWhite);
      SetTransparent(true);
      break;
    case csDefaultScheme:
      // Win95 removes the fill, Vista sets an elliptic gradient, Windows 7 keeps whatever fill
      // there was, and csSimple changes nothing.
      switch (style_) {
        case csWin95:
          SetColor(vcl::clBtnFace);
          faces(vcl::clWhite, vcl::clBtnFace, 0x808000, 0xFFFF00, vcl::clBlack);
          fill_->SetStyle(sfNone);
          handColors(vcl::clAqua, vcl::clTeal, vcl::clBlack);
          break;
        case csVista:
          SetColor(vcl::clWhite);
          faces(4081482, vcl::clWhite, 2762784, 11317680, 2762784);
          gradient(gstElliptic, {15791606, 15530491, 15530491, 15530491});
          handColors(6252651, 6252651, vcl::clRed);
          break;
        case csWindows7:
          SetColor(vcl::clWhite);
          faces(10328205, 7300948, 10328205, 7300948, 10328205);
          handColors(7300948, 7300948, 10328205);
          break;
        case csSimple:
          break;
      }
      break;
    default:
      break;
  }
  applying_scheme_ = false;
  redraw_face_ = true;
  EndUpdate(true);
}

// ---- What is shown ----

void TZKTClock::SetMode(TZKTClockMode value) {
  mode_ = value;
  // Every mode change stops the countdown and the stopwatch; StartStpWatch and StartCountdown call
  // this first and only then start their own.
  if (countdown_->Enabled()) countdown_->SetEnabled(false);
  sw_running_ = false;
  sw_paused_ = false;
  Redraw();
}

void TZKTClock::SetOptions(TZKTClockOptions value) {
  if (!value.Contains(coShowDigital) && !value.Contains(coShowAnalog))
    throw vcl::EInvalidOperation(kSClockStyleNeeded);
  if (options_ == value) return;
  const bool analogOff = options_.Contains(coShowAnalog) && !value.Contains(coShowAnalog);
  options_ = value;
  // Turning the analog face off moves the digital text to 0,0, except while loading, where the
  // stored position stands.
  if (analogOff && !Loading()) {
    pos_x_ = 0;
    pos_y_ = 0;
  }
  redraw_face_ = true;
  Redraw();
}

void TZKTClock::SetCustomDateTimeFormat(const String& value) {
  if (custom_format_ == value) return;
  custom_format_ = value;
  Redraw();
}

void TZKTClock::SetUseCustomDateTime(bool value) {
  if (use_custom_ == value) return;
  use_custom_ = value;
  Redraw();
}

void TZKTClock::SetRepeatAlarm(uint16_t value) {
  repeat_alarm_ = value;
  // A running alarm keeps its count; the new value is used once that alarm ends.
  if (!alarm_on_) alarm_counter_ = value;
}

void TZKTClock::SetStopwatch(vcl::TDateTime value) {
  if (stopwatch_ == value) return;
  stopwatch_ = value;
  Redraw();
}

void TZKTClock::SetAlarmTime(vcl::TDateTime value) {
  if (alarm_time_ == value) return;
  alarm_time_ = value;
  Redraw();
}

bool TZKTClock::UseGlobalTimer() const {
  return timer_->GlobalMode();
}

void TZKTClock::SetUseGlobalTimer(bool value) {
  if (timer_->GlobalMode() == value) return;
  timer_->SetGlobalMode(value);
  // Global mode ticks every 500 ms, the clock's own timer every 1000 ms.
  timer_->SetInterval(value ? 500 : 1000);
}

// ---- Stopwatch, countdown, alarm ----

void TZKTClock::StartStpWatch() {
  SetMode(cmStopwatch);
  // Running is set only after SetMode, which clears it.
  sw_running_ = true;
  sw_start_ = ClockTime();
  sw_paused_total_ = 0;
  sw_paused_ = false;
  FireEvent(OnStopWatchStart, this);
}

void TZKTClock::PauseStpWatch() {
  if (!sw_running_ || sw_paused_) return;
  sw_paused_ = true;
  sw_pause_start_ = ClockTime();
  FireEvent(OnStopWatchPause, this);
}

void TZKTClock::ResumeStpWatch() {
  if (!sw_running_ || !sw_paused_) return;
  sw_paused_ = false;
  // Each resume adds the pause's length, so paused time is left out of the result.
  sw_paused_total_ += ClockTime() - sw_pause_start_;
  FireEvent(OnStopWatchResume, this);
}

void TZKTClock::EndStpWatch() {
  if (sw_running_) {
    // A pause still open ends where it began.
    const vcl::TDateTime now = sw_paused_ ? sw_pause_start_ : ClockTime();
    sw_running_ = false;
    sw_paused_ = false;
    // Example: start 10:00:00, pause 10:00:30, resume 10:00:50, end 10:01:10 gives 70 - 20 = 50
    // seconds. An end that isn't after the start gives 0.
    stopwatch_ = CompareTimes(now, sw_start_) > 0
                     ? std::max<vcl::TDateTime>(0, now - sw_start_ - sw_paused_total_)
                     : 0;
  }
  // The redraw and OnStopWatchEnd happen even when the stopwatch wasn't running.
  Redraw();
  FireEvent(OnStopWatchEnd, this);
}

vcl::TDateTime TZKTClock::StopwatchValue(vcl::TDateTime now) const {
  // A stopped stopwatch shows the stored value; a running one is worked out from now, held at the
  // pause start while paused.
  if (!sw_running_) return stopwatch_;
  if (CompareTimes(now, sw_start_) <= 0) return 0;
  const vcl::TDateTime end = sw_paused_ ? sw_pause_start_ : now;
  return std::max<vcl::TDateTime>(0, end - sw_start_ - sw_paused_total_);
}

void TZKTClock::StartCountdown() {
  SetMode(cmCountdown);
  // Enabled after SetMode, which disables it; enabling restarts the interval, so it ends its hour,
  // minute and second after ClockTime.
  countdown_->SetEnabled(true);
  FireEvent(OnCountdownStart, this);
}

void TZKTClock::EndCountdown() {
  // Normal mode also disables the countdown, so the next tick doesn't end it again.
  SetMode(cmNormal);
  FireEvent(OnCountdownEnd, this);
}

void TZKTClock::Alarm() {
  alarm_on_ = true;
  led_->BeginFlash();
  FireEvent(OnAlarm, this);
}

void TZKTClock::EndAlarm() {
  led_->EndFlash();
  // Leaving alarm mode keeps the alarm-time check in Tick from raising the alarm again on the next
  // tick.
  SetMode(cmNormal);
  alarm_on_ = false;
}

vcl::TDateTime TZKTClock::ClockTime() const {
  // This is the clock's one time source: the fixed time with coFixed, else now, then shifted with
  // coOffset.
  vcl::TDateTime time = options_.Contains(coFixed) ? fixed_->DateTimeValue() : vcl::Now();
  if (options_.Contains(coOffset)) offset_->Offset(time);
  return time;
}

void TZKTClock::Tick() {
  // Any handler may free the clock, so alive is checked after every call that fires an event.
  const vcl::TLiveness::TWatch alive = Watch();
  // A due countdown ends once and, with coEnableAlarm, starts the alarm.
  if (countdown_->Enabled() && Enabled() && CompareTimes(ClockTime(), countdown_->EndTime()) >= 0) {
    EndCountdown();
    if (!alive) return;
    if (options_.Contains(coEnableAlarm)) Alarm();
    if (!alive) return;
  }
  // While an alarm is on, each tick takes one from the counter and, with RepeatAlarm above 0,
  // fires OnAlarm again; below 1 it ends. With RepeatAlarm 10 and an alarm raised by the alarm
  // time, OnAlarm fires on that tick and on each of the next 10, ending on the tenth. The return
  // skips the alarm-time check.
  if (alarm_on_) {
    --alarm_counter_;
    Redraw();
    if (repeat_alarm_ > 0) {
      Alarm();
      if (!alive) return;
    }
    if (alarm_counter_ < 1) {
      EndAlarm();
      alarm_counter_ = repeat_alarm_;
    }
    return;
  }
  if (mode_ == cmAlarm && options_.Contains(coEnableAlarm) &&
      CompareTimes(ClockTime(), alarm_time_) >= 0) {
    Alarm();
    if (!alive) return;
  }
  Redraw();
}

String TZKTClock::TimeText(vcl::TDateTime time, const String& format) const {
  if (options_.Contains(co24Hour)) return vcl::FormatDateTime(format, time);
  // The 12-hour form appends a/p to the format.
  return vcl::FormatDateTime(format + u" a/p", time);
}

String TZKTClock::DisplayText() const {
  if (!Enabled()) return u"--- NA ---";
  // Without DigitalShowSecs the default format drops seconds; a custom format replaces it in every
  // mode but date.
  const String format = use_custom_ ? custom_format_ : String(show_secs_ ? u"hh:nn:ss" : u"hh:nn");
  const vcl::TDateTime now = ClockTime();
  switch (mode_) {
    case cmNormal:
      return TimeText(now, format);
    case cmDate: {
      const vcl::TFormatSettings& settings = vcl::FormatSettings();
      // DayOfWeek counts from 1 and the name table from 0.
      return settings.ShortDayNames[vcl::DayOfWeek(now) - 1] + u" " + vcl::DateToStr(now);
    }
    case cmStopwatch: {
      const vcl::TDateTime v = StopwatchValue(now);
      return u"S " + vcl::FormatDateTime(use_custom_ ? custom_format_ : String(u"hh:nn:ss"), v);
    }
    case cmCountdown: {
      const vcl::TDateTime end = countdown_->EndTime();
      if (CompareTimes(now, end) >= 0) return u"C 00:00:00";
      if (use_custom_) return u"C " + vcl::FormatDateTime(custom_format_, end - now);
      // Hours aren't wrapped at 24, and %.2lld pads each part to at least two digits: 90061 s
      // shows as C 25:01:01.
      const int64_t left = WholeSeconds(end - now);
      char buffer[48];
      std::snprintf(buffer, sizeof buffer, "%.2lld:%.2lld:%.2lld",
                    static_cast<long long>(left / 3600), static_cast<long long>(left / 60 % 60),
                    static_cast<long long>(left % 60));
      return u"C " + vcl::Utf8ToString(buffer);
    }
    case cmAlarm:
      return String(options_.Contains(coEnableAlarm) ? u"A " : u"NA ") +
             TimeText(alarm_time_, format);
  }
  // Reached only for a mode_ outside the values listed above.
  return {};
}

vcl::TPoint TZKTClock::PointAt(int cx, int cy, double angle, double r) {
  // The angle is in degrees clockwise from twelve o'clock, with y growing downward: from 50,50
  // with r 10, an angle of 0 gives 50,40 and 90 gives 60,50.
  const double a = angle * std::numbers::pi / 180.0;
  return {cx + static_cast<int>(std::nearbyint(r * std::sin(a))),
          cy - static_cast<int>(std::nearbyint(r * std::cos(a)))};
}

}  // namespace zkt
