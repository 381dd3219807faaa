// The most-recently-used list's page: it starts with the recent files an earlier run stored,
// shows them in its File menu and in the drop-downs of its tool button and speed button (each
// opened by a click and an entry chosen by its accelerator), keeps each change in its settings
// file, and leaves no folder behind.

#include <sys/stat.h>

#include <filesystem>

#include "controls/zkt_edit.h"
#include "controls/zkt_list_box.h"
#include "controls/zkt_speed_button.h"
#include "demos/system/mru_demo.h"
#include "demos/tests/demo_test_support.h"
#include "platform/ui/menus/menu_tracker.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/screen.h"
#include "platform/ui/std_controls/tool_button.h"
#include "system/zkt_mru_list.h"

namespace {

using vcl::String;

class MRUDemoTest : public panoshow::testing::DemoTest {
 protected:
  // Types an accelerator once the next menu is open.
  void ChooseWhenMenuOpens(char16_t accelerator) {
    session_.Backend().OnWait = [this, accelerator](int) {
      if (++waits_ > 1000) throw vcl::EInvalidOperation(u"The menu never closed");
      if (vcl::TMenuTracker::Active() == nullptr) return;
      session_.Input().Char(accelerator);
      session_.Backend().OnWait = nullptr;
    };
  }
  std::vector<String> Lines(const zkt::TZKTListBox& box) {
    std::vector<String> lines;
    for (int i = 0; i < box.Items()->Count(); ++i) lines.push_back(box.Items()->Strings(i));
    return lines;
  }
  int waits_ = 0;
};

const String kLetter = u"/home/anna/letters/2026/invitation to the summer party.odt";
const String kBudget = u"/home/anna/budget & plans.ods";
const String kPond = u"/home/anna/photos/garden/the pond in may.png";
const String kNotes = u"/home/anna/notes.txt";

TEST_F(MRUDemoTest, StartsWithTheStoredFilesAndKeepsEachChoice) {
  auto* page = Show<TfrmTZKTMRUList>();
  ASSERT_FALSE(page->SettingsFile().empty());
  EXPECT_EQ(Lines(*page->entries), (std::vector<String>{kLetter, kBudget, kPond, kNotes}));
  auto* file = Find<vcl::TPopupMenu>(*page, u"fileMenu");
  const std::vector<String> expected = {
      u"&Open...",    u"&Save",        u"-", u"&1 " + kLetter, u"&2 /home/anna/budget && plans.ods",
      u"&3 " + kPond, u"&4 " + kNotes, u"-", u"&Recent files", u"&Close"};
  std::vector<String> shown;
  for (int i = 0; i < file->Items()->Count(); ++i)
    shown.push_back(file->Items()->Items(i)->Caption());
  EXPECT_EQ(shown, expected);

  // The File menu: the third entry goes to the top and is stored so.
  ChooseWhenMenuOpens(u'3');
  ClickButton(*page, u"fileButton");
  EXPECT_EQ(Caption(*page, u"report"), u"Chosen: " + kPond);
  EXPECT_EQ(Lines(*page->entries), (std::vector<String>{kPond, kLetter, kBudget, kNotes}));
  EXPECT_EQ(Lines(*page->stored)[1], u"H0=" + kPond);

  // The tool button's arrow and the speed button open the same entries.
  ChooseWhenMenuOpens(u'2');
  auto* tool = Find<vcl::TToolButton>(*page, u"tool");
  Click(*tool, {tool->Width() - 4, tool->Height() / 2});
  EXPECT_EQ(Caption(*page, u"report"), u"Chosen: " + kLetter);
  ChooseWhenMenuOpens(u'4');
  ClickButton(*page, u"recentButton");
  EXPECT_EQ(Caption(*page, u"report"), u"Chosen: " + kNotes);
  EXPECT_EQ(Lines(*page->entries), (std::vector<String>{kNotes, kLetter, kPond, kBudget}));

  // A file used now comes first; the oldest goes beyond four entries.
  ClickButton(*page, u"btnUse");
  EXPECT_EQ(Lines(*page->entries),
            (std::vector<String>{u"/home/anna/recipes/apple cake.txt", kNotes, kLetter, kPond}));
  const std::string folder = std::filesystem::path(page->SettingsFile()).parent_path();
  Free();
  EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST_F(MRUDemoTest, StoresOnlyWhenTheEntriesChange) {
  auto* page = Show<TfrmTZKTMRUList>();
  ASSERT_FALSE(page->SettingsFile().empty());
  // Each store writes a new file in the old one's place.
  const auto stored_file = [page] {
    struct stat seen {};
    return stat(page->SettingsFile().c_str(), &seen) == 0 ? seen.st_ino : 0;
  };
  const auto left_by_earlier_run = stored_file();
  ClickItem(*page, u"style", 2);
  ClickItem(*page, u"maxLength", 1);
  EXPECT_EQ(stored_file(), left_by_earlier_run);
  ClickButton(*page, u"btnUse");
  EXPECT_NE(stored_file(), left_by_earlier_run);
}

TEST_F(MRUDemoTest, TheOptionsRebuildTheMenus) {
  auto* page = Show<TfrmTZKTMRUList>();
  ClickItem(*page, u"style", 2);
  auto* recent = Find<vcl::TMenuItem>(*page, u"mnuRecent");
  ASSERT_EQ(recent->Count(), 6) << "four entries, a line and Clear List...";
  EXPECT_EQ(recent->Items(5)->Caption(), u"Clear List...");
  ClickItem(*page, u"maxLength", 1);
  EXPECT_EQ(recent->Items(0)->Caption(), u"&1 /.../invitation to the summer party.odt");
  ClickItem(*page, u"maxEntries", 0);
  Tick(*page, u"fileNameOnly");
  Tick(*page, u"showAccel");
  EXPECT_EQ(recent->Items(1)->Caption(), u"budget && plans.ods");
  Find<zkt::TZKTEdit>(*page, u"fileName")->SetText(kBudget);
  ClickButton(*page, u"btnRemove");
  EXPECT_EQ(Lines(*page->entries), (std::vector<String>{kLetter, kPond, kNotes}));
  EXPECT_EQ(recent->Count(), 5);

  // "Clear List..." from the tool button asks first; Yes empties the list, its menus and what
  // it stored.
  int boxes = 0;
  session_.Backend().OnWait = [&](int) {
    if (++waits_ > 1000) throw vcl::EInvalidOperation(u"The menu or box never closed");
    if (vcl::TMenuTracker::Active() != nullptr) {
      session_.Input().Key(vcl::VK_UP);
      session_.Input().Key(vcl::VK_RETURN);
      return;
    }
    vcl::TCustomForm* box = vcl::Screen->ActiveForm();
    if (box == nullptr || box == page) return;
    ++boxes;
    session_.Input().Key(vcl::VK_RETURN);
    session_.Backend().OnWait = nullptr;
  };
  auto* tool = Find<vcl::TToolButton>(*page, u"tool");
  Click(*tool, {tool->Width() - 4, tool->Height() / 2});
  EXPECT_EQ(boxes, 1);
  EXPECT_TRUE(Lines(*page->entries).empty());
  EXPECT_EQ(Lines(*page->stored), (std::vector<String>{u"[Recent files]"}));
  EXPECT_EQ(recent->Count(), 1) << "(None)";
}

}  // namespace
