#pragma once
// A test on a private X server: a session of its own on the server and a form on the session,
// the loop run until a condition holds, and pointer and key events sent as a user's through
// the XTEST extension. Include it after the other headers: it brings in Xlib, whose macros
// (None, Bool, Status …) clash with names in them.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>

#include "platform/backend/x11/x11_backend.h"
#include "platform/backend/x11/x11_session.h"
#include "platform/ui/control.h"
#include "platform/ui/form.h"
#include "testing/required_tool.h"
#include "testing/virtual_x_server.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace vcl {

// Nothing kept beside the session.
struct TNoTestScope {};

// `Scope` (the controls' application scope, say) is made once the session is open, before the
// form, and goes after the form.
template <typename Scope = TNoTestScope>
class TX11FormTest : public ::testing::Test {
 protected:
  // Ends the test where Xvfb is missing (failed under CI, else skipped); otherwise opens the
  // session and makes form_ at (100, 80), 400 x 300, not shown. A fixture's own SetUp calls
  // this first and goes on only when Ready().
  void SetUp() override {
    ZKT_REQUIRE_XVFB();
    ASSERT_NE(server_.Connection(), nullptr) << "Xvfb did not accept connections";
    session_ = std::make_unique<TX11Session>(server_.Name().c_str());
    scope_.emplace();
    form_ = new TForm(&session_->ApplicationObject());
    form_->SetBounds(100, 80, 400, 300);
  }

  void TearDown() override {
    delete form_;
    form_ = nullptr;
    scope_.reset();
    session_.reset();
  }

  static bool Ready() { return !IsSkipped() && !HasFatalFailure(); }

  // Runs the loop until `done`, for at most `seconds`.
  bool Pump(const std::function<bool()>& done, int seconds = 30) {
    return WaitUntil(
        [&] {
          XSync(server_.Connection(), False);
          session_->ApplicationObject().ProcessMessages();
          session_->Backend().WaitForEvents(20);
          return done();
        },
        std::chrono::seconds(seconds));
  }

  // The form's X window; 0 until it has one.
  Window Surface() { return session_->Backend().SurfaceOf(form_->Handle()); }

  bool Viewable(Window window) {
    XWindowAttributes attributes;
    return window && XGetWindowAttributes(server_.Connection(), window, &attributes) &&
           attributes.map_state == IsViewable;
  }
  bool Viewable() { return Viewable(Surface()); }

  void MovePointerTo(TPoint screen) {
    XTestFakeMotionEvent(server_.Connection(), -1, screen.X, screen.Y, CurrentTime);
    XFlush(server_.Connection());
  }

  void ButtonDown(unsigned button = 1) { SendButton(button, true); }
  void ButtonUp(unsigned button = 1) { SendButton(button, false); }

  // A press and release at `p` of `control`'s client area.
  void ClickAt(const TControl* control, TPoint p, unsigned button = 1) {
    const TPoint screen = control->ClientToScreen(p);
    Display* display = server_.Connection();
    XTestFakeMotionEvent(display, -1, screen.X, screen.Y, CurrentTime);
    XTestFakeButtonEvent(display, button, True, CurrentTime);
    XTestFakeButtonEvent(display, button, False, CurrentTime);
    XFlush(display);
  }

  // A key pressed and released with modifiers held around it.
  void Key(KeySym keySym, std::initializer_list<KeySym> held = {}) {
    Display* display = server_.Connection();
    for (KeySym modifier : held)
      XTestFakeKeyEvent(display, XKeysymToKeycode(display, modifier), True, CurrentTime);
    const KeyCode code = XKeysymToKeycode(display, keySym);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    for (KeySym modifier : held)
      XTestFakeKeyEvent(display, XKeysymToKeycode(display, modifier), False, CurrentTime);
    XFlush(display);
  }

  TVirtualXServer server_;
  std::unique_ptr<TX11Session> session_;
  TForm* form_ = nullptr;

 private:
  void SendButton(unsigned button, bool down) {
    XTestFakeButtonEvent(server_.Connection(), button, down ? True : False, CurrentTime);
    XFlush(server_.Connection());
  }

  std::optional<Scope> scope_;
};

}  // namespace vcl
