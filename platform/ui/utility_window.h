#pragma once
// A hidden window that only receives messages: timers and posted work of objects that are
// not controls.

#include "platform/ui/window.h"

namespace vcl {

class TUtilityWindow {
 public:
  // Raises EInvalidOperation when no window system is open.
  explicit TUtilityWindow(TWindowProcedure procedure);
  ~TUtilityWindow();
  TUtilityWindow(const TUtilityWindow&) = delete;
  TUtilityWindow& operator=(const TUtilityWindow&) = delete;

  HWND Handle() const { return handle_; }

 private:
  HWND handle_;
};

}  // namespace vcl
