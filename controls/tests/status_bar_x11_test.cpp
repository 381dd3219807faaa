// The status bar on a private X server: Caps Lock switched while another program's window has
// the focus shows in the bar, and dragging the grip sizes the form.

#include <gtest/gtest.h>

#include "controls/zkt_status_bar.h"
#include "core/zkt_application.h"

// Brings in Xlib, whose macros (None, Bool, Status …) clash with names in other headers: last.
#include "testing/x11_form_test.h"

#include <X11/keysym.h>

namespace zkt {
namespace {

using vcl::TPoint;

class StatusBarOnX11 : public vcl::TX11FormTest<TZKTApplicationScope> {
 protected:
  void SetUp() override {
    TX11FormTest::SetUp();
    if (!Ready()) return;
    form_->SetBorderStyle(vcl::bsSizeable);
    bar_ = new TZKTStatusBar(form_);
    bar_->SetParent(form_);
    bar_->Panels()->Add()->SetSize(100);
    bar_->Panels()->Add()->SetStyle(spCapsLock);
    form_->Show();
    ASSERT_TRUE(Pump([&] { return Surface() != 0; }));
  }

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
