#pragma once
// Everything a program or a test needs to run on the headless display: the display, the
// window system, the screen, the application and an input injector. Only one may be open.

#include "platform/backend/headless/headless_backend.h"
#include "platform/backend/headless/headless_input.h"
#include "platform/ui/application.h"
#include "platform/ui/screen.h"
#include "platform/ui/window_system.h"

namespace vcl {

class THeadlessSession {
 public:
  explicit THeadlessSession(TSize screenSize = {1280, 1024});
  ~THeadlessSession();
  THeadlessSession(const THeadlessSession&) = delete;
  THeadlessSession& operator=(const THeadlessSession&) = delete;

  THeadlessBackend& Backend() { return backend_; }
  TWindowSystem& Windows() { return windows_; }
  THeadlessInput& Input() { return input_; }
  TScreen& ScreenObject() { return screen_; }
  TApplication& ApplicationObject() { return application_; }

 private:
  THeadlessBackend backend_;
  TWindowSystem windows_;
  THeadlessInput input_;
  TScreen screen_;
  TApplication application_;
};

}  // namespace vcl
