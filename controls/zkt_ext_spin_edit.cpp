/*
 * A number edit whose value moves in steps from two arrow buttons, the keys and the wheel. Each
 * path ends in Step or a direct store. Step reads the typed text through Current, clamps or wraps
 * against the bounds, stores value_ and rewrites the text through ShowValue. Text changes run
 * inside Survives because OnChange may free the edit, and callers stop when they get false. A held
 * Up or Down key steps on a timer; arrow clicks and key repeats count into hold_steps_ so
 * Accelerate can enlarge later steps. Bounds set while loading take effect in Loaded.
 */
#include "controls/zkt_ext_spin_edit.h"

#include <algorithm>
#include <cmath>

#include "controls/zkt_spin_button.h"
#include "core/zkt_bevel.h"
#include "core/zkt_caption.h"
#include "core/zkt_timer.h"
#include "platform/base/published.h"
#include "platform/ui/messages.h"

namespace zkt {

using P = TZKTExtSpinEdit;

VCL_IMPLEMENT_CLASS(TZKTExtSpinEdit, TZKTCustomEdit)

VCL_PUBLISH(TZKTExtSpinEdit, p) {
  p.Bool(u"Accelerate", &P::Accelerate, &P::SetAccelerate).Default(true);
  p.Enum(u"Alignment", &P::Alignment, &P::SetAlignment).Default(vcl::taLeftJustify);
  p.Bool(u"AutoSelect", &P::AutoSelect, &P::SetAutoSelect).Default(false);
  p.Bool(u"AutoSize", &P::AutoSize, &P::SetAutoSize).Default(false);
  p.Object(u"Bevel", &P::Bevel);
  p.Object(u"Caret", &P::Caret);
  p.Int(u"Cursor", &P::Cursor, &P::SetCursor).Default(vcl::crIBeam);
  p.Int(u"Decimals", &P::Decimals, &P::SetDecimals).Default(2);
  p.Bool(u"Flat", &P::Flat, &P::SetFlat).Default(false);
  p.Object(u"Font3D", &P::Font3D);
  p.Bool(u"HideSelection", &P::HideSelection, &P::SetHideSelection).Default(true);
  p.Float(u"Increment", &P::Increment, &P::SetIncrement).Default(1.0);
  p.Float(u"MaxValue", &P::MaxValue, &P::SetMaxValue).Default(100.0);
  p.Float(u"MinValue", &P::MinValue, &P::SetMinValue).Default(0.0);
  p.Float(u"PageIncrement", &P::PageIncrement, &P::SetPageIncrement).Default(10.0);
  p.Bool(u"ReadOnly", &P::ReadOnly, &P::SetReadOnly).Default(false);
  p.Bool(u"TabOnEnter", &P::TabOnEnter, &P::SetTabOnEnter).Default(false);
  p.Bool(u"TabStop", &P::TabStop, &P::SetTabStop).Default(true);
  p.Bool(u"UseGlobalTimer", &P::UseGlobalTimer, &P::SetUseGlobalTimer).Default(false);
  p.Float(u"Value", &P::Value, &P::SetValue).Default(0.0);
  p.Enum(u"ValueType", &P::ValueType, &P::SetValueType).Default(vtInteger);
  p.Bool(u"Wrap", &P::Wrap, &P::SetWrap).Default(false);
  p.Event<vcl::TNotifyEvent>(u"OnAfterEnter", &P::OnAfterEnter);
  p.Event<vcl::TNotifyEvent>(u"OnAfterExit", &P::OnAfterExit);
  p.Event<vcl::TNotifyEvent>(u"OnChange", &P::OnChange);
  p.Event<TZKTMaskErrorEvent>(u"OnError", &P::OnError);
}

namespace {

// The arrow column takes this many pixels off the right of the paint area; UpdateRects and
// PlaceButtons both use it.
constexpr int kArrowWidth = 16;
// A held key repeats as a held arrow does.
constexpr uint16_t kRepeatDelay = 400;
// After the first tick at kRepeatDelay, the timer's callback drops the interval to this value.
constexpr uint16_t kRepeatInterval = 100;

}  // namespace

TZKTExtSpinEdit::TZKTExtSpinEdit(vcl::TComponent* owner) : TZKTCustomEdit(owner) {
  // Both click events of an arrow take the same step, so the direction comes from sign alone: +1
  // for the up arrow, -1 for the down arrow.
  const auto makeArrow = [this](TZKTSpinDirection direction, int sign) {
    auto* arrow = new TZKTSpinButton(this);
    arrow->SetDirection(direction);
    arrow->SetParent(this);
    arrow->OnMouseDown = [this](vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int) {
      // A new press starts a new hold, so acceleration counts again from the first step. The edit
      // also takes the focus if it can.
      hold_steps_ = 0;
      if (!Focused() && CanFocus()) SetFocus();
    };
    const vcl::TNotifyEvent step = [this, sign](vcl::TObject*) { HoldStep(sign); };
    arrow->OnUpClick = step;
    arrow->OnDownClick = step;
    return arrow;
  };
  up_ = makeArrow(sdUp, 1);
  down_ = makeArrow(sdDown, -1);
  // The initial value 0 is shown as text at once.
  ShowValue();
}

TZKTExtSpinEdit::~TZKTExtSpinEdit() {
  EndLiveness();
  // The timer's callback captures this, so the timer is stopped before the base parts of the edit
  // go.
  key_timer_.reset();
}

void TZKTExtSpinEdit::SetValue(double value) {
  // Clamped leaves the value untouched when the bounds are equal or reversed, e.g. min 0 and max
  // 0.
  value_ = Clamped(value);
  ShowValue();
}

void TZKTExtSpinEdit::SetMinValue(double value) {
  min_value_ = value;
  // While loading, the bounds and Value may arrive in any order, so clamping waits for Loaded.
  // Otherwise the value is brought inside the new bound at once: a value of 150 becomes 120 when
  // MaxValue is set to 120.
  if (!Loading()) SetValue(value_);
}

void TZKTExtSpinEdit::SetMaxValue(double value) {
  max_value_ = value;
  if (!Loading()) SetValue(value_);
}

void TZKTExtSpinEdit::SetIncrement(double value) {
  // A zero or negative value is ignored and the old increment stays, so a step's sign comes only
  // from the caller's direction.
  if (value > 0) increment_ = value;
}

void TZKTExtSpinEdit::SetPageIncrement(double value) {
  if (value > 0) page_increment_ = value;
}

void TZKTExtSpinEdit::SetDecimals(int value) {
  // Values outside the range are pinned to it: 20 becomes 15 and -1 becomes 0.
  decimals_ = std::clamp(value, 0, 15);
  ShowValue();
}

void TZKTExtSpinEdit::SetValueType(TZKTSpinValueType value) {
  value_type_ = value;
  ShowValue();
}

void TZKTExtSpinEdit::Loaded() {
  TZKTCustomEdit::Loaded();
  // Applies the bounds that SetMinValue and SetMaxValue skipped during loading.
  SetValue(value_);
}

double TZKTExtSpinEdit::Clamped(double value) const {
  return Bounded() ? std::clamp(value, min_value_, max_value_) : value;
}

double TZKTExtSpinEdit::Current() const {
  return ReadSpinValue(Text(), value_type_).value_or(value_);
}

bool TZKTExtSpinEdit::ShowValue() {
  const String text = SpinValueText(value_, value_type_, decimals_);
  // An unchanged text is not set again.
  if (Text() == text) return true;
  // OnChange may free the edit.
  if (!Survives([&] { SetText(text); })) return false;
  // Moves the caret past the end of the text with an empty selection.
  SetSelection(GetLength() + 1, 0);
  return true;
}

bool TZKTExtSpinEdit::Step(double amount) {
  // A read-only edit or a zero step reports success without touching the value.
  if (ReadOnly() || amount == 0) return true;
  // The step starts from the typed text, clamped first: with a maximum of 100, a typed 250 steps
  // from 100.
  const double from = Clamped(Current());
  double to = from + amount;
  if (Bounded()) {
    // Wrap applies only when the step starts on or past a bound. With min 0, max 100 and an
    // increment of 30, an up step from 90 gives 100 (clamped), and only the next up step goes to
    // 0.
    if (wrap_ && amount > 0 && from >= max_value_)
      to = min_value_;
    else if (wrap_ && amount < 0 && from <= min_value_)
      to = max_value_;
    to = Clamped(to);
  }
  value_ = to;
  return ShowValue();
}

bool TZKTExtSpinEdit::HoldStep(int direction) {
  ++hold_steps_;
  // With Accelerate the multiplier depends on how many steps this hold has taken; without it, each
  // step is one increment.
  const int increments = accelerate_ ? AcceleratedSteps(hold_steps_) : 1;
  return Step(direction * increments * increment_);
}

void TZKTExtSpinEdit::StartKeyHold(uint16_t key) {
  held_key_ = key;
  hold_steps_ = 0;
  // KeyDown passes only Up or Down here, so anything other than VK_UP means down.
  const int direction = key == vcl::VK_UP ? 1 : -1;
  key_timer_ = std::make_unique<TZKTTimer>(
      kRepeatDelay,
      [this, direction](vcl::TObject*) {
        if (key_timer_->Interval() != kRepeatInterval) key_timer_->SetInterval(kRepeatInterval);
        HoldStep(direction);
      },
      true, UseGlobalTimer());
  // The press itself steps at once, so hold_steps_ is already 1 before the timer's first tick.
  HoldStep(direction);
}

void TZKTExtSpinEdit::StopKeyHold() {
  held_key_ = 0;
  key_timer_.reset();
}

void TZKTExtSpinEdit::KeyDown(uint16_t& key, vcl::TShiftState shift) {
  const bool plain = !shift.Contains(vcl::ssAlt) && !shift.Contains(vcl::ssCtrl);
  if ((key == vcl::VK_UP || key == vcl::VK_DOWN) && plain) {
    // The desktop's own repeat of a held key adds nothing: the hold repeats on its timer.
    const uint16_t pressed = key;
    key = 0;
    // Pressing the other arrow key while one is held restarts the hold in the new direction.
    if (held_key_ != pressed) StartKeyHold(pressed);
    return;
  }
  if ((key == vcl::VK_PRIOR || key == vcl::VK_NEXT) && plain) {
    // Page Up and Page Down take one step per KeyDown, so the desktop's repeat does repeat these
    // keys.
    const double amount = key == vcl::VK_PRIOR ? page_increment_ : -page_increment_;
    key = 0;
    Step(amount);
    return;
  }
  // Ctrl+Home and Ctrl+End jump only when bounds exist and the edit is writable; otherwise they
  // fall through to the base edit.
  if ((key == vcl::VK_HOME || key == vcl::VK_END) && shift.Contains(vcl::ssCtrl) && Bounded() &&
      !ReadOnly()) {
    // The jump goes straight to the bound, without reading the typed text or wrapping.
    value_ = key == vcl::VK_HOME ? min_value_ : max_value_;
    key = 0;
    ShowValue();
    return;
  }
  TZKTCustomEdit::KeyDown(key, shift);
}

void TZKTExtSpinEdit::KeyUp(uint16_t& key, vcl::TShiftState shift) {
  // Releasing the held key ends the hold and its timer; any other key leaves the hold running.
  if (key == held_key_) StopKeyHold();
  TZKTCustomEdit::KeyUp(key, shift);
}

bool TZKTExtSpinEdit::DoMouseWheel(vcl::TShiftState shift, int wheelDelta, vcl::TPoint mousePos) {
  if (wheelDelta == 0) return TZKTCustomEdit::DoMouseWheel(shift, wheelDelta, mousePos);
  // One notch of WHEEL_DELTA moves one Increment. A partial delta moves a fraction of it, and a
  // negative delta steps down.
  Step(increment_ * wheelDelta / vcl::WHEEL_DELTA);
  return true;
}

void TZKTExtSpinEdit::DoExit() {
  // Leaving the edit ends any key hold, so the timer stops stepping an unfocused edit.
  StopKeyHold();
  const std::optional<double> typed = ReadSpinValue(Text(), value_type_);
  if (!typed) {
    const String message = u"\"" + Text() + u"\" is not a number.";
    // OnError fires only for text that does not read as a number; if FireEvent returns false, the
    // exit stops here.
    if (!FireEvent(OnError, this, message)) return;
  }
  // Readable text is clamped and shown again in the edit's own format; unreadable text falls back
  // to value_, which undoes the typing. The base DoExit runs only if the edit survives.
  if (!Survives([&] { SetValue(typed.value_or(value_)); })) return;
  TZKTCustomEdit::DoExit();
}

bool TZKTExtSpinEdit::CanInsertText(const String& value) {
  if (!TZKTCustomEdit::CanInsertText(value)) return false;
  // Every inserted unit must be valid for the value type, so a pasted string with one bad
  // character is refused whole.
  return std::all_of(value.begin(), value.end(),
                     [this](char16_t c) { return SpinValueChar(c, value_type_); });
}

// ---- The arrows ----

void TZKTExtSpinEdit::UpdateRects() {
  TZKTCustomEdit::UpdateRects();
  // The max keeps Right from passing Left in a very narrow edit: a paint area 10 pixels wide
  // becomes empty.
  paint_rect_.Right = std::max(paint_rect_.Left, paint_rect_.Right - kArrowWidth);
  // The text stops at least one pixel before the arrows.
  text_rect_.Right = std::min(text_rect_.Right, paint_rect_.Right - 1);
}

void TZKTExtSpinEdit::CreateWnd() {
  TZKTCustomEdit::CreateWnd();
  // The arrows are placed once the window exists and paint_rect_ has its size.
  PlaceButtons();
}

void TZKTExtSpinEdit::PlaceButtons() {
  // This can be reached before the constructor has made both arrows.
  if (!up_ || !down_) return;
  // With a standard bevel and no theme, the arrows fill the full height; otherwise they sit one
  // pixel inside the top and the bottom.
  const bool standard = Bevel()->Mode() == bmStandard && !IsThemed();
  const int top = standard ? paint_rect_.Top : paint_rect_.Top + 1;
  const int height = std::max(0, standard ? paint_rect_.Height() : paint_rect_.Height() - 2);
  // On an odd height the down arrow gets the extra pixel: a height of 21 gives 10 up and 11 down.
  const int upper = height / 2;
  up_->SetBounds(paint_rect_.Right, top, kArrowWidth, upper);
  down_->SetBounds(paint_rect_.Right, top + upper, kArrowWidth, height - upper);
}

void TZKTExtSpinEdit::Dispatch(vcl::TMessage& message) {
  switch (message.Msg) {
    case vcl::WM_SIZE:
    case vcl::CM_FONTCHANGED:
    case vcl::CM_ENABLEDCHANGED:
      // The base handles the size, font or enabled change first. If that frees the edit, nothing
      // more is touched; otherwise the arrows follow the enabled state and are placed again.
      if (!Survives([&] { TZKTCustomEdit::Dispatch(message); })) return;
      if (up_) up_->SetEnabled(Enabled());
      if (down_) down_->SetEnabled(Enabled());
      PlaceButtons();
      return;
    default:
      TZKTCustomEdit::Dispatch(message);
  }
}

}  // namespace zkt
