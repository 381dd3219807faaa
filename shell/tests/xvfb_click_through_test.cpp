// Panoshow on a private X server, driven by real pointer input through the server: the Demos
// button, then each section's button and its first item. After each item what the server shows
// of the bar and the page equals what the same clicks draw on the virtual screen in this process,
// on 24-bit, 16-bit and 30-bit screens alike (each channel as far as its bits go).

#include <gtest/gtest.h>
#include <unistd.h>

#include <bit>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "catalog/demo_table.h"
#include "controls/zkt_button_bar.h"
#include "controls/zkt_button_bar_sections.h"
#include "controls/zkt_header.h"
#include "controls/zkt_simple_label.h"
#include "controls/zkt_speed_button.h"
#include "forms/zkt_form_display.h"
#include "platform/graphics/bitmap.h"
#include "platform/os/clock.h"
#include "shell/control_center.h"
#include "shell/platform_session.h"
#include "shell/start_sequence.h"
#include "testing/virtual_x_server.h"

// Xlib defines macros (None, Bool, Status …) that clash with names in other headers: last.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace panoshow {
namespace {

using namespace std::chrono_literals;
using vcl::TPoint;

// The program's one viewable top-level window of the control center's size, or 0.
Window MainWindow(Display* display, int width, int height) {
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  Window found = 0;
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return 0;
  for (unsigned i = 0; i < count; ++i) {
    XWindowAttributes a;
    if (XGetWindowAttributes(display, children[i], &a) && a.map_state == IsViewable &&
        a.width == width && a.height == height)
      found = children[i];
  }
  if (children) XFree(children);
  return found;
}

// Whether a pixel of the visual shows ours in every channel, as far as the channel's bits go.
bool Shows(const Visual& visual, unsigned long shown, vcl::TPixel expected) {
  const unsigned long masks[3] = {visual.red_mask, visual.green_mask, visual.blue_mask};
  for (int c = 0; c < 3; ++c) {
    const int bits = std::popcount(masks[c]);
    const int kept = std::min(bits, 8);
    const unsigned long value = (shown & masks[c]) >> std::countr_zero(masks[c]);
    if ((value >> (bits - kept)) != (((expected >> (16 - 8 * c)) & 0xFF) >> (8 - kept)))
      return false;
  }
  return true;
}

// Pixels of the screen rectangle area that differ between the window on the X server and the
// picture, -1 when unreadable.
int DifferingPixels(Display* display, Window window, const vcl::TBitmap& screen,
                    const vcl::TRect& area, std::string& first) {
  XWindowAttributes a;
  if (!XGetWindowAttributes(display, window, &a)) return -1;
  XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(a.width),
                            static_cast<unsigned>(a.height), AllPlanes, ZPixmap);
  if (!image) return -1;
  int differing = 0;
  for (int y = area.Top - a.y; y < area.Bottom - a.y; ++y) {
    const vcl::TPixel* expected = screen.ScanLine(a.y + y) + a.x;
    for (int x = area.Left - a.x; x < area.Right - a.x; ++x) {
      const unsigned long shown = XGetPixel(image, x, y);
      if (Shows(*a.visual, shown, expected[x])) continue;
      if (differing++ == 0)
        first = "at " + std::to_string(x) + "," + std::to_string(y) + ": shown " +
                std::to_string(shown) + ", expected " + std::to_string(expected[x] & 0xFFFFFF);
    }
  }
  XDestroyImage(image);
  return differing;
}

// The screen's depth.
class XvfbClickThroughTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    session_.Headless()->Backend().OnWait = [this](int timeoutMs) {
      if (timeoutMs > 0) clock_.Advance(static_cast<uint32_t>(timeoutMs));
    };
    center_ = dynamic_cast<TfrmControlCenter*>(&StartPanoshow(session_.Application()));
    ASSERT_NE(center_, nullptr);
    Settle();
  }
  void TearDown() override { session_.Headless()->Backend().OnWait = nullptr; }

  // Runs the loop, letting timers fire, until nothing more is drawn.
  void Settle() {
    for (int i = 0; i < 50; ++i) {
      clock_.Advance(60);
      session_.Application().ProcessMessages();
    }
  }
  // The same click here and on the X server.
  void ClickBoth(Display* display, TPoint screen) {
    session_.Headless()->Input().Click(screen.X, screen.Y);
    Settle();
    XTestFakeMotionEvent(display, -1, screen.X, screen.Y, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XSync(display, False);
    std::this_thread::sleep_for(200ms);
  }
  // Rests the pointer on the header, where nothing reacts to it.
  void RestPointer(Display* display) {
    const TPoint rest = center_->ZKTHeader->ClientToScreen({center_->ZKTHeader->Width() / 2, 20});
    session_.Headless()->Input().MouseMove(rest.X, rest.Y);
    Settle();
    XTestFakeMotionEvent(display, -1, rest.X, rest.Y, CurrentTime);
    XSync(display, False);
  }
  template <typename Test>
  TPoint FindScreenPoint(vcl::TControl& control, Test test) {
    for (int y = 1; y < control.Height() - 1; ++y)
      if (test(TPoint{control.Width() / 2, y}))
        return control.ClientToScreen({control.Width() / 2, y});
    return {-1, -1};
  }

  vcl::VirtualClock clock_{1000};
  vcl::ScopedClock scoped_clock_{clock_};
  PlatformSession session_{DisplayKind::Headless};
  TfrmControlCenter* center_ = nullptr;
};

TEST_P(XvfbClickThroughTest, EachSectionsFirstItemLooksTheSameOnTheXServer) {
  if (!vcl::TVirtualXServer::Installed()) GTEST_SKIP() << "Xvfb is not installed";
  vcl::TVirtualXServer server(1280, 1024, GetParam());
  ASSERT_NE(server.Connection(), nullptr);
  Display* display = server.Connection();
  vcl::TProcessGuard panoshow(server.Command({PANOSHOW_PATH}));
  Window window = 0;
  ASSERT_TRUE(vcl::WaitUntil(
      [&] { return (window = MainWindow(display, center_->Width(), center_->Height())) != 0; },
      120s));

  zkt::TZKTSpeedButton& demos = *center_->btnView;
  ClickBoth(display, demos.ClientToScreen({demos.Width() / 2, demos.Height() / 2}));
  zkt::TZKTButtonBar& bar = *center_->buttonbar;
  const auto sections = BarSections();
  for (int s = 0; s < static_cast<int>(sections.size()); ++s) {
    SCOPED_TRACE(ItemPath(s, 0));
    if (bar.Open() != s) {
      const TPoint button =
          FindScreenPoint(bar, [&](TPoint p) { return bar.SectionButtonAt(p) == s; });
      ASSERT_GE(button.X, 0);
      ClickBoth(display, button);
      ASSERT_EQ(bar.Open(), s);
    }
    const TPoint item = FindScreenPoint(bar, [&](TPoint p) {
      const vcl::TRect area = bar.OpenSection()->ClientRect();
      return bar.ItemAt(p) == 0 && p.Y >= area.Top + 6 && p.Y < area.Bottom - 6;
    });
    ASSERT_GE(item.X, 0);
    ClickBoth(display, item);
    RestPointer(display);
    if (LookUpTarget(s, sections[s].Items[0]).What == TDemoTarget::Kind::Form) {
      ASSERT_EQ(center_->info->Caption(), sections[s].Items[0].Caption);
    }
    const std::unique_ptr<vcl::TBitmap> expected = session_.Headless()->Backend().CaptureScreen();
    // The bar, the header and the hosted page.
    zkt::TZKTFormDisplay& display_area = *center_->FormDisplay;
    const TPoint top_left = center_->ZKTHeader->ClientToScreen({0, 0});
    const TPoint bottom_right =
        display_area.ClientToScreen({display_area.Width(), display_area.Height()});
    const vcl::TRect area =
        vcl::Rect(bar.ClientToScreen({0, 0}).X, top_left.Y, bottom_right.X, bottom_right.Y);
    std::string first;
    EXPECT_TRUE(vcl::WaitUntil(
        [&] { return DifferingPixels(display, window, *expected, area, first) == 0; }, 15s))
        << "first difference " << first;
  }
  // Ends cleanly: the Exit button closes the program.
  zkt::TZKTSpeedButton& exit = *center_->TopButton(999);
  const TPoint at = exit.ClientToScreen({exit.Width() / 2, exit.Height() / 2});
  XTestFakeMotionEvent(display, -1, at.X, at.Y, CurrentTime);
  XTestFakeButtonEvent(display, 1, True, CurrentTime);
  XTestFakeButtonEvent(display, 1, False, CurrentTime);
  XSync(display, False);
  ASSERT_TRUE(panoshow->WaitFor(60000)) << "Exit did not end panoshow";
  EXPECT_EQ(panoshow->ExitCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(Depths, XvfbClickThroughTest, ::testing::Values(24, 16, 30));

}  // namespace
}  // namespace panoshow
