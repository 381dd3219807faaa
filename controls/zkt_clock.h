#pragma once
// A clock without a window: an analog face with hands, LED digits, or both, in four face styles
// with preset colour schemes. Besides the time it shows the date, a stopwatch, a countdown or
// the alarm time, driven by a one-second timer on the process clock, and raises events when a
// countdown ends, the alarm goes off or the stopwatch changes state.

#include <cstdint>
#include <functional>
#include <memory>

#include "controls/zkt_calendar.h"
#include "controls/zkt_graphic_control.h"
#include "core/zkt_object.h"
#include "platform/os/date_time.h"

namespace vcl {
class TBitmap;
class TCanvas;
class TPen;
}  // namespace vcl

namespace zkt {

class TZKTDateTime;
class TZKTFillObject;
class TZKTLED;
class TZKTTimer;

// Scoped: the combo box's styles name csSimple too. Form files store the same names.
enum class TZKTClockStyle { csSimple, csWin95, csVista, csWindows7 };
inline const vcl::TEnumInfo& EnumInfoOf(TZKTClockStyle*) {
  using enum TZKTClockStyle;
  static const vcl::TEnumInfo info(
      "TZKTClockStyle", "csSimple, csWin95, csVista, csWindows7",
      vcl::detail::EnumValues<TZKTClockStyle>({csSimple, csWin95, csVista, csWindows7}));
  return info;
}
enum TZKTClockMode { cmNormal, cmDate, cmStopwatch, cmCountdown, cmAlarm };
VCL_ENUM_IDENTS(TZKTClockMode, cmNormal, cmDate, cmStopwatch, cmCountdown, cmAlarm)
enum TZKTClockFill { fmControl, fmClock };
VCL_ENUM_IDENTS(TZKTClockFill, fmControl, fmClock)
enum TZKTClockOption {
  coShowDigital,
  coShowAnalog,
  coEnableAlarm,
  co24Hour,
  coFixed,
  coOffset,
  coShowSecCircle
};
VCL_ENUM_IDENTS(TZKTClockOption, coShowDigital, coShowAnalog, coEnableAlarm, co24Hour, coFixed,
                coOffset, coShowSecCircle)
using TZKTClockOptions = vcl::Set<TZKTClockOption>;

// The text raised when neither the analog face nor the digits would show.
inline constexpr const char16_t* kSClockStyleNeeded = u"One clock style must be active!";

class TZKTClockHand : public TZKTObject {
  VCL_DECLARE_CLASS(TZKTClockHand)
  explicit TZKTClockHand(vcl::TPersistent* owner) : TZKTObject(owner) {}
  void Assign(const vcl::TPersistent* source) override;

  vcl::TColor Color() const { return color_; }
  void SetColor(vcl::TColor value) { Store(color_, value); }
  bool Visible() const { return visible_; }
  void SetVisible(bool value) { Store(visible_, value); }
  uint8_t Thickness() const { return thickness_; }
  void SetThickness(uint8_t value) { Store(thickness_, value); }

 private:
  vcl::TColor color_ = vcl::clBlack;
  bool visible_ = true;
  uint8_t thickness_ = 2;
};

class TZKTTimeOffset : public TZKTObject {
  VCL_DECLARE_CLASS(TZKTTimeOffset)
  explicit TZKTTimeOffset(vcl::TPersistent* owner) : TZKTObject(owner) {}
  void Assign(const vcl::TPersistent* source) override;

  int Days() const { return days_; }
  void SetDays(int value) { Store(days_, value); }
  int Hours() const { return hours_; }
  void SetHours(int value) { Store(hours_, value); }
  int Minutes() const { return minutes_; }
  void SetMinutes(int value) { Store(minutes_, value); }
  int Seconds() const { return seconds_; }
  void SetSeconds(int value) { Store(seconds_, value); }
  // Adds the offset to time.
  void Offset(vcl::TDateTime& time) const;

 private:
  int days_ = 0, hours_ = 0, minutes_ = 0, seconds_ = 0;
};

// A length of time and the moment it ends, counted from when it was last set. The hours may
// reach beyond a day.
class TZKTTimeInterval : public TZKTObject {
  VCL_DECLARE_CLASS(TZKTTimeInterval)
  explicit TZKTTimeInterval(vcl::TPersistent* owner);
  void Assign(const vcl::TPersistent* source) override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);
  uint16_t Hour() const { return hour_; }
  void SetHour(uint16_t value);
  uint16_t Minute() const { return minute_; }
  void SetMinute(uint16_t value);
  uint16_t Second() const { return second_; }
  void SetSecond(uint16_t value);
  vcl::TDateTime EndTime() const { return end_time_; }
  // A future end sets the length to the time left; a past one makes the end a second from now.
  void SetEndTime(vcl::TDateTime value);

  // Where "now" comes from; the process clock when empty.
  std::function<vcl::TDateTime()> NowSource;

 private:
  vcl::TDateTime Now() const;
  void Restart();

  bool enabled_ = false;
  uint16_t hour_ = 0, minute_ = 1, second_ = 0;
  vcl::TDateTime end_time_ = 0;
};

using TZKTClockEvent = vcl::TNotifyEvent;

class TZKTClock : public TZKTGraphicControl {
  VCL_DECLARE_CLASS(TZKTClock)
  explicit TZKTClock(vcl::TComponent* owner);
  ~TZKTClock() override;

  // ---- Looks ----
  TZKTColorScheme ColorScheme() const { return scheme_; }
  void SetColorScheme(TZKTColorScheme value);
  TZKTClockStyle Style() const { return style_; }
  // Applies the default scheme of the new style.
  void SetStyle(TZKTClockStyle value);
  vcl::TColor ColorSmallTick() const { return face_[0]; }
  void SetColorSmallTick(vcl::TColor value) { SetFaceColor(0, value); }
  vcl::TColor ColorSmallTickShade() const { return face_[1]; }
  void SetColorSmallTickShade(vcl::TColor value) { SetFaceColor(1, value); }
  vcl::TColor ColorBigTick() const { return face_[2]; }
  void SetColorBigTick(vcl::TColor value) { SetFaceColor(2, value); }
  vcl::TColor ColorBigTickShade() const { return face_[3]; }
  void SetColorBigTickShade(vcl::TColor value) { SetFaceColor(3, value); }
  vcl::TColor ColorBigTickLight() const { return face_[4]; }
  void SetColorBigTickLight(vcl::TColor value) { SetFaceColor(4, value); }
  TZKTLED* Digital() const { return led_.get(); }
  void SetDigital(const TZKTLED* value);
  vcl::TColor DigitalColor() const { return digital_color_; }
  void SetDigitalColor(vcl::TColor value);
  bool DigitalOnly() const { return digital_only_; }
  void SetDigitalOnly(bool value);
  bool DigitalShowSecs() const { return show_secs_; }
  void SetDigitalShowSecs(bool value);
  int DigitalPosX() const { return pos_x_; }
  void SetDigitalPosX(int value);
  int DigitalPosY() const { return pos_y_; }
  void SetDigitalPosY(int value);
  TZKTFillObject* FillObject() const { return fill_.get(); }
  void SetFillObject(const TZKTFillObject* value);
  TZKTClockFill FillMode() const { return fill_mode_; }
  void SetFillMode(TZKTClockFill value);
  TZKTClockHand* HourHand() const { return hands_[0].get(); }
  void SetHourHand(const TZKTClockHand* value);
  TZKTClockHand* MinuteHand() const { return hands_[1].get(); }
  void SetMinuteHand(const TZKTClockHand* value);
  TZKTClockHand* SecondHand() const { return hands_[2].get(); }
  void SetSecondHand(const TZKTClockHand* value);
  vcl::TPen* SecondCircle() const { return circle_.get(); }
  void SetSecondCircle(const vcl::TPen* value);

  // ---- What is shown ----
  TZKTClockMode Mode() const { return mode_; }
  // Disables the countdown, stops the stopwatch and repaints.
  void SetMode(TZKTClockMode value);
  TZKTClockOptions Options() const { return options_; }
  // Raises EInvalidOperation and keeps the options when neither face nor digits would show.
  void SetOptions(TZKTClockOptions value);
  TZKTDateTime* FixedTime() const { return fixed_.get(); }
  void SetFixedTime(const TZKTDateTime* value);
  TZKTTimeOffset* TimeOffset() const { return offset_.get(); }
  void SetTimeOffset(const TZKTTimeOffset* value);
  const String& CustomDateTimeFormat() const { return custom_format_; }
  void SetCustomDateTimeFormat(const String& value);
  bool UseCustomDateTime() const { return use_custom_; }
  void SetUseCustomDateTime(bool value);
  uint16_t RepeatAlarm() const { return repeat_alarm_; }
  void SetRepeatAlarm(uint16_t value);
  vcl::TDateTime Stopwatch() const { return stopwatch_; }
  void SetStopwatch(vcl::TDateTime value);
  vcl::TDateTime AlarmTime() const { return alarm_time_; }
  void SetAlarmTime(vcl::TDateTime value);
  // The countdown's length and end.
  TZKTTimeInterval* Countdown() const { return countdown_.get(); }
  bool UseGlobalTimer() const;
  void SetUseGlobalTimer(bool value);

  // ---- Stopwatch, countdown, alarm ----
  void StartStpWatch();
  void PauseStpWatch();
  void ResumeStpWatch();
  void EndStpWatch();
  bool StopwatchRunning() const { return sw_running_; }
  bool StopwatchPaused() const { return sw_paused_; }
  void StartCountdown();
  void EndCountdown();
  void Alarm();
  void EndAlarm();
  bool AlarmActive() const { return alarm_on_; }
  int AlarmCounter() const { return alarm_counter_; }

  // Now, or the fixed time, shifted by the offset when the options say so.
  vcl::TDateTime ClockTime() const;
  // The text the digits show.
  String DisplayText() const;
  // One step of the one-second timer.
  void Tick();

  // Hand angles in degrees clockwise from 12 o'clock, for a time of day.
  static double HourAngle(int hour, int minute) { return hour * 30 + minute * 0.5; }
  static double MinuteAngle(int minute) { return minute * 6.0; }
  static double SecondAngle(int second) { return second * 6.0; }
  // The point at angle degrees and radius r from (cx, cy), rounded halves to even.
  static vcl::TPoint PointAt(int cx, int cy, double angle, double r);

  TZKTClockEvent OnAlarm;
  TZKTClockEvent OnCountdownStart;
  TZKTClockEvent OnCountdownEnd;
  TZKTClockEvent OnStopWatchStart;
  TZKTClockEvent OnStopWatchEnd;
  TZKTClockEvent OnStopWatchPause;
  TZKTClockEvent OnStopWatchResume;

  void GetChange(vcl::TObject* sender) override;
  void Loaded() override;
  void Dispatch(vcl::TMessage& message) override;

 protected:
  void Paint() override;

 private:
  void SetFaceColor(int index, vcl::TColor value);
  void SetHand(int index, const TZKTClockHand* value);
  // A part of the face changed: the face is drawn again and the scheme no longer holds.
  void FaceChanged(vcl::TObject* sender);
  void Redraw();
  bool Loading() const;
  vcl::TDateTime StopwatchValue(vcl::TDateTime now) const;
  String TimeText(vcl::TDateTime time, const String& format) const;
  void LoadFillListBitmap();
  // Painting, in zkt_clock_paint.cpp.
  int Margin() const;
  void DrawFace(vcl::TBitmap& face, int w, int h);
  void DrawBackground(vcl::TCanvas& canvas, int w, int h);
  void DrawTicks(vcl::TCanvas& canvas, int cx, int cy, int r);
  void DrawHands(vcl::TCanvas& canvas, int cx, int cy, int r);
  void DrawDigits(vcl::TCanvas& canvas);
  void DrawWindows7Face(vcl::TCanvas& canvas, int cx, int cy, int r);
  vcl::TRect DigitsRect(const String& text);
  bool FitDigitalOnly();

  TZKTColorScheme scheme_ = csDefaultScheme;
  TZKTClockStyle style_ = TZKTClockStyle::csWin95;
  vcl::TColor face_[5] = {vcl::clWhite, vcl::clBtnFace, 0x808000, 0xFFFF00, vcl::clBlack};
  std::unique_ptr<TZKTLED> led_;
  vcl::TColor digital_color_ = vcl::clBlack;
  bool digital_only_ = false;
  bool show_secs_ = true;
  int pos_x_ = -1, pos_y_ = -1;
  std::unique_ptr<TZKTFillObject> fill_;
  TZKTClockFill fill_mode_ = fmControl;
  std::unique_ptr<TZKTClockHand> hands_[3];
  std::unique_ptr<vcl::TPen> circle_;
  TZKTClockMode mode_ = cmNormal;
  TZKTClockOptions options_{coShowAnalog, co24Hour};
  std::unique_ptr<TZKTDateTime> fixed_;
  std::unique_ptr<TZKTTimeOffset> offset_;
  std::unique_ptr<TZKTTimeInterval> countdown_;
  std::unique_ptr<TZKTTimer> timer_;
  String custom_format_ = u"hh:nn:ss";
  bool use_custom_ = false;
  uint16_t repeat_alarm_ = 10;
  vcl::TDateTime stopwatch_ = 0;
  vcl::TDateTime alarm_time_ = 0;
  bool alarm_on_ = false;
  int alarm_counter_ = 10;
  bool sw_running_ = false, sw_paused_ = false;
  vcl::TDateTime sw_start_ = 0, sw_pause_start_ = 0, sw_paused_total_ = 0;
  std::unique_ptr<vcl::TBitmap> face_cache_;
  bool redraw_face_ = true;
  int last_second_ = -1;
  bool circle_phase_ = false;
  bool applying_scheme_ = false;
  bool in_paint_ = false;
  vcl::TPoint fit_request_{-1, -1};
};

}  // namespace zkt
