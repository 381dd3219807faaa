/*
 * Runs a single arrow button that clicks on press and then repeats from a timer while held.
 * MouseDown sets held_ and pressed_ and starts the timer. MouseMove keeps pressed_ true only while
 * the pointer is inside, and each tick clicks only while pressed_ is set. MouseUp, AbandonPress
 * and some messages clear held_ and drop the timer, which ends the repeats.
 */
#include "controls/zkt_spin_button.h"

#include "core/zkt_timer.h"
#include "platform/base/published.h"
#include "platform/graphics/canvas.h"
#include "platform/ui/messages.h"
#include "platform/ui/themes/theme_services.h"

namespace zkt {

using P = TZKTSpinButton;

VCL_IMPLEMENT_CLASS(TZKTSpinButton, TZKTCustomControl)

VCL_PUBLISH(TZKTSpinButton, p) {
  p.Color(u"Color", &P::Color, &P::SetColor).Default(vcl::clBtnFace);
  p.Enum(u"Direction", &P::Direction, &P::SetDirection).Default(sdUp);
  p.Int(u"RepeatDelay", &P::RepeatDelay, &P::SetRepeatDelay).Default(400);
  p.Int(u"RepeatInterval", &P::RepeatInterval, &P::SetRepeatInterval).Default(100);
  p.Enum(u"ThemeMode", &P::ThemeMode, &P::SetThemeMode).Default(ttmPlatform);
  p.Bool(u"UseGlobalTimer", &P::UseGlobalTimer, &P::SetUseGlobalTimer).Default(false);
  p.Event<vcl::TNotifyEvent>(u"OnDownClick", &P::OnDownClick);
  p.Event<vcl::TNotifyEvent>(u"OnUpClick", &P::OnUpClick);
}

TZKTSpinButton::TZKTSpinButton(vcl::TComponent* owner) : TZKTCustomControl(owner) {
  // The control paints its whole client area and takes no child controls. It is 16 by 16 and not a
  // tab stop.
  SetControlStyle(ControlStyle() + vcl::TControlStyle{vcl::csOpaque} -
                  vcl::TControlStyle{vcl::csParentBackground, vcl::csAcceptsControls});
  SetColor(vcl::clBtnFace);
  SetTabStop(false);
  SetBounds(0, 0, 16, 16);
}

TZKTSpinButton::~TZKTSpinButton() = default;

void TZKTSpinButton::SetDirection(TZKTSpinDirection value) {
  if (direction_ == value) return;
  direction_ = value;
  Invalidate();
}

void TZKTSpinButton::SetPressed(bool value) {
  if (pressed_ == value) return;
  pressed_ = value;
  Invalidate();
}

void TZKTSpinButton::MouseLeft() {
  if (!hot_) return;
  hot_ = false;
  Invalidate();
}

void TZKTSpinButton::AbandonPress() {
  held_ = false;
  // Freeing the timer stops any further repeat ticks.
  timer_.reset();
  if (MouseCapture()) SetMouseCapture(false);
  SetPressed(false);
}

bool TZKTSpinButton::FireClick() {
  // Up and left arrows fire OnUpClick; down and right arrows fire OnDownClick.
  return FireEvent(direction_ == sdUp || direction_ == sdLeft ? OnUpClick : OnDownClick, this);
}

void TZKTSpinButton::MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) {
  if (button == vcl::mbLeft && Enabled()) {
    held_ = true;
    SetPressed(true);
    // The first tick comes after RepeatDelay, and that tick switches the interval to
    // RepeatInterval. With 400 and 100, clicks come at the press, at about 400 ms, and then every
    // 100 ms.
    timer_ = std::make_unique<TZKTTimer>(
        static_cast<uint16_t>(repeat_delay_),
        [this](vcl::TObject*) {
          // A tick after the press was let go, or after the mouse capture was lost, ends the
          // repeating.
          if (!held_ || !MouseCapture()) return AbandonPress();
          if (timer_->Interval() != repeat_interval_)
            timer_->SetInterval(static_cast<uint16_t>(repeat_interval_));
          // While the pointer is outside the button, ticks keep running but fire no click.
          if (pressed_) FireClick();
        },
        true, use_global_timer_);
    // The owner hears of the press (its limit check) before the first click.
    if (!Survives([&] { TZKTCustomControl::MouseDown(button, shift, x, y); })) return;
    // The owner's handler may have let go of the press, so the first click fires only if held_ is
    // still set.
    if (held_) FireClick();
    return;
  }
  TZKTCustomControl::MouseDown(button, shift, x, y);
}

void TZKTSpinButton::MouseMove(vcl::TShiftState shift, int x, int y) {
  // Dragging off the button shows it raised, and dragging back shows it pressed.
  if (held_) SetPressed(ClientRect().Contains({x, y}));
  TZKTCustomControl::MouseMove(shift, x, y);
}

void TZKTSpinButton::MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) {
  if (button == vcl::mbLeft && held_) {
    held_ = false;
    timer_.reset();
    SetPressed(false);
  }
  TZKTCustomControl::MouseUp(button, shift, x, y);
}

void TZKTSpinButton::MouseEnter() {
  hot_ = true;
  Invalidate();
  TZKTCustomControl::MouseEnter();
}

void TZKTSpinButton::MouseExit() {
  hot_ = false;
  Invalidate();
  TZKTCustomControl::MouseExit();
}

void TZKTSpinButton::Paint() {
  vcl::TCanvas& canvas = *Canvas();
  const vcl::TRect r = ClientRect();
  if (IsThemed()) {
    // kParts and kGlyphs below are indexed by direction_ and follow the enum order sdUp, sdDown,
    // sdLeft, sdRight.
    static constexpr vcl::TThemedPart kParts[] = {
        vcl::TThemedPart::ScrollArrowUp, vcl::TThemedPart::ScrollArrowDown,
        vcl::TThemedPart::ScrollArrowLeft, vcl::TThemedPart::ScrollArrowRight};
    // Disabled takes precedence over pressed, and pressed over hot.
    const vcl::TThemedState state = !Enabled() ? vcl::TThemedState::Disabled
                                    : pressed_ ? vcl::TThemedState::Pressed
                                    : hot_     ? vcl::TThemedState::Hot
                                               : vcl::TThemedState::Normal;
    vcl::ThemeServices().DrawElement(canvas, {kParts[direction_], state}, r);
    return;
  }
  static constexpr unsigned kGlyphs[] = {vcl::DFCS_SCROLLUP, vcl::DFCS_SCROLLDOWN,
                                         vcl::DFCS_SCROLLLEFT, vcl::DFCS_SCROLLRIGHT};
  unsigned state = kGlyphs[direction_];
  if (pressed_) state |= vcl::DFCS_PUSHED | vcl::DFCS_FLAT;
  if (!Enabled()) state |= vcl::DFCS_INACTIVE;
  vcl::TRect box = r;
  canvas.DrawFrameControl(box, vcl::DFC_SCROLL, state);
}

void TZKTSpinButton::Dispatch(vcl::TMessage& message) {
  switch (message.Msg) {
    case vcl::WM_CAPTURECHANGED:
      // LParam holds the window that takes the capture. The press is dropped only when a
      // different, non-null window takes it.
      if (held_ && message.LParam != 0 && static_cast<vcl::HWND>(message.LParam) != Handle())
        AbandonPress();
      break;
    case vcl::WM_CANCELMODE:
    case vcl::CM_ENABLEDCHANGED:
      // Cancel mode and a change of Enabled drop the press and repaint, so a disabled button
      // cannot stay pressed or keep repeating.
      AbandonPress();
      Invalidate();
      break;
    case vcl::CM_VISIBLECHANGED:
      if (!Visible()) AbandonPress();
      break;
    default:
      break;
  }
  // Every message still reaches the base class after this handling.
  TZKTCustomControl::Dispatch(message);
}

}  // namespace zkt
