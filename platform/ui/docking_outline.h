#pragma once
// The outline a dock drag shows where the control would come to lie: a ring above every
// window that lets the pointer through and never takes the focus. Thin over a dock site,
// thick where the control would float.

#include "platform/base/geometry.h"
#include "platform/ui/messages.h"

namespace vcl {

class TWindowSystem;

class TDockOutline {
 public:
  static constexpr int kDockWidth = 1;
  static constexpr int kFloatWidth = 3;

  // Made hidden. Raises EInvalidOperation when no window system is open.
  TDockOutline();
  ~TDockOutline();
  TDockOutline(const TDockOutline&) = delete;
  TDockOutline& operator=(const TDockOutline&) = delete;

  HWND Handle() const { return handle_; }
  // Shows the ring around a screen rectangle, `width` pixels wide.
  void Show(const TRect& screen, int width);

 private:
  void WindowProc(TMessage& message);

  TWindowSystem& system_;
  HWND handle_ = 0;
  TRect shown_;
  int width_ = 0;
};

}  // namespace vcl
