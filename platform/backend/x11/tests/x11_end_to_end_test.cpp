// Panoshow on a private virtual X server: the splash comes first, then the main window, and
// what the server shows of that window equals the virtual screen's picture of it, before and
// after real pointer input; the window manager's close request ends the program.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/graphics/png_image.h"
#include "testing/required_tool.h"
#include "testing/virtual_x_server.h"

// Xlib defines macros (None, Bool, Status …) that clash with names in other headers: last.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace vcl {
namespace {

using namespace std::chrono_literals;

// The viewable children of the root window: the program's windows.
std::vector<Window> ViewableTopLevels(Display* display) {
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  std::vector<Window> found;
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
    return found;
  for (unsigned i = 0; i < count; ++i) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, children[i], &attributes) &&
        attributes.map_state == IsViewable)
      found.push_back(children[i]);
  }
  if (children) XFree(children);
  return found;
}

// The only viewable window of the program when it has exactly one of that size (0 = any).
Window OnlyWindow(Display* display, int width = 0, int height = 0) {
  const std::vector<Window> windows = ViewableTopLevels(display);
  if (windows.size() != 1) return 0;
  XWindowAttributes a;
  if (!XGetWindowAttributes(display, windows[0], &a)) return 0;
  const bool fits = width == 0 || (a.width == width && a.height == height);
  return fits ? windows[0] : 0;
}

// The viewable windows with their geometry, for failure messages.
std::string DescribeWindows(Display* display) {
  std::string text = "viewable windows:";
  for (const Window window : ViewableTopLevels(display)) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(display, window, &a)) continue;
    text += " " + std::to_string(a.width) + "x" + std::to_string(a.height) + "+" +
            std::to_string(a.x) + "+" + std::to_string(a.y);
  }
  return text;
}

// How many pixels of the window differ from the same place of the reference screen.
int DifferingPixels(Display* display, Window window, const TBitmap& screen, std::string& first) {
  XWindowAttributes a;
  if (!XGetWindowAttributes(display, window, &a)) {
    first = "the window is gone";
    return -1;
  }
  XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(a.width),
                            static_cast<unsigned>(a.height), AllPlanes, ZPixmap);
  if (!image) {
    first = "the window's pixels could not be read; " + DescribeWindows(display);
    return -1;
  }
  int differing = 0;
  for (int y = 0; y < a.height; ++y) {
    const TPixel* expected = screen.ScanLine(a.y + y) + a.x;
    for (int x = 0; x < a.width; ++x) {
      const unsigned long shown = XGetPixel(image, x, y) & 0xFFFFFF;
      if (shown == (expected[x] & 0xFFFFFF)) continue;
      if (differing++ == 0)
        first = "at " + std::to_string(x) + "," + std::to_string(y) + ": shown " +
                std::to_string(shown) + ", expected " + std::to_string(expected[x] & 0xFFFFFF);
    }
  }
  XDestroyImage(image);
  return differing;
}

void SendCloseRequest(Display* display, Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XFlush(display);
}

TEST(X11EndToEnd, PanoshowShowsOnTheXServerWhatTheVirtualScreenShows) {
  TVirtualXServer server;
  ZKT_REQUIRE_XVFB();
  ASSERT_NE(server.Connection(), nullptr) << "Xvfb did not accept connections";
  Display* display = server.Connection();

  const std::filesystem::path picture = std::filesystem::temp_directory_path() /
                                        ("zkt-x11-reference-" + std::to_string(getpid()) + ".png");
  {
    TProcessGuard reference(
        server.Command({PANOSHOW_PATH, "--headless", "--screenshot", picture.string()}));
    ASSERT_TRUE(reference->WaitFor(120000));
    ASSERT_EQ(reference->ExitCode(), 0);
  }
  TPngImage png;
  png.LoadFromFile(Utf8ToString(picture.string()));
  std::filesystem::remove(picture);
  const TBitmap& screen = png.Bitmap();
  ASSERT_EQ(screen.Width(), 1280);
  ASSERT_EQ(screen.Height(), 1024);

  TProcessGuard panoshow(server.Command({PANOSHOW_PATH}));
  // First the splash alone, centred; then the main window alone.
  Window splash = 0;
  ASSERT_TRUE(WaitUntil([&] { return (splash = OnlyWindow(display, 456, 246)) != 0; }, 120s))
      << "no splash alone; " << DescribeWindows(display);
  XWindowAttributes a;
  ASSERT_TRUE(XGetWindowAttributes(display, splash, &a));
  EXPECT_EQ(a.x, (1280 - 456) / 2);
  EXPECT_EQ(a.y, (1024 - 246) / 2);
  Window window = 0;
  ASSERT_TRUE(
      WaitUntil([&] { return (window = OnlyWindow(display)) != 0 && window != splash; }, 120s))
      << "no main window alone; " << DescribeWindows(display);
  ASSERT_TRUE(XGetWindowAttributes(display, window, &a));
  EXPECT_EQ(a.x, (1280 - a.width) / 2);
  EXPECT_EQ(a.y, (1024 - a.height) / 2);
  char* title = nullptr;
  ASSERT_TRUE(XFetchName(display, window, &title));
  EXPECT_STREQ(title, "ZKT-Tools Demo ControlCenter");
  XFree(title);

  std::string first;
  EXPECT_TRUE(WaitUntil([&] { return DifferingPixels(display, window, screen, first) == 0; }, 60s))
      << "first difference " << first;

  // Real pointer input through the server: move across the client area and click in it.
  for (int step = 0; step <= 10; ++step)
    XTestFakeMotionEvent(display, -1, a.x + 40 + step * 60, a.y + 300, CurrentTime);
  XTestFakeButtonEvent(display, 1, True, CurrentTime);
  XTestFakeButtonEvent(display, 1, False, CurrentTime);
  XSync(display, False);
  std::this_thread::sleep_for(500ms);
  EXPECT_TRUE(panoshow->Running());
  EXPECT_TRUE(WaitUntil([&] { return DifferingPixels(display, window, screen, first) == 0; }, 60s))
      << "after input, first difference " << first;

  SendCloseRequest(display, window);
  ASSERT_TRUE(panoshow->WaitFor(60000)) << "the close request did not end panoshow";
  EXPECT_EQ(panoshow->ExitCode(), 0);
}

}  // namespace
}  // namespace vcl
