// The hot key and the file drop on the virtual screen: key presses of the combination taken
// before any window sees them, and files dropped through the drop's whole course.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/os/tests/temp_dir.h"
#include "platform/ui/menus/shortcut.h"
#include "platform/ui/tests/ui_test_support.h"
#include "system/zkt_fm_drop.h"
#include "system/zkt_global_hot_key.h"

namespace zkt {
namespace {

using vcl::String;
using vcl::TPoint;

// DesktopServicesTest adds nothing to UiTest; each test below takes its form from ShowForm and
// drives keys through Input(), with Pump() letting the queued input reach the controls before the
// counts are checked.
class DesktopServicesTest : public vcl::testing::UiTest {};

TEST_F(DesktopServicesTest, HotKeyTakesItsCombinationBeforeTheFocusedControl) {
  // The form sits at screen (100,100), which the file drop tests below also rely on when they pick
  // a point inside or outside it.
  vcl::TForm* form = ShowForm({100, 100, 400, 300});
  auto* button = new vcl::testing::TTestButton(form, form, {10, 10, 90, 40});
  button->SetFocus();
  int keysAtButton = 0;
  // The button counts every key down it sees, so the test can tell which presses the hot key took
  // away from the focused control.
  button->OnKeyDown = [&](vcl::TObject*, uint16_t&, vcl::TShiftState) { ++keysAtButton; };
  TZKTGlobalHotKey hotKey(form);
  int presses = 0;
  hotKey.OnHotKey = [&](vcl::TObject*) { ++presses; };
  hotKey.SetHotKey(vcl::ShortCut('K', {vcl::ssCtrl, vcl::ssAlt}));
  hotKey.SetActive(true);
  ASSERT_TRUE(hotKey.Active());

  // Ctrl, Alt and K go down in that order, K arrives twice while held, and only K and Alt are
  // released, so Ctrl stays down for the next part.
  Input().KeyDown(vcl::VK_CONTROL);
  Input().KeyDown(vcl::VK_MENU);
  Input().KeyDown('K');
  Input().KeyDown('K');  // held: a repeat
  Input().KeyUp('K');
  Input().KeyUp(vcl::VK_MENU);
  Pump();
  // Two K downs arrived while the combination was held, yet OnHotKey fired once, so a held key's
  // repeat does not count as another press.
  EXPECT_EQ(presses, 1);
  // Whether the button saw the Ctrl and Alt downs is not fixed here; the count is kept as a
  // baseline so the check below counts only the K that follows.
  const int modifierKeys = keysAtButton;

  // Ctrl+K alone is no hot key: the button gets it.
  Input().KeyDown('K');
  // Ctrl is still down from the first press, so the K just pressed is Ctrl+K without Alt.
  Input().KeyUp('K');
  Input().KeyUp(vcl::VK_CONTROL);
  Pump();
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(keysAtButton, modifierKeys + 1);

  // Once inactive, the full Ctrl+Alt+K combination no longer reaches OnHotKey, and presses stays
  // at 1.
  hotKey.SetActive(false);
  Input().KeyDown(vcl::VK_CONTROL);
  Input().KeyDown(vcl::VK_MENU);
  Input().Key('K');
  Input().KeyUp(vcl::VK_MENU);
  Input().KeyUp(vcl::VK_CONTROL);
  Pump();
  EXPECT_EQ(presses, 1);
}

// SetHotKey is never called here, so activating has no combination to take; Active stays false and
// OnError gets exactly one message.
TEST_F(DesktopServicesTest, HotKeyWithoutAKeyStaysInactiveAndSaysSo) {
  vcl::TForm* form = ShowForm({100, 100, 400, 300});
  TZKTGlobalHotKey hotKey(form);
  std::vector<String> errors;
  hotKey.OnError = [&](vcl::TObject*, const String& message) { errors.push_back(message); };
  hotKey.SetActive(true);
  EXPECT_FALSE(hotKey.Active());
  EXPECT_EQ(errors, std::vector<String>{kHotKeyUnusableText});
}

// The handler deletes the hot key from inside its own OnHotKey; the second key press then comes
// after it is gone and must touch nothing freed.
TEST_F(DesktopServicesTest, HotKeyHandlerMayFreeTheHotKey) {
  vcl::TForm* form = ShowForm({100, 100, 400, 300});
  auto* hotKey = new TZKTGlobalHotKey(form);
  hotKey->SetHotKey(vcl::ShortCut(vcl::VK_F1 + 6, {}));
  hotKey->SetActive(true);
  // The lambda captures the pointer by reference and deletes the object that is running the
  // handler.
  hotKey->OnHotKey = [&](vcl::TObject*) { delete hotKey; };
  Input().Key(vcl::VK_F1 + 6);
  Pump();
  Input().Key(vcl::VK_F1 + 6);
  Pump();
  // The hot key was created with the form as owner, so a count of 0 shows that deleting it also
  // took it off the form's list.
  EXPECT_EQ(form->ComponentCount(), 0);
}

// The fixture gives each test three files and one folder in a fresh temporary folder, and All()
// returns them in a fixed order.
class FileDropTest : public vcl::testing::UiTest {
 protected:
  FileDropTest() {
    // The extensions differ in case, so the filter cases below can show that matching ignores
    // case.
    for (const char* name : {"notes.txt", "PLAN.TXT", "photo.png"})
      std::ofstream(folder_.Path() + "/" + name) << "x";
    std::filesystem::create_directory(folder_.Path() + "/folder");
  }
  std::string In(const char* name) const { return folder_.Path() + "/" + name; }
  std::vector<std::string> All() const {
    return {In("notes.txt"), In("PLAN.TXT"), In("photo.png"), In("folder")};
  }

  vcl::testing::TempDir folder_;
};

TEST_F(FileDropTest, FilterAndFoldersDecideWhatReachesTheHandlers) {
  vcl::TForm* form = ShowForm({100, 100, 400, 300});
  TZKTFMDrop drop(form);
  drop.SetTarget(form);
  drop.SetActive(true);
  std::vector<String> entered, dropped;
  TPoint at;
  // OnDragEnter receives the list after filtering, which is why `entered` is compared with the
  // same expected files as `dropped`.
  drop.OnDragEnter = [&](const std::vector<String>& files, bool&) { entered = files; };
  drop.OnDropFiles = [&](vcl::TObject* sender, const std::vector<String>& files, TPoint point) {
    // The sender passed to OnDropFiles is the drop component, not the form it targets.
    EXPECT_EQ(sender, &drop);
    dropped = files;
    at = point;
  };
  const auto names = [&](std::initializer_list<const char*> list) {
    std::vector<String> files;
    for (const char* name : list) files.push_back(vcl::Utf8ToString(In(name)));
    return files;
  };

  const struct {
    const char* Filter;
    bool Folders;
    std::vector<String> Files;
  } cases[] = {
      {"", false, names({"notes.txt", "PLAN.TXT", "photo.png"})},
      {"*.txt", false, names({"notes.txt", "PLAN.TXT"})},
      {"*.png ; *.txt", false, names({"notes.txt", "PLAN.TXT", "photo.png"})},
      {"*.PNG", false, names({"photo.png"})},
      {"*.png;*.txt", true, names({"notes.txt", "PLAN.TXT", "photo.png", "folder"})},
  };
  for (const auto& c : cases) {
    drop.SetFilter(vcl::Utf8ToString(c.Filter));
    drop.SetAcceptFolders(c.Folders);
    dropped.clear();
    // DeliverDrop takes a screen point, and (130,150) falls inside a form placed at (100,100).
    EXPECT_TRUE(drop.DeliverDrop(All(), {130, 150})) << c.Filter;
    EXPECT_EQ(entered, c.Files) << c.Filter;
    EXPECT_EQ(dropped, c.Files) << c.Filter;
    // The handler's point is in client coordinates, converted from the screen point given to
    // DeliverDrop.
    EXPECT_EQ(at, form->ScreenToClient({130, 150}));
  }

  // Nothing left to drop: the drag is refused without asking.
  drop.SetFilter(u"*.pdf");
  drop.SetAcceptFolders(false);
  // `entered` is cleared first, so if it is still empty afterwards, OnDragEnter was not called for
  // a drag that has no files left after filtering.
  entered.clear();
  EXPECT_FALSE(drop.DeliverDrop(All(), {130, 150}));
  EXPECT_TRUE(entered.empty());
}

TEST_F(FileDropTest, RefusedOutsideTheTargetByTheHandlerOrWhenInactive) {
  vcl::TForm* form = ShowForm({100, 100, 400, 300});
  // With no owner, the drop lives on the stack and outlives the form deleted at the end.
  TZKTFMDrop drop(nullptr);
  drop.SetTarget(form);
  int drops = 0;
  bool accept = true;
  drop.OnDragEnter = [&](const std::vector<String>&, bool& answer) { answer = accept; };
  drop.OnDropFiles = [&](vcl::TObject*, const std::vector<String>&, TPoint) { ++drops; };

  // SetActive has not been called yet, so the drop is refused even at a point inside the form.
  EXPECT_FALSE(drop.DeliverDrop(All(), {130, 150}));  // inactive
  drop.SetActive(true);
  // Screen (50,50) lies above and left of the form at (100,100).
  EXPECT_FALSE(drop.DeliverDrop(All(), {50, 50}));  // outside the form
  accept = false;
  // OnDragEnter sets its answer to false, which refuses the drop so that OnDropFiles is never
  // called.
  EXPECT_FALSE(drop.DeliverDrop(All(), {130, 150}));
  EXPECT_EQ(drops, 0);
  accept = true;
  EXPECT_TRUE(drop.DeliverDrop(All(), {130, 150}));
  EXPECT_EQ(drops, 1);

  delete form;  // the target goes first
  // The drop notices its target being destroyed and clears Target() rather than keeping a dangling
  // pointer.
  EXPECT_EQ(drop.Target(), nullptr);
}

TEST_F(FileDropTest, DropHandlerMayFreeTheDrop) {
  vcl::TForm* form = ShowForm({100, 100, 400, 300});
  auto* drop = new TZKTFMDrop(form);
  drop->SetTarget(form);
  drop->SetActive(true);
  // OnDropFiles deletes the drop while DeliverDrop is still running on it.
  drop->OnDropFiles = [&](vcl::TObject*, const std::vector<String>&, TPoint) { delete drop; };
  // DeliverDrop still reports the delivery after its own object has been freed, and the form no
  // longer lists it as a component.
  EXPECT_TRUE(drop->DeliverDrop(All(), {130, 150}));
  EXPECT_EQ(form->ComponentCount(), 0);
}

}  // namespace
}  // namespace zkt
