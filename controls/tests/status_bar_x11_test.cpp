// The status bar on a private X server: Caps Lock switched while another program's window has
// the focus shows in the bar, and dragging the grip sizes the form.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

#include "controls/zkt_status_bar.h"
#include "core/zkt_application.h"
#include "platform/backend/x11/x11_backend.h"
#include "platform/backend/x11/x11_session.h"
#include "platform/ui/form.h"
#include "testing/virtual_x_server.h"

// Xlib defines macros (None, Bool, Status …) that clash with names in other headers: last.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace zkt {
namespace {

using vcl::TPoint;

class StatusBarOnX11 : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!vcl::TVirtualXServer::Installed()) GTEST_SKIP() << "Xvfb is not installed";
    ASSERT_NE(server_.Connection(), nullptr) << "Xvfb did not accept connections";
    session_ = std::make_unique<vcl::TX11Session>(server_.Name().c_str());
    application_ = std::make_unique<TZKTApplicationScope>();
    form_ = new vcl::TForm(&session_->ApplicationObject());
    form_->SetBorderStyle(vcl::bsSizeable);
    form_->SetBounds(100, 80, 400, 300);
    bar_ = new TZKTStatusBar(form_);
    bar_->SetParent(form_);
    bar_->Panels()->Add()->SetSize(100);
    bar_->Panels()->Add()->SetStyle(spCapsLock);
    form_->Show();
    ASSERT_TRUE(Pump([&] { return session_->Backend().SurfaceOf(form_->Handle()) != 0; }));
  }

  void TearDown() override {
    delete form_;
    application_.reset();
    session_.reset();
  }

  bool Pump(const std::function<bool()>& done, int seconds = 30) {
    return vcl::WaitUntil(
        [&] {
          XSync(server_.Connection(), False);
          session_->ApplicationObject().ProcessMessages();
          session_->Backend().WaitForEvents(20);
          return done();
        },
        std::chrono::seconds(seconds));
  }

  vcl::TVirtualXServer server_;
  std::unique_ptr<vcl::TX11Session> session_;
  std::unique_ptr<TZKTApplicationScope> application_;
  vcl::TForm* form_ = nullptr;
  TZKTStatusBar* bar_ = nullptr;
};

TEST_F(StatusBarOnX11, CapsLockSwitchedInAnotherProgramShowsInTheBar) {
  Display* other = server_.Connection();
  const Window window =
      XCreateSimpleWindow(other, DefaultRootWindow(other), 600, 500, 100, 100, 0, 0, 0);
  XMapWindow(other, window);
  XSync(other, False);
  XSetInputFocus(other, window, RevertToParent, CurrentTime);
  XSync(other, False);
  auto* caps = static_cast<TZKTOnOff*>(bar_->Panels()->Items(1)->StyleProps());
  ASSERT_FALSE(caps->Value());

  const KeyCode key = XKeysymToKeycode(other, XK_Caps_Lock);
  XTestFakeKeyEvent(other, key, True, CurrentTime);
  XTestFakeKeyEvent(other, key, False, CurrentTime);
  XSync(other, False);
  EXPECT_TRUE(Pump([&] { return caps->Text() == u"CAPS"; }, 5));

  XTestFakeKeyEvent(other, key, True, CurrentTime);
  XTestFakeKeyEvent(other, key, False, CurrentTime);
  XSync(other, False);
  EXPECT_TRUE(Pump([&] { return caps->Text().empty(); }, 5));
  XDestroyWindow(other, window);
}

TEST_F(StatusBarOnX11, DraggingTheGripSizesTheForm) {
  const int width = form_->Width();
  const int height = form_->Height();
  Display* x = server_.Connection();
  const TPoint grip =
      bar_->ClientToScreen(vcl::Point(bar_->ClientWidth() - 4, bar_->ClientHeight() - 4));
  XTestFakeMotionEvent(x, -1, grip.X, grip.Y, CurrentTime);
  XSync(x, False);
  Pump([] { return false; }, 1);
  // The sizing loop holds the thread until the release, so the whole drag is queued first.
  XTestFakeButtonEvent(x, 1, True, CurrentTime);
  for (int step = 1; step <= 4; ++step)
    XTestFakeMotionEvent(x, -1, grip.X + 10 * step, grip.Y + 8 * step, CurrentTime);
  XTestFakeButtonEvent(x, 1, False, CurrentTime);
  XSync(x, False);
  EXPECT_TRUE(
      Pump([&] { return form_->Width() == width + 40 && form_->Height() == height + 32; }, 5))
      << form_->Width() << " x " << form_->Height();
}

}  // namespace
}  // namespace zkt
