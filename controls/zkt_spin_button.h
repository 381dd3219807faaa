#pragma once
// An arrow button: one arrow in one of four directions, pressed while the left button is held
// on it, clicking once on the press and again while it stays held, first after a delay and
// then at a steady rate, as long as the mouse stays on it. Scroll bars use two of them.

#include <memory>

#include "controls/zkt_custom_control.h"
#include "platform/base/enum_info.h"

namespace zkt {

class TZKTTimer;

enum TZKTSpinDirection { sdUp, sdDown, sdLeft, sdRight };
VCL_ENUM_IDENTS(TZKTSpinDirection, sdUp, sdDown, sdLeft, sdRight)

class TZKTSpinButton : public TZKTCustomControl {
  VCL_DECLARE_CLASS(TZKTSpinButton)

  explicit TZKTSpinButton(vcl::TComponent* owner);
  ~TZKTSpinButton() override;

  TZKTSpinDirection Direction() const { return direction_; }
  void SetDirection(TZKTSpinDirection value);
  // Milliseconds before the first repeat and between repeats.
  int RepeatDelay() const { return repeat_delay_; }
  void SetRepeatDelay(int value) { repeat_delay_ = value < 1 ? 1 : value; }
  int RepeatInterval() const { return repeat_interval_; }
  void SetRepeatInterval(int value) { repeat_interval_ = value < 1 ? 1 : value; }
  bool UseGlobalTimer() const { return use_global_timer_; }
  void SetUseGlobalTimer(bool value) { use_global_timer_ = value; }

  bool Pressed() const { return pressed_; }
  bool Hot() const { return hot_; }
  // Ends the hover look (the mouse left the owning bar).
  void MouseLeft();
  // Lets go of a held press: no more repeats.
  void AbandonPress();

  // A click of an up or left arrow, and of a down or right arrow.
  vcl::TNotifyEvent OnUpClick;
  vcl::TNotifyEvent OnDownClick;

  void Dispatch(vcl::TMessage& message) override;

 protected:
  void Paint() override;
  void MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;
  void MouseMove(vcl::TShiftState shift, int x, int y) override;
  void MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;
  void MouseEnter() override;
  void MouseExit() override;

 private:
  // Fires the click of this arrow's direction; false when the handler freed the button.
  bool FireClick();
  void SetPressed(bool value);

  TZKTSpinDirection direction_ = sdUp;
  int repeat_delay_ = 400;
  int repeat_interval_ = 100;
  bool use_global_timer_ = false;
  bool held_ = false;
  bool pressed_ = false;
  bool hot_ = false;
  std::unique_ptr<TZKTTimer> timer_;
};

}  // namespace zkt
