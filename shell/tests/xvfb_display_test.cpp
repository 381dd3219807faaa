// Panoshow on private X servers whose display goes away or is small. Killed under the program
// at many moments (the splash, idle, a timer-driven demo, an open menu), the display takes the
// program with it within a second: status 1 and one line of ours naming the display on standard
// error, with nothing else there (no sanitizer report, no leak). On an 800 x 600 screen the
// control center's caption is on screen, and dragging it moves the window.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "shell/tests/xvfb_probe.h"
#include "testing/required_tool.h"
#include "testing/virtual_x_server.h"

namespace panoshow {
namespace {

using namespace std::chrono_literals;
using namespace xprobe;

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Panoshow on the server, its standard error going to a file of the test's.
class RunningPanoshow {
 public:
  RunningPanoshow(const vcl::TVirtualXServer& server, const std::vector<std::string>& arguments)
      : errors_(std::filesystem::temp_directory_path() /
                ("zkt-panoshow-errors-" + std::to_string(getpid()) + "-" +
                 std::to_string(++count_) + ".txt")),
        process_(Command(server, arguments, errors_)) {}
  ~RunningPanoshow() { std::filesystem::remove(errors_); }

  vcl::TProcess* operator->() { return process_.operator->(); }
  std::string Errors() const { return ReadFile(errors_); }

 private:
  static std::vector<std::string> Command(const vcl::TVirtualXServer& server,
                                          const std::vector<std::string>& arguments,
                                          const std::filesystem::path& errors) {
    std::vector<std::string> argv =
        server.Command({"ERRORS=" + errors.string(), "sh", "-c", "exec \"$0\" \"$@\" 2>\"$ERRORS\"",
                        PANOSHOW_PATH});
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return argv;
  }

  static inline int count_ = 0;
  std::filesystem::path errors_;
  vcl::TProcessGuard process_;
};

bool MainWindowAlone(Display* display) {
  const std::vector<ProgramWindow> windows = ProgramWindows(display);
  return windows.size() == 1 && windows[0].Type == "_NET_WM_WINDOW_TYPE_NORMAL";
}

struct Moment {
  const char* Name;
  std::vector<std::string> Arguments;
  // Brings the program to the moment; false when it does not get there.
  std::function<bool(Display*)> Reach;
};

TEST(XvfbDisplay, ALostDisplayEndsPanoshowWithinASecondWithOneLine) {
  ZKT_REQUIRE_XVFB();
  const std::vector<Moment> moments = {
      {"during the splash",
       {},
       [](Display* display) {
         return vcl::WaitUntil(
             [&] { return OnlyWindowOfType(display, "_NET_WM_WINDOW_TYPE_SPLASH").Id != 0; }, 120s);
       }},
      {"idle",
       {},
       [](Display* display) {
         const bool shown = vcl::WaitUntil([&] { return MainWindowAlone(display); }, 120s);
         std::this_thread::sleep_for(300ms);
         return shown;
       }},
      {"while a timer-driven demo runs",
       {"--show", "Tabs ZKT Sys & Shell/TZKTTimerPool"},
       [](Display* display) {
         const bool shown = vcl::WaitUntil([&] { return MainWindowAlone(display); }, 120s);
         std::this_thread::sleep_for(500ms);
         return shown;
       }},
      {"while a menu is open",
       {},
       [](Display* display) {
         if (!vcl::WaitUntil([&] { return MainWindowAlone(display); }, 120s)) return false;
         // A right press on the caption opens the window menu.
         const ProgramWindow main = ProgramWindows(display)[0];
         XTestFakeMotionEvent(display, -1, main.X + main.Width / 2, main.Y + 8, CurrentTime);
         XTestFakeButtonEvent(display, 3, True, CurrentTime);
         XTestFakeButtonEvent(display, 3, False, CurrentTime);
         XSync(display, False);
         return vcl::WaitUntil(
             [&] { return OnlyWindowOfType(display, "_NET_WM_WINDOW_TYPE_POPUP_MENU").Id != 0; },
             30s);
       }},
  };
  for (const Moment& moment : moments) {
    SCOPED_TRACE(moment.Name);
    vcl::TVirtualXServer server;
    ASSERT_NE(server.Connection(), nullptr);
    RunningPanoshow panoshow(server, moment.Arguments);
    ASSERT_TRUE(moment.Reach(server.Connection())) << Describe(server.Connection());
    ASSERT_TRUE(server.Kill());
    ASSERT_TRUE(panoshow->WaitFor(1000)) << "still running a second after the display went";
    EXPECT_EQ(panoshow->ExitCode(), 1);
    EXPECT_EQ(panoshow.Errors(),
              "panoshow: The connection to the X display " + server.Name() + " was lost\n");
  }
}

TEST(XvfbDisplay, OnASmallScreenTheCaptionIsOnScreenAndDragsTheWindow) {
  ZKT_REQUIRE_XVFB();
  vcl::TVirtualXServer server(800, 600, 24);
  ASSERT_NE(server.Connection(), nullptr);
  Display* display = server.Connection();
  RunningPanoshow panoshow(server, {});
  ASSERT_TRUE(vcl::WaitUntil([&] { return MainWindowAlone(display); }, 120s)) << Describe(display);
  const ProgramWindow main = ProgramWindows(display)[0];
  // Larger than the screen: its top-left corner at the screen's.
  ASSERT_GT(main.Width, 800);
  EXPECT_EQ(main.X, 0);
  EXPECT_EQ(main.Y, 0);
  Drag(display, main.X + 300, main.Y + 8, 60, 40);
  EXPECT_TRUE(vcl::WaitUntil(
      [&] {
        const std::vector<ProgramWindow> now = ProgramWindows(display);
        return now.size() == 1 && now[0].X == 60 && now[0].Y == 40;
      },
      30s))
      << Describe(display);
  EXPECT_TRUE(panoshow->Running());
}

}  // namespace
}  // namespace panoshow
