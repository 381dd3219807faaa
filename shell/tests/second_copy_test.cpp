// A second Panoshow on the same display: it warns that the first runs, asks the first to come
// forward and ends before it makes its main window, while the first runs on. The first answers
// with its main window, restored when minimised, or with the about box while that is up.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "platform/os/tests/temp_dir.h"
#include "shell/tests/xvfb_probe.h"
#include "testing/required_tool.h"
#include "testing/virtual_x_server.h"

namespace panoshow {
namespace {

using namespace std::chrono_literals;
using namespace xprobe;

// The control center's client size; its own frame lies around it.
constexpr int kMainClientWidth = 901;
constexpr int kMainClientHeight = 631;
// The Info button's centre in the client area.
constexpr int kInfoX = 576 + 75 / 2;
constexpr int kInfoY = 5 + 46 / 2;
constexpr int kAboutWidth = 456;
constexpr int kAboutHeight = 246;

long PidOf(Display* display, Window window) {
  const std::vector<long> pid = CardinalsProperty(display, window, "_NET_WM_PID");
  return pid.empty() ? 0 : pid.front();
}

// The viewable window of that process and type, or of that size when a size is given.
std::optional<ProgramWindow> FindWindow(Display* display, long pid, const std::string& type,
                                        int width = 0, int height = 0) {
  for (const ProgramWindow& w : ProgramWindows(display))
    if (PidOf(display, w.Id) == pid && (type.empty() || w.Type == type) &&
        (width == 0 || (w.Width == width && w.Height == height)))
      return w;
  return std::nullopt;
}

bool Viewable(Display* display, Window window) {
  XWindowAttributes a{};
  return XGetWindowAttributes(display, window, &a) && a.map_state == IsViewable;
}

bool Focused(Display* display, Window window) {
  Window focus = 0;
  int revert = 0;
  XGetInputFocus(display, &focus, &revert);
  return focus == window;
}

class SecondCopy : public ::testing::Test {
 protected:
  void SetUp() override {
    ZKT_REQUIRE_XVFB();
    ASSERT_NE(server_.Connection(), nullptr);
  }
  void TearDown() override {
    if (cover_) XDestroyWindow(server_.Connection(), cover_);
  }

  std::vector<std::string> Panoshow() const {
    return {"env",
            "DISPLAY=" + server_.Name(),
            "XDG_RUNTIME_DIR=" + runtime_.Path(),
            "XDG_CONFIG_HOME=" + home_.File("config"),
            "XDG_DATA_HOME=" + home_.File("data"),
            PANOSHOW_PATH};
  }
  // The first copy's main window, once it shows.
  ProgramWindow WaitForMainWindow(long pid) {
    std::optional<ProgramWindow> main;
    EXPECT_TRUE(vcl::WaitUntil(
        [&] {
          return (main = FindWindow(X(), pid, "_NET_WM_WINDOW_TYPE_NORMAL")) &&
                 FindWindow(X(), pid, "_NET_WM_WINDOW_TYPE_SPLASH") == std::nullopt;
        },
        120s))
        << Describe(X());
    return main.value_or(ProgramWindow{});
  }
  // Another program's window over the whole screen, holding the focus.
  void CoverTheScreen() {
    Display* display = X();
    XSetWindowAttributes attributes{};
    attributes.background_pixel = BlackPixel(display, DefaultScreen(display));
    cover_ = XCreateWindow(display, DefaultRootWindow(display), 0, 0, 1280, 1024, 0, CopyFromParent,
                           InputOutput, CopyFromParent, CWBackPixel, &attributes);
    XMapRaised(display, cover_);
    XSync(display, False);
    ASSERT_TRUE(vcl::WaitUntil([&] { return Viewable(display, cover_); }, 30s));
    XSetInputFocus(display, cover_, RevertToParent, CurrentTime);
    XSync(display, False);
  }
  // Starts a second copy and answers its warning with Return; it must end without showing a
  // splash or main window.
  void StartSecondCopyAndAnswerItsWarning() {
    Display* display = X();
    vcl::TProcessGuard second(Panoshow());
    const long pid = second->Pid();
    bool main_window_seen = false;
    std::optional<ProgramWindow> warning;
    ASSERT_TRUE(vcl::WaitUntil(
        [&] {
          main_window_seen |= FindWindow(display, pid, "_NET_WM_WINDOW_TYPE_NORMAL").has_value() ||
                              FindWindow(display, pid, "_NET_WM_WINDOW_TYPE_SPLASH").has_value();
          warning = FindWindow(display, pid, "_NET_WM_WINDOW_TYPE_DIALOG");
          return warning.has_value() && Focused(display, warning->Id);
        },
        120s))
        << "no warning with the focus; " << Describe(display);
    char* title = nullptr;
    ASSERT_TRUE(XFetchName(display, warning->Id, &title));
    EXPECT_STREQ(title, "ZKT-Tools 2020 Panoshow");
    XFree(title);
    const KeyCode enter = XKeysymToKeycode(display, XK_Return);
    XTestFakeKeyEvent(display, enter, True, CurrentTime);
    XTestFakeKeyEvent(display, enter, False, CurrentTime);
    XSync(display, False);
    ASSERT_TRUE(vcl::WaitUntil(
        [&] {
          main_window_seen |= FindWindow(display, pid, "_NET_WM_WINDOW_TYPE_NORMAL").has_value();
          return !second->Running();
        },
        60s))
        << "the second copy did not end";
    EXPECT_EQ(second->ExitCode(), 0);
    EXPECT_FALSE(main_window_seen) << "the second copy showed a splash or main window";
  }
  Display* X() const { return server_.Connection(); }
  // Whether `upper` lies above `lower` among the root's children.
  bool LiesAbove(Window upper, Window lower) const {
    const std::vector<unsigned long> order = server_.StackingOrder();  // bottom first
    const auto up = std::ranges::find(order, upper), low = std::ranges::find(order, lower);
    return up != order.end() && low != order.end() && up > low;
  }

  vcl::TVirtualXServer server_;
  vcl::testing::TempDir runtime_;  // made closed to others, as a runtime folder must be
  vcl::testing::TempDir home_;
  Window cover_ = 0;
};

TEST_F(SecondCopy, WarnsBringsTheMinimisedFirstBackAndEndsBeforeItsMainWindow) {
  vcl::TProcessGuard first(Panoshow());
  const ProgramWindow main = WaitForMainWindow(first->Pid());
  ASSERT_NE(main.Id, 0u);
  // Minimised from outside, as a desktop does; then another program in front.
  XUnmapWindow(X(), main.Id);
  XSync(X(), False);
  CoverTheScreen();

  StartSecondCopyAndAnswerItsWarning();
  EXPECT_TRUE(vcl::WaitUntil(
      [&] { return Viewable(X(), main.Id) && LiesAbove(main.Id, cover_) && Focused(X(), main.Id); },
      30s))
      << "the first copy's main window did not come forward";
  EXPECT_TRUE(first->Running());
}

TEST_F(SecondCopy, BringsTheFirstCopysAboutBoxForward) {
  vcl::TProcessGuard first(Panoshow());
  const ProgramWindow main = WaitForMainWindow(first->Pid());
  ASSERT_NE(main.Id, 0u);
  // The frame's sides and bottom are equal; the caption adds to the top.
  const int side = (main.Width - kMainClientWidth) / 2;
  const int top = main.Height - kMainClientHeight - side;
  XTestFakeMotionEvent(X(), -1, main.X + side + kInfoX, main.Y + top + kInfoY, CurrentTime);
  XTestFakeButtonEvent(X(), 1, True, CurrentTime);
  XTestFakeButtonEvent(X(), 1, False, CurrentTime);
  XSync(X(), False);
  std::optional<ProgramWindow> about;
  ASSERT_TRUE(vcl::WaitUntil(
      [&] {
        about = FindWindow(X(), first->Pid(), "", kAboutWidth, kAboutHeight);
        return about.has_value();
      },
      60s))
      << "no about box; " << Describe(X());
  CoverTheScreen();

  // The about box is a splash window, which takes no keyboard focus: it only has to show.
  StartSecondCopyAndAnswerItsWarning();
  EXPECT_TRUE(vcl::WaitUntil(
      [&] { return LiesAbove(about->Id, cover_) && LiesAbove(about->Id, main.Id); }, 30s))
      << "the about box did not come forward";
  EXPECT_TRUE(first->Running());
}

}  // namespace
}  // namespace panoshow
