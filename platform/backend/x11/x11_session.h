#pragma once
// Everything a program needs to run on an X display: the display, the window system, the
// screen and the application. Only one display session may be open.

#include "platform/backend/x11/x11_backend.h"
#include "platform/ui/application.h"
#include "platform/ui/screen.h"
#include "platform/ui/window_system.h"

namespace vcl {

class TX11Session {
 public:
  // Raises EX11Error when the display cannot be used, EInvalidOperation when a session is open.
  explicit TX11Session(const char* displayName = nullptr);
  ~TX11Session();
  TX11Session(const TX11Session&) = delete;
  TX11Session& operator=(const TX11Session&) = delete;

  TX11Backend& Backend() { return backend_; }
  TWindowSystem& Windows() { return windows_; }
  TScreen& ScreenObject() { return screen_; }
  TApplication& ApplicationObject() { return application_; }

 private:
  TX11Backend backend_;
  TWindowSystem windows_;
  TScreen screen_;
  TApplication application_;
};

}  // namespace vcl
