#pragma once
// Turns raw input into window messages as it is taken from the queue: mouse input goes to the
// capturing window or to the window under the cursor (client or non-client message by its
// hit-test answer), a press activates an inactive top-level window, a second press close in
// time and place becomes a double click for windows that ask for them, and keys go to the
// focused window. Input for a disabled window is dropped.

#include "platform/ui/message_queue.h"

namespace vcl {

class TWindowSystem;

class TInputRouter {
 public:
  explicit TInputRouter(TWindowSystem& system) : system_(system) {}

  // False when the event reaches no window.
  bool Translate(const TInputEvent& event, TMsg& message);
  void WindowDestroyed(HWND handle);

  uint32_t DoubleClickTime() const { return doubleClickTime_; }
  void SetDoubleClickTime(uint32_t ms) { doubleClickTime_ = ms; }
  // Largest distance in pixels, each way, between the two presses of a double click.
  static constexpr int kDoubleClickDistance = 2;

  // MK_ flags of the buttons and modifiers held now.
  WPARAM MouseKeyFlags() const;

 private:
  bool TranslateMouse(const TInputEvent& event, TMsg& message);
  bool TranslateKey(const TInputEvent& event, TMsg& message);
  bool IsDoubleClick(HWND target, const TInputEvent& event);

  TWindowSystem& system_;
  uint32_t doubleClickTime_ = 500;
  struct LastPress {
    HWND Window = 0;
    TPointerButton Button = TPointerButton::Left;
    TPoint Pos;
    uint32_t Time = 0;
  } lastPress_;
  // The window whose frame the pointer is over; told WM_NCMOUSELEAVE when the pointer leaves.
  HWND frameHover_ = 0;
};

}  // namespace vcl
