/*
 * A combo whose edit part shows one date and whose drop-down is a calendar that closes on a
 * clicked day. The combo keeps the date and its bounds itself, copies the bounds into the calendar
 * each time it opens, and takes the calendar's date back when the drop-down is accepted. Typed
 * text is read through ParseDate on Enter, on leaving the focus and before Up or Down steps the
 * date. Handlers may free the combo, so each step that fires one checks a Watch before touching
 * the combo again.
 */
#include "controls/zkt_calendar_combo.h"

#include <cmath>
#include <functional>

#include "controls/zkt_calendar.h"
#include "core/zkt_bevel.h"
#include "platform/base/published.h"
#include "platform/os/date_format.h"

namespace zkt {

using P = TZKTCalendarCombo;

VCL_IMPLEMENT_CLASS(TZKTCalendarCombo, TZKTCustomComboBox)

// The bounds come before the date they hold.
VCL_PUBLISH(TZKTCalendarCombo, p) {
  p.Str(u"About", &P::About, &P::SetAbout);
  p.Object(u"Bevel", &P::Bevel);
  p.Float(u"MinDate", &P::MinDate, &P::SetMinDate).Default(0.0);
  p.Float(u"MaxDate", &P::MaxDate, &P::SetMaxDate).Default(0.0);
  p.Float(u"Date", &P::Date, &P::SetDate);
  p.Bool(u"TabStop", &P::TabStop, &P::SetTabStop).Default(true);
  p.Enum(u"ThemeMode", &P::ThemeMode, &P::SetThemeMode).Default(ttmPlatform);
  p.Event<vcl::TNotifyEvent>(u"OnChange", &P::OnChange);
  p.Event<TZKTCloseUpEvent>(u"OnCloseUp", &P::OnCloseUp);
  p.Event<vcl::TNotifyEvent>(u"OnDropDown", &P::OnDropDown);
  p.Event<TZKTMaskErrorEvent>(u"OnError", &P::OnError);
  p.Event<vcl::TNotifyEvent>(u"OnSelect", &P::OnSelect);
}

namespace {

// The calendar in the drop-down. It never takes the focus (the combo keeps it and hands it
// the keys), and a press released on the day it picked is a choice.
class TDropCalendar : public TZKTCalendar {
 public:
  explicit TDropCalendar(vcl::TComponent* owner) : TZKTCalendar(owner) {}
  bool CanFocus() const override { return false; }
  // Opens the protected KeyDown to the combo, which passes it the page keys; the key is copied
  // because KeyDown takes it by reference.
  void PressKey(uint16_t key, vcl::TShiftState shift) { KeyDown(key, shift); }

  std::function<void()> OnDayClicked;

 protected:
  void MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override {
    // Only a left press remembers a day; DayAtPos gives 0 outside the days, which can never count
    // as a pick.
    pressed_day_ = button == vcl::mbLeft ? DayAtPos(x, y) : 0;
    TZKTCalendar::MouseDown(button, shift, x, y);
  }
  void MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override {
    const int pressed = pressed_day_;
    // Cleared before the base MouseUp runs, so no stale day is left when that call ends early.
    pressed_day_ = 0;
    if (!Survives([&] { TZKTCalendar::MouseUp(button, shift, x, y); })) return;
    // A day outside the bounds is not picked: the calendar stays open.
    if (button == vcl::mbLeft && pressed > 0 && DayAtPos(x, y) == pressed && Day() == pressed &&
        OnDayClicked) {
      // Called through a copy, so the function keeps existing while it runs even if the handler
      // replaces OnDayClicked.
      const std::function<void()> handler = OnDayClicked;
      handler();
    }
  }

 private:
  int pressed_day_ = 0;
};

TDropCalendar& DropCalendar(TZKTCustomCalendar* calendar) {
  // Holds because the constructor always creates calendar_ as a TDropCalendar.
  return static_cast<TDropCalendar&>(*calendar);
}

}  // namespace

TZKTCalendarCombo::TZKTCalendarCombo(vcl::TComponent* owner)
    : TZKTCustomComboBox(owner), date_(vcl::Date()) {
  // The combo owns the calendar as a component; it gets no bevel, no tab stop and the Vista style.
  auto* calendar = new TDropCalendar(this);
  calendar->Bevel()->SetMode(bmCustom);
  calendar->Bevel()->SetStyleInner(bvNone);
  calendar->Bevel()->SetStyleOuter(bvNone);
  calendar->SetTabStop(false);
  calendar->SetStyle(clsVista);
  calendar->OnDayClicked = [this] { CloseDropDown(true); };
  calendar_ = calendar;
  // Puts today's text into the edit part at once.
  ShowDate();
}

// ---- Date and bounds ----

bool TZKTCalendarCombo::Allowed(vcl::TDateTime date) const {
  // NaN and infinite values are refused; a MaxDate of 0 lifts the upper bound, so with MinDate
  // 45000 and MaxDate 0 any finite date from 45000 on is allowed.
  return std::isfinite(date) && date >= min_date_ && (max_date_ == 0 || date <= max_date_);
}

vcl::TDateTime TZKTCalendarCombo::Clamped(vcl::TDateTime date) const {
  if (date < min_date_) return min_date_;
  if (max_date_ != 0 && date > max_date_) return max_date_;
  return date;
}

void TZKTCalendarCombo::SetDate(vcl::TDateTime value) {
  if (!std::isfinite(value)) return;
  // The time of day is dropped before the bounds are checked: 45000.75 becomes 45000, and -1.5
  // becomes -2.
  const vcl::TDateTime day = std::floor(value);
  if (!Allowed(day)) return;
  date_ = day;
  ShowDate();
}

void TZKTCalendarCombo::SetMinDate(vcl::TDateTime value) {
  if (!std::isfinite(value)) return;
  value = std::floor(value);
  // Once the bound is stored, the date is pulled inside it: with the date 45010 and a new MinDate
  // 45020, the date becomes 45020.
  if (max_date_ != 0 && value > max_date_) return;
  min_date_ = value;
  SetDate(Clamped(date_));
}

void TZKTCalendarCombo::SetMaxDate(vcl::TDateTime value) {
  if (!std::isfinite(value)) return;
  value = std::floor(value);
  // A value of 0 always passes, as it removes the upper bound.
  if (value != 0 && value < min_date_) return;
  max_date_ = value;
  SetDate(Clamped(date_));
}

String TZKTCalendarCombo::DateText() const {
  return FormatDate(date_);
}

String TZKTCalendarCombo::FormatDate(vcl::TDateTime date) const {
  return vcl::DateToStr(date);
}

bool TZKTCalendarCombo::ParseDate(vcl::StringView text, vcl::TDateTime& date) const {
  return vcl::TryStrToDate(text, date);
}

void TZKTCalendarCombo::ShowDate() {
  SetValueText(DateText());
}

bool TZKTCalendarCombo::ReadTypedText() {
  const String typed = Text();
  // Unchanged text is taken without parsing, so leaving the combo never reports an error for the
  // date's own text.
  if (typed == DateText()) return true;
  const vcl::TLiveness::TWatch alive = Watch();
  vcl::TDateTime date = 0;
  const bool read = ParseDate(vcl::Trim(typed), date);
  // The day is floored before the check, so a typed time of day on MaxDate still passes.
  if (read && Allowed(std::floor(date))) {
    SetDate(date);
    return static_cast<bool>(alive);
  }
  // The date's text comes back before OnError fires, and only if ShowDate left the combo alive.
  ShowDate();
  if (!alive) return false;
  FireEvent(OnError, this, (read ? u"Date out of range: " : u"Invalid date: ") + typed);
  return false;
}

// ---- The calendar ----

vcl::TControl* TZKTCalendarCombo::DropContent() const {
  return calendar_;
}

vcl::TSize TZKTCalendarCombo::DropContentSize() {
  return {calendar_->Width() + 2, calendar_->Height() + 2};
}

// The calendar opens on the typed date when it reads as one allowed, else on the date.
void TZKTCalendarCombo::PrepareDropContent() {
  vcl::TDateTime start = date_;
  if (vcl::TDateTime typed = 0; ParseDate(vcl::Trim(Text()), typed) && Allowed(typed))
    start = std::floor(typed);
  // The upper bound is cleared first, so the new MinDate is never set while the calendar still
  // holds the old MaxDate.
  calendar_->SetMaxDate(0);
  calendar_->SetMinDate(min_date_);
  calendar_->SetMaxDate(max_date_);
  calendar_->SetDate(start);
}

// The arrows move a day or a week, into the next or the last month too; the page keys a
// month (with Shift a year). A day outside the bounds is not moved to.
bool TZKTCalendarCombo::DropContentKey(uint16_t key, vcl::TShiftState shift) {
  switch (key) {
    case vcl::VK_LEFT:
    case vcl::VK_RIGHT:
    case vcl::VK_UP:
    case vcl::VK_DOWN: {
      const bool across = key == vcl::VK_LEFT || key == vcl::VK_RIGHT;
      const bool forward = key == vcl::VK_RIGHT || key == vcl::VK_DOWN;
      // With ddLeftRight, Left and Right step 1 day and Up and Down 7; with the other direction
      // the steps swap. For Down with ddLeftRight, across is false and the direction test is true,
      // so step is 7.
      const int step = across == (calendar_->DayDirection() == ddLeftRight) ? 1 : 7;
      calendar_->SetDate(calendar_->Date() + (forward ? step : -step));
      return true;
    }
    case vcl::VK_PRIOR:
    case vcl::VK_NEXT:
      // The page keys go through the calendar's own KeyDown.
      DropCalendar(calendar_).PressKey(key, shift);
      return true;
    default:
      return false;
  }
}

// Typing waits until the calendar is closed.
bool TZKTCalendarCombo::DropContentChar(char16_t) {
  return true;
}

// The calendar's date goes through the combo's SetDate, which floors it and checks the bounds;
// OnSelect fires only when the combo survived that.
bool TZKTCalendarCombo::AcceptDropContent() {
  const vcl::TLiveness::TWatch alive = Watch();
  SetDate(calendar_->Date());
  if (!alive) return false;
  return FireEvent(OnSelect, this);
}

// ---- Typed text ----

void TZKTCalendarCombo::DoExit() {
  const vcl::TLiveness::TWatch alive = Watch();
  // The typed text is read before the base DoExit, which is skipped when a handler freed the
  // combo.
  ReadTypedText();
  if (alive) TZKTCustomComboBox::DoExit();
}

// Up and Down on the closed combo step the date a day, within the bounds.
bool TZKTCalendarCombo::StepDay(int days) {
  const vcl::TLiveness::TWatch alive = Watch();
  // A refused step does nothing and still answers true while the combo lives: at MaxDate, Up
  // leaves the date as it is.
  if (!ReadTypedText() || !Allowed(date_ + days)) return static_cast<bool>(alive);
  SetDate(date_ + days);
  if (alive) FireEvent(OnSelect, this);
  return static_cast<bool>(alive);
}

void TZKTCalendarCombo::Dispatch(vcl::TMessage& message) {
  // Only a closed combo with Alt up handles these keys here.
  if (message.Msg == vcl::CM_CHILDKEY && !DroppedDown() &&
      !vcl::KeyboardStateToShiftState().Contains(vcl::ssAlt)) {
    const vcl::TLiveness::TWatch alive = Watch();
    switch (message.WParam) {
      case vcl::VK_RETURN:
        // Enter reads the text and then still goes on to the base Dispatch, unless the combo was
        // freed.
        ReadTypedText();
        if (!alive) {
          message.Result = 1;
          return;
        }
        break;
      case vcl::VK_UP:
      case vcl::VK_DOWN:
        // Up adds a day and Down takes one away; Result 1 marks the key handled and the base
        // Dispatch never sees it.
        StepDay(message.WParam == vcl::VK_UP ? 1 : -1);
        message.Result = 1;
        return;
      default:
        break;
    }
  }
  TZKTCustomComboBox::Dispatch(message);
}

}  // namespace zkt
