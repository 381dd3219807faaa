// The send-keys component on a private Xvfb: keys typed through XTest into another program's
// text field, found by its title or started as a document's default application, and keys
// stopping when the focus is taken elsewhere in the middle of a string.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "platform/os/tests/temp_dir.h"
#include "system/zkt_send_keys.h"
#include "system/zkt_send_keys_x11.h"
#include "testing/required_tool.h"
#include "testing/virtual_x_server.h"

#include <X11/Xlib.h>

namespace zkt {
namespace {

using vcl::String;

// A file that does not exist yet reads as an empty string, so polling can start before the target
// has written anything.
std::string ReadAll(const std::string& path) {
  std::ifstream file(path);
  return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// Forwards to the X11 desk and, after `stealAfter` key presses, gives the focus to another
// window, as a user clicking elsewhere would.
class TStealingDesk final : public TZKTKeyDesk {
 public:
  TStealingDesk(std::unique_ptr<TZKTKeyDesk> inner, Display* display, Window thief)
      : inner_(std::move(inner)), display_(display), thief_(thief) {}
  int16_t KeyScan(char16_t c) override { return inner_->KeyScan(c); }
  void KeyEvent(uint16_t key, bool down, bool extended) override {
    inner_->KeyEvent(key, down, extended);
    // The key goes out first. Once the count of presses reaches stealAfter, the focus moves to the
    // thief, and the sync makes the server apply that change before the component's next focus
    // check. The default of -1 is never reached.
    if (down && ++downs_ == stealAfter) {
      XSetInputFocus(display_, thief_, RevertToParent, CurrentTime);
      XSync(display_, False);
    }
  }
  void DispatchPending() override { inner_->DispatchPending(); }
  void Idle(int ms) override { inner_->Idle(ms); }
  std::vector<TZKTDeskWindow> TopWindows() override { return inner_->TopWindows(); }
  bool Activate(uint64_t window) override { return inner_->Activate(window); }
  bool FocusWithin(uint64_t window) override { return inner_->FocusWithin(window); }

  int stealAfter = -1;

 private:
  std::unique_ptr<TZKTKeyDesk> inner_;
  Display* display_;
  Window thief_;
  int downs_ = 0;
};

class SendKeysX11Test : public ::testing::Test {
 protected:
  void SetUp() override {
    ZKT_REQUIRE_XVFB();
    ASSERT_NE(server_.Connection(), nullptr);
  }
  std::unique_ptr<TZKTKeyDesk> Desk() {
    // Each desk opens its own connection to the virtual server by its display name.
    return std::make_unique<TZKTX11KeyDesk>(server_.Name().c_str(), nullptr);
  }
  // Waits until the file holds `text`.
  bool Shows(const std::string& file, const std::string& text) {
    // The target writes its file on each change, some time after the keys arrive, so the text is
    // polled for up to ten seconds.
    return vcl::WaitUntil([&] { return ReadAll(file) == text; }, std::chrono::seconds(10));
  }
  bool AnyKeyDown() {
    char keys[32];
    // The keymap is 32 bytes with one bit per key code, so any nonzero byte means some key is
    // still down, such as a Shift left held.
    XQueryKeymap(server_.Connection(), keys);
    for (const char byte : keys)
      if (byte != 0) return true;
    return false;
  }

  vcl::TVirtualXServer server_;
  vcl::testing::TempDir dir_;
};

TEST_F(SendKeysX11Test, TypesIntoAnotherProgramsFieldFoundByItsTitle) {
  const std::string typed = dir_.File("typed");
  // The target shows a form titled "Key target" whose focused edit writes its text to typed.
  vcl::TProcessGuard target(server_.Command({SEND_KEYS_TARGET, "Key target", typed}));
  TZKTSendKeys keys(nullptr);
  keys.SetKeyDesk(Desk());
  ASSERT_TRUE(
      vcl::WaitUntil([&] { return keys.AppActivate(u"Key target"); }, std::chrono::seconds(20)));
  keys.SendKeys(u"+hi (x){a}{BS}a)~", false);
  // The target truncates and rewrites the file on each change, so the file ends as the field's
  // final text.
  EXPECT_TRUE(Shows(typed, "HI Xa)")) << ReadAll(typed);
  EXPECT_FALSE(AnyKeyDown());
}

TEST_F(SendKeysX11Test, FocusTakenMidStringStopsTheKeysWithNoneHeld) {
  const std::string typed = dir_.File("typed");
  vcl::TProcessGuard target(server_.Command({SEND_KEYS_TARGET, "Key target", typed}));
  Display* display = server_.Connection();
  const Window thief =
      XCreateSimpleWindow(display, DefaultRootWindow(display), 500, 500, 50, 50, 0, 0, 0);
  XMapWindow(display, thief);
  XSync(display, False);
  TZKTSendKeys keys(nullptr);
  auto desk = std::make_unique<TStealingDesk>(Desk(), display, thief);
  TStealingDesk& stealing = *desk;
  keys.SetKeyDesk(std::move(desk));
  ASSERT_TRUE(
      vcl::WaitUntil([&] { return keys.AppActivate(u"Key target"); }, std::chrono::seconds(20)));
  stealing.stealAfter = 3;  // shift, a, b
  // The component finds the focus gone before c and raises; AnyKeyDown below checks that Shift was
  // released too.
  EXPECT_THROW(keys.SendKeys(u"+abcdef", false), EZKTSendKeysError);
  EXPECT_TRUE(Shows(typed, "AB")) << ReadAll(typed);
  EXPECT_FALSE(AnyKeyDown());
}

TEST_F(SendKeysX11Test, ShellStartsTheDocumentsProgramAndTypesIntoItsWindow) {
  const std::string typed = dir_.File("typed");
  const auto write = [&](const std::string& relative, const std::string& text) {
    const std::filesystem::path path = dir_.File(relative);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
  };
  // *.zkk maps to a test type whose default entry runs the target titled "Shell target", writing
  // to typed, with the document as a further argument.
  write("data/mime/globs2", "50:application/x-zkt-keys:*.zkk\n");
  write("config/mimeapps.list", "[Default Applications]\napplication/x-zkt-keys=target.desktop\n");
  write("data/applications/target.desktop",
        std::string("[Desktop Entry]\nType=Application\nName=Target\nExec=\"") + SEND_KEYS_TARGET +
            "\" \"Shell target\" " + typed + " %f\n");
  // The started program inherits the display and the private desktop configuration.
  const std::string runtime = dir_.File("runtime");
  std::filesystem::create_directories(runtime);
  // The started program inherits this process's environment: DISPLAY points it at the virtual
  // server and the XDG variables at the private configuration.
  setenv("DISPLAY", server_.Name().c_str(), 1);
  setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  setenv("XDG_CONFIG_HOME", dir_.File("config").c_str(), 1);
  setenv("XDG_DATA_HOME", dir_.File("data").c_str(), 1);
  setenv("XDG_DATA_DIRS", dir_.File("share").c_str(), 1);
  setenv("XDG_CONFIG_DIRS", dir_.File("etc").c_str(), 1);

  // Another program's window is in front while the started one comes up.
  const std::string other = dir_.File("other");
  // A second copy holds the focus before Shell runs, so the test shows the keys going to the
  // started window instead.
  vcl::TProcessGuard front(server_.Command({SEND_KEYS_TARGET, "In front", other}));
  TZKTSendKeys keys(nullptr);
  keys.SetKeyDesk(Desk());
  ASSERT_TRUE(
      vcl::WaitUntil([&] { return keys.AppActivate(u"In front"); }, std::chrono::seconds(20)));
  // Shell waits for the started program's window and activates it; the caption comes from that
  // window and the file name from the entry's Exec line.
  ASSERT_TRUE(keys.Shell(vcl::Utf8ToString(dir_.File("letter.zkk"))));
  EXPECT_EQ(keys.ShellCaption(), u"Shell target");
  EXPECT_EQ(keys.ShellFileName(), vcl::Utf8ToString(SEND_KEYS_TARGET));
  keys.SendKeys(u"ok", false);
  EXPECT_TRUE(Shows(typed, "ok")) << ReadAll(typed);
  // The front program's edit never changed, so its file was never written and reads empty.
  EXPECT_EQ(ReadAll(other), "");
  EXPECT_TRUE(keys.ShellTerminate());
  // The first call ended the program, so the second finds nothing left to end.
  EXPECT_FALSE(keys.ShellTerminate());
}

}  // namespace
}  // namespace zkt
