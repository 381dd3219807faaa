// The send-keys component's key language as key-event traces on a recording desk, the keys
// it types into the virtual screen, its guard of the chosen window, and starting and ending a
// document's program from a private desktop configuration.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/os/clock.h"
#include "platform/os/tests/temp_dir.h"
#include "platform/ui/form.h"
#include "platform/ui/std_controls/edit.h"
#include "platform/ui/tests/ui_test_support.h"
#include "system/zkt_send_keys.h"
#include "system/zkt_send_keys_headless.h"

namespace zkt {
namespace {

using vcl::String;

// Turns a virtual key code into the name the traces use. A name ending in * marks a key that must
// come with the extended flag. Letters and digits stand for themselves, and 112 to 127 become F1
// to F16, so 123 gives F12. Any other code shows as # and its number.
std::string KeyName(uint16_t key) {
  switch (key) {
    case 0x10:
      return "Shift";
    case 0x11:
      return "Ctrl";
    case 0x12:
      return "Alt";
    case 0x09:
      return "Tab";
    case 0x0D:
      return "Enter";
    case 0x21:
      return "PgUp*";
    case 0x2E:
      return "Del*";
    case 0xDB:
      return "[";
  }
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return std::string(1, char(key));
  if (key >= 112 && key <= 127) return "F" + std::to_string(key - 111);
  return "#" + std::to_string(key);
}

// Writes down every key event ("+Shift" down, "-Shift" up, "*" for the extended flag) and
// keeps a list of windows, one of which holds the focus.
class TRecordingDesk final : public TZKTKeyDesk {
 public:
  int16_t KeyScan(char16_t c) override { return UsKeyScan(c); }
  void KeyEvent(uint16_t key, bool down, bool extended) override {
    std::string name = KeyName(key);
    // A key whose extended flag disagrees with the * in its name gets "(flag?)", so a wrong flag
    // fails the trace comparison; a PgUp sent without the flag reads "+PgUp*(flag?)".
    if (extended != (name.back() == '*')) name += "(flag?)";
    trace += (trace.empty() ? "" : " ") + std::string(down ? "+" : "-") + name;
    // Only presses are counted. When the count reaches focusLostAfter the focus drops to no
    // window, so FocusWithin fails from then on; the default of -1 is never reached.
    if (down && ++downs == focusLostAfter) focus = 0;
  }
  void DispatchPending() override { ++dispatches; }
  // Waiting advances the virtual clock instead of sleeping, so waits cost no real time and a test
  // can read how long the component waited.
  void Idle(int milliseconds) override { clock->Advance(static_cast<uint32_t>(milliseconds)); }
  // A windows function, when set, wins over the fixed list, so a test can make windows appear as
  // the virtual clock moves.
  std::vector<TZKTDeskWindow> TopWindows() override { return windows ? windows() : list; }
  // Activation always succeeds and gives the window the focus, and each call is recorded in order.
  bool Activate(uint64_t window) override {
    focus = window;
    activations.push_back(window);
    return true;
  }
  bool FocusWithin(uint64_t window) override { return focus == window; }

  std::string trace;
  int downs = 0, dispatches = 0, focusLostAfter = -1;
  uint64_t focus = 0;
  std::vector<TZKTDeskWindow> list;
  std::function<std::vector<TZKTDeskWindow>()> windows;
  std::vector<uint64_t> activations;
  vcl::VirtualClock* clock = nullptr;
};

class SendKeysTest : public ::testing::Test {
 protected:
  SendKeysTest() {
    // The component takes ownership of the desk; desk_ is a plain pointer to it that stays valid
    // as long as keys_ lives.
    auto owned = std::make_unique<TRecordingDesk>();
    desk_ = owned.get();
    desk_->clock = &clock_;
    keys_.SetKeyDesk(std::move(owned));
  }
  // The trace of `text`, or "error: message" when sending stopped.
  std::string Send(const char16_t* text) {
    // Only the trace is cleared; downs and dispatches keep counting across calls.
    desk_->trace.clear();
    try {
      keys_.SendKeys(text, false);
    } catch (const EZKTSendKeysError& error) {
      // Events sent before the error stay in the result, which shows which held keys were released
      // on the way out.
      return desk_->trace + (desk_->trace.empty() ? "" : " ") +
             "error: " + vcl::StringToUtf8(error.Message());
    }
    return desk_->trace;
  }

  // clock_ is declared before scoped_clock_ and keys_, so it is built first and outlives both.
  vcl::VirtualClock clock_;
  vcl::ScopedClock scoped_clock_{clock_};
  TZKTSendKeys keys_{nullptr};
  TRecordingDesk* desk_ = nullptr;
};

TEST_F(SendKeysTest, KeyStringsBecomeKeyEvents) {
  const struct {
    const char16_t* keys;
    bool raise;
    const char* trace;
  } cases[] = {
      {u"{TAB 3}", false, "+Tab -Tab +Tab -Tab +Tab -Tab"},
      {u"{tab}", false, "+Tab -Tab"},
      {u"+ab", false, "+Shift +A -A +B -B -Shift"},
      {u"+(ab)c", false, "+Shift +A -A +B -B -Shift +C -C"},
      {u"{a}", false, "+Shift +A -A -Shift"},
      {u"a)", false, "+A -A +Shift +0 -0 -Shift"},
      {u"~", false, "+Enter -Enter"},
      {u"^(a~)b", false, "+Ctrl +A -A +Enter -Enter -Ctrl +B -B"},
      {u"%~x", false, "+Alt -Alt +Enter -Enter +X -X"},
      {u"{F12}", false, "+F12 -F12"},
      {u"{f1}{F16}{F17}", false, "+F1 -F1 +F16 -F16 +Shift +F -F -Shift"},
      {u"{PGUP}{del}", false, "+PgUp* -PgUp* +Del* -Del*"},
      {u"{{}{(}", false, "+Shift +[ -[ -Shift +Shift +9 -9 -Shift"},
      {u"{a x}", false, "+Shift +A -A -Shift"},
      {u"{a x}", true, "error: Invalid Integer identifier!"},
      {u"{TAB 0}x", false, "+X -X"},
      // A character that needs shift while shift is held leaves it held.
      {u"+Ab", false, "+Shift +A -A +B -B -Shift"},
      // An unterminated brace ends at the end of the string.
      {u"{TAB", false, "+Tab -Tab"},
      {u"{TAB 2", false, "+Tab -Tab +Tab -Tab"},
      // A count above 10 000 is a bad count.
      {u"{TAB 10001}", true, "error: Invalid Integer identifier!"},
      {u"{TAB 10001}", false, "+Tab -Tab"},
      {u"\u20ACa", false, "+A -A"},
      {u"\u20ACa", true, "error: Invalid key identifier"},
      {u"{}", true, "error: Invalid key identifier"},
      // Keys held when sending stops are released.
      {u"+a\u20AC", true, "+Shift +A -A -Shift error: Invalid key identifier"},
      {u"^(a{B -1}", true, "+Ctrl +A -A -Ctrl error: Invalid Integer identifier!"},
  };
  // The raise flag is set per case. With it off, a bad part is skipped or cut short instead of
  // stopping the string: "{a x}" types one shifted A, and "{TAB 10001}" one Tab.
  for (const auto& c : cases) {
    keys_.SetRaiseException(c.raise);
    EXPECT_EQ(Send(c.keys), c.trace) << vcl::StringToUtf8(c.keys) << " raise " << c.raise;
  }
}

TEST_F(SendKeysTest, WaitDispatchesAfterEveryKeyEvent) {
  keys_.SendKeys(u"+a", true);
  // "+a" makes four events (Shift down, A down, A up, Shift up), and one dispatch follows each.
  EXPECT_EQ(desk_->dispatches, 4);
}

TEST_F(SendKeysTest, AppActivateTakesTheWindowOfThatExactTitle) {
  // Only the second title equals "Editor" exactly; the first only starts with it, and the third
  // differs in case.
  desk_->list = {{1, "Editor - a", 50}, {2, "Editor", 51}, {3, "editor", 52}};
  EXPECT_TRUE(keys_.AppActivate(u"Editor"));
  // No title equals "Edit", so nothing is activated, yet the title is still kept as the last one.
  EXPECT_FALSE(keys_.AppActivate(u"Edit"));
  EXPECT_EQ(desk_->activations, std::vector<uint64_t>{2});
  EXPECT_EQ(keys_.LastTitle(), u"Edit");
  // AutoActivate tries the last title before the string; ActivateBeforeKey before each key.
  keys_.SetAutoActivate(true);
  keys_.SetActivateBeforeKey(true);
  keys_.AppActivate(u"editor");
  Send(u"ab");
  // Activating "editor" chooses window 3. Sending "ab" then activates it once before the string
  // and once before each of the two keys, adding three more entries.
  EXPECT_EQ(desk_->activations, (std::vector<uint64_t>{2, 3, 3, 3, 3}));
}

TEST_F(SendKeysTest, KeysStopWhenTheFocusLeavesTheChosenWindow) {
  desk_->list = {{7, "Target", 70}};
  ASSERT_TRUE(keys_.AppActivate(u"Target"));
  // After Shift and A are pressed the focus leaves window 7, so the check before B stops the
  // sending, and Shift is released before the error.
  desk_->focusLostAfter = 2;
  EXPECT_EQ(Send(u"+abc"),
            "+Shift +A -A -Shift error: Keys were not sent: the keyboard focus left the chosen "
            "window");
  // Without a chosen window keys go wherever the focus is.
  TZKTSendKeys plain(nullptr);
  // This desk starts with the focus on no window, and no window was chosen, so nothing checks the
  // focus.
  auto desk = std::make_unique<TRecordingDesk>();
  TRecordingDesk& recording = *desk;
  plain.SetKeyDesk(std::move(desk));
  plain.SendKeys(u"ab", false);
  EXPECT_EQ(recording.trace, "+A -A +B -B");
}

TEST_F(SendKeysTest, SendFileTypesTheFileAsUtf8) {
  vcl::testing::TempDir dir;
  // The file holds h, an é encoded in UTF-8, and {TAB}. With raising off, the é has no key and is
  // skipped, so only H and Tab arrive.
  std::ofstream(dir.File("keys.txt")) << "h\xC3\xA9{TAB}";
  keys_.SetRaiseException(false);
  keys_.SendFile(vcl::Utf8ToString(dir.File("keys.txt")), false);
  EXPECT_EQ(desk_->trace, "+H -H +Tab -Tab");
  // A file that cannot be read raises even though raising is off for bad keys.
  EXPECT_THROW(keys_.SendFile(vcl::Utf8ToString(dir.File("none.txt")), false), EZKTSendKeysError);
}

TEST(SendKeysWithoutDeskTest, RaisesInsteadOfSendingNowhere) {
  // With no desk the keys have nowhere to go, so sending raises; with no program started,
  // ShellTerminate reports false.
  TZKTSendKeys keys(nullptr);
  EXPECT_THROW(keys.SendKeys(u"a", false), EZKTSendKeysError);
  EXPECT_FALSE(keys.ShellTerminate());
}

// A private desktop configuration: *.zkt documents open with a program of the test's own.
class SendKeysShellTest : public SendKeysTest {
 protected:
  SendKeysShellTest() {
    for (const char* name :
         {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_DIRS"})
      if (const char* value = std::getenv(name)) saved_.emplace_back(name, value);
    setenv("XDG_CONFIG_HOME", dir_.File("config").c_str(), 1);
    setenv("XDG_DATA_HOME", dir_.File("data").c_str(), 1);
    setenv("XDG_DATA_DIRS", dir_.File("share").c_str(), 1);
    setenv("XDG_CONFIG_DIRS", dir_.File("etc").c_str(), 1);
    // The glob file maps *.zkt to a test type, and mimeapps.list makes waiter.desktop its default.
    // That entry runs sleep on the document, a process that lives long enough to be found and
    // ended.
    Write("data/mime/globs2", "50:application/x-zkt-test:*.zkt\n");
    Write("config/mimeapps.list",
          "[Default Applications]\napplication/x-zkt-test=waiter.desktop\n");
    Write("data/applications/waiter.desktop",
          "[Desktop Entry]\nType=Application\nName=Waiter\nExec=sleep 30 %f\n");
  }
  ~SendKeysShellTest() override {
    for (const char* name :
         {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_DIRS"})
      unsetenv(name);
    for (const auto& [name, value] : saved_) setenv(name.c_str(), value.c_str(), 1);
  }
  void Write(const std::string& relative, const std::string& text) {
    const std::filesystem::path path = dir_.File(relative);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }

  vcl::testing::TempDir dir_;
  std::vector<std::pair<std::string, std::string>> saved_;
};

TEST_F(SendKeysShellTest, ShellTakesTheStartedProgramsOwnWindow) {
  // Another program's window is in front; the started one's shows after a while.
  desk_->focus = 5;
  desk_->windows = [&] {
    std::vector<TZKTDeskWindow> list = {{5, "In front", 1}};
    // The second window appears only once the virtual clock reaches 300 ms, which Shell's waiting
    // reaches through Idle. It carries the started program's ShellPid, unlike the window in front.
    if (clock_.TickCount() >= 300) list.push_back({9, "Waiter window", *keys_.ShellPid()});
    return list;
  };
  ASSERT_TRUE(keys_.Shell(vcl::Utf8ToString(dir_.File("letter.zkt"))));
  EXPECT_EQ(keys_.ShellWindow(), 9u);
  EXPECT_EQ(keys_.ShellCaption(), u"Waiter window");
  // The file name is the program the desktop entry ran, not the document.
  EXPECT_TRUE(keys_.ShellFileName().ends_with(u"/sleep"));
  EXPECT_EQ(desk_->activations, std::vector<uint64_t>{9});
  // AppActivate now means the started program's window, whatever the title.
  EXPECT_TRUE(keys_.AppActivate(u"In front"));
  EXPECT_EQ(desk_->activations, (std::vector<uint64_t>{9, 9}));
  EXPECT_TRUE(keys_.ShellTerminate());
  // Ending the program forgets it, so a second ShellTerminate has nothing to end.
  EXPECT_FALSE(keys_.ShellPid());
  EXPECT_FALSE(keys_.ShellTerminate());
}

TEST_F(SendKeysShellTest, ShellWaitsABoundedTimeForAWindow) {
  desk_->list = {{5, "In front", 1}};
  ASSERT_TRUE(keys_.Shell(vcl::Utf8ToString(dir_.File("letter.zkt"))));
  // No window ever carries the started program's id. Shell still succeeds after waiting at least
  // kShellWindowWaitMs of virtual time, and it activates nothing.
  EXPECT_EQ(keys_.ShellWindow(), 0u);
  EXPECT_GE(clock_.TickCount(), kShellWindowWaitMs);
  EXPECT_TRUE(desk_->activations.empty());
  EXPECT_TRUE(keys_.ShellTerminate());
}

TEST_F(SendKeysShellTest, ShellFailsWithoutAProgramForTheType) {
  // An unknown extension has no type and so no program. After it, an Exec line with an
  // unterminated quote fails, and so does one naming a program that does not exist.
  EXPECT_FALSE(keys_.Shell(u"/tmp/letter.unknown-type"));
  Write("data/applications/waiter.desktop", "[Desktop Entry]\nExec=\"unterminated\n");
  EXPECT_FALSE(keys_.Shell(vcl::Utf8ToString(dir_.File("letter.zkt"))));
  Write("data/applications/waiter.desktop", "[Desktop Entry]\nExec=/no/such/program\n");
  EXPECT_FALSE(keys_.Shell(vcl::Utf8ToString(dir_.File("letter.zkt"))));
  // None of the attempts left a process to end.
  EXPECT_FALSE(keys_.ShellTerminate());
}

// The headless desk types into the focused edit of the virtual screen.
class SendKeysHeadlessTest : public vcl::testing::UiTest {};

TEST_F(SendKeysHeadlessTest, TypesIntoTheFocusedEdit) {
  vcl::TForm* form = ShowForm(vcl::Rect(0, 0, 300, 200));
  auto* edit = new vcl::TEdit(form);
  edit->SetParent(form);
  edit->SetBoundsRect(vcl::Rect(10, 10, 200, 30));
  Pump();
  // Clicking into the edit gives it the focus that the headless desk types into.
  Input().Click(15, 20);
  Pump();
  ASSERT_TRUE(edit->Focused());
  TZKTSendKeys keys(nullptr);
  keys.SetKeyDesk(std::make_unique<TZKTHeadlessKeyDesk>(Input()));
  keys.SendKeys(u"+hello, World{!}{BS 2}", true);
  // The expected text shows shift still held through the comma, which comes out as <. {BS 2} then
  // erases the ! and the D.
  EXPECT_EQ(edit->Text(), u"HELLO< WORL");
}

}  // namespace
}  // namespace zkt
