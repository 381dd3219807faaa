// Panoshow under a window manager (openbox on a private X server): the program's own frame
// stays the only frame, its caption drags the window, the manager's Alt+F4 closes it, its
// windows carry what xprop shows a desktop (class, process, machine, type, pings, start-up id)
// and the launcher hears the end of its start-up notification. A dialog of a program on the
// same display belongs to its main window.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "platform/backend/x11/x11_session.h"
#include "platform/os/process.h"
#include "platform/ui/form.h"
#include "shell/tests/xvfb_probe.h"
#include "testing/required_tool.h"
#include "testing/virtual_x_server.h"

namespace panoshow {
namespace {

using namespace std::chrono_literals;
using namespace xprobe;

// Alt+F4 closes the active window; nothing else is bound.
constexpr const char* kOpenboxConfig = R"(<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <keyboard>
    <keybind key="A-F4"><action name="Close"/></keybind>
  </keyboard>
</openbox_config>
)";

class XvfbWindowManager : public ::testing::Test {
 protected:
  void SetUp() override {
    ZKT_REQUIRE_XVFB();
    ZKT_REQUIRE_TOOL(!vcl::FindExecutable("openbox").empty(), "openbox");
    ASSERT_NE(server_.Connection(), nullptr);
    folder_ =
        std::filesystem::temp_directory_path() / ("zkt-window-manager-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_);
    std::ofstream(folder_ / "rc.xml") << kOpenboxConfig;
    manager_ = std::make_unique<vcl::TProcessGuard>(
        std::vector<std::string>{"env", "DISPLAY=" + server_.Name(), "openbox", "--sm-disable",
                                 "--config-file", (folder_ / "rc.xml").string()});
    Display* display = server_.Connection();
    ASSERT_TRUE(vcl::WaitUntil(
        [&] {
          return !CardinalsProperty(display, DefaultRootWindow(display), "_NET_WORKAREA").empty();
        },
        60s))
        << "openbox did not start";
  }
  void TearDown() override {
    manager_.reset();
    std::filesystem::remove_all(folder_);
  }

  // What xprop prints for a window; empty without xprop.
  std::string Xprop(Window window) {
    if (vcl::FindExecutable("xprop").empty()) return {};
    const std::filesystem::path out = folder_ / "xprop.txt";
    vcl::TProcessGuard xprop({"env", "DISPLAY=" + server_.Name(), "sh", "-c",
                              "exec xprop -id \"$0\" >\"$1\"", std::to_string(window),
                              out.string()});
    if (!xprop->WaitFor(30000)) return {};
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  vcl::TVirtualXServer server_;
  std::filesystem::path folder_;
  std::unique_ptr<vcl::TProcessGuard> manager_;
};

TEST_F(XvfbWindowManager, PanoshowKeepsItsOwnFrameMovesByItsCaptionAndClosesByAltF4) {
  Display* display = server_.Connection();
  // The test plays the launcher: it hears start-up messages on the root.
  XSelectInput(display, DefaultRootWindow(display), PropertyChangeMask);
  XSync(display, False);
  vcl::TProcessGuard panoshow(
      server_.Command({"DESKTOP_STARTUP_ID=zkt-launch-7_TIME42", PANOSHOW_PATH}));

  ProgramWindow splash;
  ASSERT_TRUE(vcl::WaitUntil(
      [&] { return (splash = OnlyWindowOfType(display, "_NET_WM_WINDOW_TYPE_SPLASH")).Id != 0; },
      120s))
      << Describe(display);
  EXPECT_TRUE(splash.OverrideRedirect);
  ProgramWindow main;
  ASSERT_TRUE(vcl::WaitUntil(
      [&] {
        main = OnlyWindowOfType(display, "_NET_WM_WINDOW_TYPE_NORMAL");
        return main.Id != 0 && ProgramWindows(display).size() == 1;
      },
      120s))
      << Describe(display);

  // No second frame: the manager adds nothing around ours.
  EXPECT_TRUE(vcl::WaitUntil(
      [&] {
        return CardinalsProperty(display, main.Id, "_NET_FRAME_EXTENTS") ==
               std::vector<long>{0, 0, 0, 0};
      },
      30s));
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  ASSERT_TRUE(XQueryTree(display, main.Id, &root, &parent, &children, &count));
  if (children) XFree(children);
  XWindowAttributes frame{};
  ASSERT_TRUE(XGetWindowAttributes(display, parent, &frame));
  EXPECT_EQ(frame.width, main.Width);
  EXPECT_EQ(frame.height, main.Height);

  // What a desktop reads, as xprop shows it.
  const std::string shown = Xprop(main.Id);
  if (!shown.empty()) {
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    for (const std::string& line :
         {std::string("WM_CLASS(STRING) = \"panoshow\", \"Panoshow\""),
          "_NET_WM_PID(CARDINAL) = " + std::to_string(panoshow->Pid()),
          "WM_CLIENT_MACHINE(STRING) = \"" + std::string(host) + "\"",
          std::string("_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_NORMAL"),
          std::string("WM_PROTOCOLS(ATOM): protocols  WM_DELETE_WINDOW, _NET_WM_PING"),
          std::string("_NET_STARTUP_ID(UTF8_STRING) = \"zkt-launch-7_TIME42\"")})
      EXPECT_NE(shown.find(line), std::string::npos) << line << " not in\n" << shown;
  }
  // The launcher heard that the program showed its first window.
  std::string message;
  XEvent event;
  while (XCheckTypedEvent(display, ClientMessage, &event))
    for (const char c : event.xclient.data.b) {
      if (c == '\0') break;
      message += c;
    }
  EXPECT_EQ(message, "remove: ID=\"zkt-launch-7_TIME42\"");

  // A right press on the caption opens the window menu, a popup menu to the desktop.
  XTestFakeMotionEvent(display, -1, main.X + main.Width / 2, main.Y + 8, CurrentTime);
  XTestFakeButtonEvent(display, 3, True, CurrentTime);
  XTestFakeButtonEvent(display, 3, False, CurrentTime);
  XSync(display, False);
  ProgramWindow menu;
  ASSERT_TRUE(vcl::WaitUntil(
      [&] { return (menu = OnlyWindowOfType(display, "_NET_WM_WINDOW_TYPE_POPUP_MENU")).Id != 0; },
      30s))
      << Describe(display);
  EXPECT_TRUE(menu.OverrideRedirect);
  const KeyCode escape = XKeysymToKeycode(display, XK_Escape);
  XTestFakeKeyEvent(display, escape, True, CurrentTime);
  XTestFakeKeyEvent(display, escape, False, CurrentTime);
  XSync(display, False);
  ASSERT_TRUE(vcl::WaitUntil([&] { return ProgramWindows(display).size() == 1; }, 30s))
      << Describe(display);

  // The caption drags the window, through the manager.
  Drag(display, main.X + 300, main.Y + 8, 60, 40);
  EXPECT_TRUE(vcl::WaitUntil(
      [&] {
        const ProgramWindow now = OnlyWindowOfType(display, "_NET_WM_WINDOW_TYPE_NORMAL");
        return now.X == main.X + 60 && now.Y == main.Y + 40;
      },
      30s))
      << Describe(display);

  // Alt+F4 is the manager's: it asks the window to close, and the program ends.
  const KeyCode alt = XKeysymToKeycode(display, XK_Alt_L);
  const KeyCode f4 = XKeysymToKeycode(display, XK_F4);
  XTestFakeKeyEvent(display, alt, True, CurrentTime);
  XTestFakeKeyEvent(display, f4, True, CurrentTime);
  XTestFakeKeyEvent(display, f4, False, CurrentTime);
  XTestFakeKeyEvent(display, alt, False, CurrentTime);
  XSync(display, False);
  ASSERT_TRUE(panoshow->WaitFor(60000)) << "Alt+F4 did not end panoshow";
  EXPECT_EQ(panoshow->ExitCode(), 0);
}

TEST_F(XvfbWindowManager, ADialogBelongsToTheMainWindow) {
  vcl::TX11Session session(server_.Name().c_str());
  session.Backend().SetWindowClass("panoshow", "Panoshow");
  vcl::TForm* main = nullptr;
  session.ApplicationObject().CreateForm(main);
  main->SetBounds(100, 100, 500, 400);
  main->Show();
  vcl::TForm dialog(&session.ApplicationObject());
  dialog.SetBorderStyle(vcl::bsDialog);
  dialog.SetBounds(200, 200, 240, 120);
  dialog.Show();
  Display* display = server_.Connection();
  // Managed, both: the manager has marked them with their frame extents.
  const auto managed = [&](vcl::HWND handle) {
    const Window surface = session.Backend().SurfaceOf(handle);
    return surface && !CardinalsProperty(display, surface, "_NET_FRAME_EXTENTS").empty();
  };
  ASSERT_TRUE(vcl::WaitUntil(
      [&] {
        session.ApplicationObject().ProcessMessages();
        session.Backend().WaitForEvents(20);
        return managed(main->Handle()) && managed(dialog.Handle());
      },
      30s));
  const Window dialogSurface = session.Backend().SurfaceOf(dialog.Handle());
  Window owner = 0;
  ASSERT_TRUE(XGetTransientForHint(display, dialogSurface, &owner));
  EXPECT_EQ(owner, session.Backend().SurfaceOf(main->Handle()));
  EXPECT_EQ(AtomProperty(display, dialogSurface, "_NET_WM_WINDOW_TYPE"),
            "_NET_WM_WINDOW_TYPE_DIALOG");
  const std::string shown = Xprop(dialogSurface);
  if (!shown.empty()) {
    EXPECT_NE(shown.find("WM_TRANSIENT_FOR(WINDOW): window id # "), std::string::npos) << shown;
  }
}

}  // namespace
}  // namespace panoshow
