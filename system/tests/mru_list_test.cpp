// The most-recently-used list: its entries, the menus it builds after, before and under a menu
// item, the drop-down menus of a speed button and a tool button opened by real clicks, clicks
// on entries and on "Clear List...", and its entries kept in an ini file.

#include "system/zkt_mru_list.h"

#include <fstream>
#include <sstream>

#include "controls/tests/buttons_test_support.h"
#include "controls/zkt_speed_button.h"
#include "platform/os/tests/temp_dir.h"
#include "platform/ui/menus/main_menu.h"
#include "platform/ui/screen.h"
#include "platform/ui/std_controls/tool_button.h"
#include "system/zkt_ini_ctrl.h"

namespace zkt::testing {
namespace {

using vcl::String;

// The captions of a menu item's items joined by "|".
std::string Captions(const vcl::TMenuItem& parent) {
  // Joins the captions with "|", so a menu item with no items of its own gives "". The menu tests
  // use this to show that no submenu was built. Separators show as "-".
  std::string joined;
  for (int i = 0; i < parent.Count(); ++i) {
    if (i > 0) joined += "|";
    joined += vcl::StringToUtf8(parent.Items(i)->Caption());
  }
  return joined;
}

// Index 0 is the most recent entry, so the vector reads newest first.
std::vector<String> Entries(const TZKTBaseMRUList& list) {
  std::vector<String> entries;
  for (int i = 0; i < list.Items().Count(); ++i) entries.push_back(list.Items().Strings(i));
  return entries;
}

// A File menu holding &Open, &Save and E&xit on a form named frmMain, and a list that starts with
// no ini storage. Its OnClick handler logs every call and hands back remove_ as its answer.
class MRUListTest : public ButtonsTest {
 protected:
  void SetUp() override {
    ButtonsTest::SetUp();
    // The default sections the tests expect, "frmMain.MRUList" and "frmMain.BaseMRUList", begin
    // with this name.
    form_->SetName(u"frmMain");
    menu_ = new vcl::TMainMenu(form_);
    file_ = AddItem(menu_->Items(), u"&File");
    for (const char16_t* caption : {u"&Open", u"&Save", u"E&xit"}) AddItem(file_, caption);
    list_ = new TZKTMRUList(form_);
    // With ioNone the list neither reads nor writes any ini file. Only the round-trip test
    // switches it to ioUseLink.
    list_->SetIniUse(ioNone);
    // senders_ and chosen_ grow together, one pair per call. Setting remove to remove_ lets a test
    // choose whether the chosen entry leaves the list or moves to the top.
    list_->OnClick = [this](vcl::TObject* sender, const String& value, bool& remove) {
      senders_.push_back(sender);
      chosen_.push_back(value);
      remove = remove_;
    };
  }

  // The item is owned by form_, so it is freed with the form. It is appended after the parent's
  // existing items.
  vcl::TMenuItem* AddItem(vcl::TMenuItem* parent, const String& caption) {
    auto* item = new vcl::TMenuItem(form_);
    item->SetCaption(caption);
    parent->Add(item);
    return item;
  }
  // Each value goes to the top in turn, so the last one given ends up first. For example, {"d",
  // "c", "b", "a"} gives a, b, c, d.
  void AddAll(std::initializer_list<const char16_t*> values) {
    for (const char16_t* value : values) list_->Add(value);
  }
  // Captions are passed without their "&", as Item(u"Save") finds "&Save".
  vcl::TMenuItem* Item(const String& caption) { return file_->Find(caption); }

  // Presses keys once the next menu is open.
  void KeysWhenMenuOpens(std::vector<uint16_t> keys) {
    // The backend calls OnWait while it waits inside the menu loop. waits_ accumulates across the
    // whole test, and passing 1000 throws, so a menu that never opens or never closes fails
    // instead of hanging. The keys are pressed only once a menu tracker is active. The handler
    // then clears itself, so later waits are left alone.
    session_.Backend().OnWait = [this, keys](int) {
      if (++waits_ > 1000) throw vcl::EInvalidOperation(u"The menu never closed");
      if (vcl::TMenuTracker::Active() == nullptr) return;
      for (const uint16_t key : keys) Input().Key(key);
      session_.Backend().OnWait = nullptr;
    };
  }
  // Answers the next message box with a key once it is up, and keeps its text.
  void AnswerBoxWith(uint16_t key) {
    // Any active form other than form_ is taken to be the box. Its control captions are kept,
    // which the Clear List test expects to be Yes and No. Escape answers No and Return answers
    // Yes.
    session_.Backend().OnWait = [this, key](int) {
      if (++waits_ > 1000) throw vcl::EInvalidOperation(u"The box never closed");
      vcl::TCustomForm* box = vcl::Screen->ActiveForm();
      if (box == nullptr || box == form_) return;
      for (int i = 0; i < box->ControlCount(); ++i)
        box_texts_.push_back(box->Controls(i)->Caption());
      ++boxes_;
      Input().Key(key);
      session_.Backend().OnWait = nullptr;
    };
  }

  vcl::TMainMenu* menu_ = nullptr;
  vcl::TMenuItem* file_ = nullptr;
  TZKTMRUList* list_ = nullptr;
  std::vector<vcl::TObject*> senders_;
  std::vector<String> chosen_;
  bool remove_ = false;
  // Counts the boxes answered, both here and by the combined handler in the tool button test.
  int boxes_ = 0;
  std::vector<String> box_texts_;
};

// The list has no file or ini control here, so these checks are the values a new component starts
// with.
TEST_F(MRUListTest, NewListsHaveTheDesignsDefaultsAndANamedSection) {
  EXPECT_EQ(list_->MaxEntries(), 4);
  EXPECT_EQ(list_->MaxLength(), 255);
  EXPECT_EQ(list_->Display(), mdFileName);
  EXPECT_EQ(list_->Style(), msAfterItem);
  EXPECT_EQ(list_->Options(), (TZKTMRUListOptions{moShowAccel, moSubIfEmpty}));
  EXPECT_FALSE(list_->Shared());
  EXPECT_EQ(list_->Section(), u"frmMain.MRUList");
  TZKTBaseMRUList base(form_);
  EXPECT_EQ(base.Section(), u"frmMain.BaseMRUList");
  list_->SetSection(u"Recent");
  EXPECT_EQ(list_->Section(), u"Recent");
  // A blank section is replaced by the default section rather than kept.
  list_->SetSection(u"  ");
  EXPECT_EQ(list_->Section(), u"frmMain.MRUList") << "a blank section is filled in";
  // Building the list without an owner throws.
  EXPECT_THROW(TZKTMRUList(nullptr), vcl::Exception);
}

// MaxEntries is 4 here. "e" pushes out the oldest entry, "d". Adding "c" again moves it to the top
// instead of adding a duplicate.
TEST_F(MRUListTest, AddKeepsTheMostRecentFirstWithinMaxEntries) {
  AddAll({u"d", u"c", u"b", u"a"});
  EXPECT_EQ(Entries(*list_), (std::vector<String>{u"a", u"b", u"c", u"d"}));
  list_->Add(u"e");
  EXPECT_EQ(Entries(*list_), (std::vector<String>{u"e", u"a", u"b", u"c"}));
  list_->Add(u"c");
  EXPECT_EQ(Entries(*list_), (std::vector<String>{u"c", u"e", u"a", u"b"}));
  // Empty and blank values are ignored, and removing a value the list lacks changes nothing.
  list_->Add(u"");
  list_->Add(u"   ");
  list_->Remove(u"a");
  list_->Remove(u"missing");
  EXPECT_EQ(Entries(*list_), (std::vector<String>{u"c", u"e", u"b"}));

  vcl::TStringList values;
  // The lines are one, two, a blank, three, one. The blank is skipped and the repeated "one" keeps
  // its first place. The three new entries go ahead of c, e, b, and with MaxEntries 5 "b" falls
  // off the end.
  values.SetText(u"one\ntwo\n \nthree\none");
  list_->SetMaxEntries(5);
  list_->AddItems(values);
  EXPECT_EQ(Entries(*list_), (std::vector<String>{u"one", u"two", u"three", u"c", u"e"}));
  // ShareList copies the five lines unfiltered, blank and duplicate included.
  list_->ShareList(values);
  EXPECT_EQ(list_->Items().Count(), 5) << "a shared list is taken as it stands";
  list_->RemoveAll();
  EXPECT_TRUE(Entries(*list_).empty());
}

// Each case builds the entries into the File menu and then takes them away again. Separators are
// added only on sides where other items stand, so an entry block at the start or the end of the
// menu gets a single separator.
TEST_F(MRUListTest, MenusAfterBeforeAndUnderTheMenuItem) {
  const struct {
    const char* Name;
    TZKTMRUListStyle Style;
    const char16_t* MenuItem;
    TZKTMRUListOptions Options;
    std::string File;
    std::string Sub;
  } cases[] = {
      {"after, set apart from what follows",
       msAfterItem,
       u"Save",
       {moShowAccel},
       "&Open|&Save|-|&1 /tmp/a.txt|&2 /tmp/b&&c.txt|-|E&xit",
       ""},
      {"after the last item",
       msAfterItem,
       u"Exit",
       {moShowAccel},
       "&Open|&Save|E&xit|-|&1 /tmp/a.txt|&2 /tmp/b&&c.txt",
       ""},
      {"before, between separators",
       msBeforeItem,
       u"Exit",
       {moShowAccel},
       "&Open|&Save|-|&1 /tmp/a.txt|&2 /tmp/b&&c.txt|-|E&xit",
       ""},
      {"before the first item",
       msBeforeItem,
       u"Open",
       {},
       "/tmp/a.txt|/tmp/b&&c.txt|-|&Open|&Save|E&xit",
       ""},
      {"as submenu with the clear item",
       msCreateSubMenu,
       u"Open",
       {moShowAccel, moSubClearOption},
       "&Open|&Save|E&xit",
       "&1 /tmp/a.txt|&2 /tmp/b&&c.txt|-|Clear List..."},
  };
  // Added in reverse so /tmp/a.txt is entry 1. The "&" in b&c is doubled so it shows as text.
  AddAll({u"/tmp/b&c.txt", u"/tmp/a.txt"});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    list_->SetStyle(c.Style);
    list_->SetOptions(c.Options);
    list_->SetMenuItem(Item(c.MenuItem));
    EXPECT_EQ(Captions(*file_), c.File);
    EXPECT_EQ(Captions(*Item(c.MenuItem)), c.Sub);
    list_->SetMenuItem(nullptr);
    EXPECT_EQ(Captions(*file_), "&Open|&Save|E&xit") << "the list takes its items away";
  }
  // A separator as the menu item needs none beside it.
  vcl::TMenuItem* line = AddItem(file_, u"-");
  file_->Insert(2, line);
  list_->SetStyle(msAfterItem);
  list_->SetMenuItem(line);
  EXPECT_EQ(Captions(*file_), "&Open|&Save|-|&1 /tmp/a.txt|&2 /tmp/b&&c.txt|-|E&xit");
  // A menu item with items of its own gets the entries after them.
  vcl::TMenuItem* recent = AddItem(file_, u"&Recent");
  AddItem(recent, u"&Pinned.txt");
  list_->SetMenuItem(recent);
  EXPECT_EQ(Captions(*recent), "&Pinned.txt|-|&1 /tmp/a.txt|&2 /tmp/b&&c.txt");
}

// moSubIfEmpty is among the default options. It gives a disabled "(None)" item under an enabled
// menu item. Without it the empty menu item itself is disabled.
TEST_F(MRUListTest, AnEmptySubmenuShowsNoneOrDisablesItsItem) {
  vcl::TMenuItem* recent = AddItem(file_, u"&Recent");
  list_->SetStyle(msCreateSubMenu);
  list_->SetMenuItem(recent);
  ASSERT_EQ(Captions(*recent), "(None)");
  EXPECT_FALSE(recent->Items(0)->Enabled());
  EXPECT_TRUE(recent->Enabled());
  list_->SetOptions({moShowAccel});
  EXPECT_EQ(recent->Count(), 0);
  EXPECT_FALSE(recent->Enabled());
  list_->Add(u"/tmp/a.txt");
  EXPECT_EQ(Captions(*recent), "&1 /tmp/a.txt");
  EXPECT_TRUE(recent->Enabled()) << "the item comes back with the entries";
}

// Twelve entries run past the digits, so index 9 gets &A and index 11 gets &C. Each entry item's
// Tag is its index, and it takes the list's hint and help context.
TEST_F(MRUListTest, EntryItemsCarryTheirIndexHintAndHelpContext) {
  list_->SetHint(u"Open this file again");
  list_->SetHelpContext(42);
  list_->SetMaxEntries(12);
  for (int i = 11; i >= 0; --i) list_->Add(u"/tmp/file" + vcl::IntToStr(i));
  list_->SetStyle(msCreateSubMenu);
  list_->SetMenuItem(Item(u"Open"));
  vcl::TMenuItem* open = Item(u"Open");
  ASSERT_EQ(open->Count(), 12);
  EXPECT_EQ(open->Items(9)->Caption(), u"&A /tmp/file9");
  EXPECT_EQ(open->Items(11)->Caption(), u"&C /tmp/file11");
  auto* entry = dynamic_cast<TZKTMRUItem*>(open->Items(9));
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->Tag(), 9);
  EXPECT_EQ(entry->Hint(), u"Open this file again");
  EXPECT_EQ(entry->HelpContext(), 42);
  // Lowering MaxEntries drops the oldest entries from the menu too.
  list_->SetMaxEntries(2);
  EXPECT_EQ(Captions(*open), "&1 /tmp/file0|&2 /tmp/file1");
  // A MaxLength of 12 is shorter than "/tmp/file0", so only file names are shown.
  list_->SetMaxLength(12);
  EXPECT_EQ(Captions(*open), "&1 file0|&2 file1");
}

TEST_F(MRUListTest, AChosenEntryMovesToTheTopOrGoes) {
  int changes = 0;
  list_->SetOnChange([&](vcl::TObject*) { ++changes; });
  AddAll({u"/tmp/c.txt", u"/tmp/b.txt", u"/tmp/a.txt"});
  list_->SetStyle(msCreateSubMenu);
  list_->SetMenuItem(Item(u"Open"));
  // Reset so that only the change made by the click is counted.
  changes = 0;
  vcl::TMenuItem* third = Item(u"Open")->Items(2);
  third->Click();
  EXPECT_EQ(senders_, (std::vector<vcl::TObject*>{third})) << "the item is the sender";
  EXPECT_EQ(chosen_, (std::vector<String>{u"/tmp/c.txt"}));
  EXPECT_EQ(Entries(*list_), (std::vector<String>{u"/tmp/c.txt", u"/tmp/a.txt", u"/tmp/b.txt"}));
  EXPECT_EQ(changes, 1);
  // After the first click the order is c, a, b. With remove_ true, clicking index 1 drops
  // /tmp/a.txt instead of moving it.
  remove_ = true;
  Item(u"Open")->Items(1)->Click();
  EXPECT_EQ(Entries(*list_), (std::vector<String>{u"/tmp/c.txt", u"/tmp/b.txt"}));
  // A shared list leaves its entries alone.
  list_->SetShared(true);
  Item(u"Open")->Items(1)->Click();
  EXPECT_EQ(Entries(*list_), (std::vector<String>{u"/tmp/c.txt", u"/tmp/b.txt"}));
  EXPECT_EQ(chosen_.size(), 3u);
  // CheckSharedFile asks the handler the same way, with the list as sender.
  remove_ = false;
  list_->CheckSharedFile(u"/tmp/d.txt");
  EXPECT_EQ(senders_.back(), list_);
  EXPECT_EQ(list_->Items().Strings(0), u"/tmp/d.txt");
}

// After RemoveAll in the handler, the chosen /tmp/b.txt is still added back. Deleting the list
// inside its own handler must not leave its items in the menu.
TEST_F(MRUListTest, AClickHandlerMayChangeOrFreeTheList) {
  AddAll({u"/tmp/b.txt", u"/tmp/a.txt"});
  list_->SetStyle(msCreateSubMenu);
  list_->SetMenuItem(Item(u"Open"));
  list_->OnClick = [this](vcl::TObject*, const String&, bool&) { list_->RemoveAll(); };
  Item(u"Open")->Items(1)->Click();
  EXPECT_EQ(Entries(*list_), (std::vector<String>{u"/tmp/b.txt"})) << "the chosen one is added";
  list_->OnClick = [this](vcl::TObject*, const String&, bool&) {
    delete list_;
    list_ = nullptr;
  };
  Item(u"Open")->Items(0)->Click();
  EXPECT_EQ(list_, nullptr);
  EXPECT_EQ(Item(u"Open")->Count(), 0) << "the list's items went with it";
}

// Two entries and a separator put "Clear List..." at index 3. Its Tag of 65535 keeps it apart from
// entry tags, which run from 0.
TEST_F(MRUListTest, ClearListAsksFirst) {
  int clearClicks = 0;
  list_->OnClearListClick = [&](vcl::TObject*) { ++clearClicks; };
  AddAll({u"/tmp/b.txt", u"/tmp/a.txt"});
  list_->SetStyle(msCreateSubMenu);
  list_->SetOptions({moShowAccel, moSubIfEmpty, moSubClearOption});
  list_->SetMenuItem(Item(u"Open"));
  vcl::TMenuItem* open = Item(u"Open");
  ASSERT_EQ(open->Items(3)->Caption(), u"Clear List...");
  EXPECT_EQ(open->Items(3)->Tag(), 65535);
  EXPECT_EQ(open->Items(3)->Hint(), u"Clear recent files list");
  // OnClearListClick runs whichever way the box is answered, which is why clearClicks reaches 2
  // after a No and a Yes. The clear item never calls OnClick.
  AnswerBoxWith(vcl::VK_ESCAPE);
  open->Items(3)->Click();
  EXPECT_EQ(boxes_, 1);
  EXPECT_EQ(box_texts_, (std::vector<String>{u"Yes", u"No"}));
  EXPECT_EQ(list_->Items().Count(), 2) << "No keeps the entries";
  AnswerBoxWith(vcl::VK_RETURN);
  open->Items(3)->Click();
  EXPECT_EQ(boxes_, 2);
  EXPECT_EQ(list_->Items().Count(), 0);
  EXPECT_EQ(Captions(*open), "(None)");
  EXPECT_EQ(clearClicks, 2);
  EXPECT_TRUE(chosen_.empty());
  // A shared list only tells the program.
  list_->SetShared(true);
  list_->Add(u"/tmp/a.txt");
  open->Items(2)->Click();
  EXPECT_EQ(boxes_, 2);
  EXPECT_EQ(clearClicks, 3);
  EXPECT_EQ(list_->Items().Count(), 1);
}

// Setting a button creates the list's popup menu and makes it the button's drop-down. It shows
// "(None)" while empty because moSubIfEmpty is still set.
TEST_F(MRUListTest, ASpeedButtonsDropDownShowsTheEntries) {
  auto* button = new TZKTSpeedButton(form_);
  button->SetParent(form_);
  button->SetBounds(10, 10, 60, 24);
  list_->SetButton(button);
  ASSERT_NE(list_->PopupMenu(), nullptr);
  EXPECT_EQ(button->DropDownMenu(), list_->PopupMenu());
  EXPECT_EQ(Captions(*list_->PopupMenu()->Items()), "(None)");
  list_->SetOptions({moShowAccel, moSubClearOption});
  AddAll({u"/tmp/b.txt", u"/tmp/a.txt"});
  EXPECT_EQ(Captions(*list_->PopupMenu()->Items()), "&1 /tmp/a.txt|&2 /tmp/b.txt|-|Clear List...");
  // The second entry, by real clicks and keys.
  KeysWhenMenuOpens({vcl::VK_DOWN, vcl::VK_DOWN, vcl::VK_RETURN});
  ClickOn(button);
  EXPECT_EQ(chosen_, (std::vector<String>{u"/tmp/b.txt"}));
  EXPECT_EQ(list_->Items().Strings(0), u"/tmp/b.txt");
  // Without a button the menu goes, and the button forgets it.
  list_->SetButton(nullptr);
  EXPECT_EQ(button->DropDownMenu(), nullptr);
  EXPECT_EQ(list_->PopupMenu(), nullptr);
  // Freeing the linked button clears the reference, but the popup stays until the next rebuild.
  list_->SetButton(button);
  delete button;
  EXPECT_EQ(list_->Button(), nullptr);
  list_->Add(u"/tmp/c.txt");
  EXPECT_EQ(list_->PopupMenu(), nullptr) << "the next rebuild lets the menu go";
}

// Removing the last entry takes the entries and both separators out of the File menu. The tool
// button's menu shows "(None)" instead of the old entries, and OnChange fires once.
TEST_F(MRUListTest, AnEmptiedListEmptiesTheMenusAndTellsOfIt) {
  auto* tool = new vcl::TToolButton(form_);
  tool->SetParent(form_);
  int changes = 0;
  list_->SetOnChange([&](vcl::TObject*) { ++changes; });
  list_->SetMenuItem(Item(u"Save"));
  list_->SetToolButton(tool);
  list_->Add(u"/tmp/a.txt");
  ASSERT_EQ(Captions(*file_), "&Open|&Save|-|&1 /tmp/a.txt|-|E&xit");
  changes = 0;
  list_->Remove(u"/tmp/a.txt");
  EXPECT_EQ(Captions(*file_), "&Open|&Save|E&xit");
  EXPECT_EQ(Captions(*tool->DropdownMenu()->Items()), "(None)") << "not the last entries";
  EXPECT_EQ(changes, 1);
  // Linked components that go are forgotten.
  delete tool;
  delete Item(u"Save");
  EXPECT_EQ(list_->ToolButton(), nullptr);
  EXPECT_EQ(list_->MenuItem(), nullptr);
}

// The button is 40 wide, so x = 35 falls on the drop-down arrow and x = 5 on its face.
TEST_F(MRUListTest, AToolButtonsArrowOpensTheEntries) {
  auto* tool = new vcl::TToolButton(form_);
  tool->SetParent(form_);
  tool->SetBounds(100, 10, 40, 22);
  tool->SetStyle(vcl::tbsDropDown);
  int toolClicks = 0;
  tool->OnClick = [&](vcl::TObject*) { ++toolClicks; };
  int changes = 0;
  list_->SetOnChange([&](vcl::TObject*) { ++changes; });
  list_->SetToolButton(tool);
  EXPECT_EQ(changes, 1) << "a tool button is told of every rebuild";
  AddAll({u"/tmp/b.txt", u"/tmp/a.txt"});
  EXPECT_EQ(tool->DropdownMenu(), list_->PopupMenu());
  // A single Down and Return pick the first entry, /tmp/a.txt.
  KeysWhenMenuOpens({vcl::VK_DOWN, vcl::VK_RETURN});
  ClickOn(tool, 40 - 5, 10);
  EXPECT_EQ(chosen_, (std::vector<String>{u"/tmp/a.txt"}));
  EXPECT_EQ(toolClicks, 0) << "the arrow only opens the menu";
  ClickOn(tool, 5, 10);
  EXPECT_EQ(toolClicks, 1);
  // "Clear List..." from the drop-down asks while the button still holds its press.
  list_->SetOptions({moShowAccel, moSubClearOption});
  // While the menu is open, Up and Return pick "Clear List..." at its bottom. Once the menu
  // closes, the confirmation box is answered Yes with Return. This handler clears itself only
  // after the box.
  session_.Backend().OnWait = [this](int) {
    if (++waits_ > 1000) throw vcl::EInvalidOperation(u"The menu or box never closed");
    if (vcl::TMenuTracker::Active() != nullptr) {
      Input().Key(vcl::VK_UP);
      Input().Key(vcl::VK_RETURN);
      return;
    }
    vcl::TCustomForm* box = vcl::Screen->ActiveForm();
    if (box == nullptr || box == form_) return;
    ++boxes_;
    Input().Key(vcl::VK_RETURN);
    session_.Backend().OnWait = nullptr;
  };
  clock_.Advance(1000);
  ClickOn(tool, 40 - 5, 10);
  EXPECT_EQ(boxes_, 1);
  EXPECT_EQ(list_->Items().Count(), 0);
  // The button is no longer dropped once the box has closed.
  EXPECT_FALSE(tool->Dropped());
  KeysWhenMenuOpens({vcl::VK_ESCAPE});
  clock_.Advance(1000);
  ClickOn(tool, 40 - 5, 10);
  EXPECT_EQ(Captions(*list_->PopupMenu()->Items()), "(None)");
  // Freeing the list takes its menu off the button.
  delete list_;
  list_ = nullptr;
  EXPECT_EQ(tool->DropdownMenu(), nullptr);
}

// With MaxEntries 4, keys H0 to H3 are read. H2 repeats H0 and is dropped, and H4 is never read,
// leaving three entries.
TEST_F(MRUListTest, TheEntriesRoundTripThroughTheIniControl) {
  vcl::testing::TempDir folder;
  const std::string file = folder.File("recent.ini");
  std::ofstream(file) << "[frmMain.MRUList]\n"
                         "H0=/home/anna/letter.txt\n"
                         "H1=/home/anna/plan & budget.ods\n"
                         "H2=/home/anna/letter.txt\n"
                         "H3=/home/anna/photos/garden.png\n"
                         "H4=/home/anna/old.txt\n"
                         "[Other]\n"
                         "H0=/elsewhere.txt\n";
  auto* ini = new TZKTIniCtrl(form_);
  ini->SetIniPrefix(ppFixed);
  ini->SetIniFile(vcl::Utf8ToString(file));
  ini->SetTarget(itIniFile);
  list_->SetIniUse(ioUseLink);
  list_->SetIniLink(ini);
  list_->SetStyle(msCreateSubMenu);
  list_->SetMenuItem(Item(u"Open"));
  list_->ReadData();
  // Up to MaxEntries (4) keys are read; the repeated entry keeps its first place.
  EXPECT_EQ(Entries(*list_),
            (std::vector<String>{u"/home/anna/letter.txt", u"/home/anna/plan & budget.ods",
                                 u"/home/anna/photos/garden.png"}));
  EXPECT_EQ(Captions(*Item(u"Open")),
            "&1 /home/anna/letter.txt|&2 /home/anna/plan && budget.ods|"
            "&3 /home/anna/photos/garden.png");
  // Adding a fourth entry fills MaxEntries. WriteData rewrites the list's section as H0 to H3,
  // dropping the old H4 and leaving [Other] untouched.
  list_->Add(u"/home/anna/notes.md");
  list_->WriteData();
  std::stringstream stored;
  stored << std::ifstream(file).rdbuf();
  EXPECT_EQ(stored.str(),
            "[frmMain.MRUList]\n"
            "H0=/home/anna/notes.md\n"
            "H1=/home/anna/letter.txt\n"
            "H2=/home/anna/plan & budget.ods\n"
            "H3=/home/anna/photos/garden.png\n"
            "[Other]\n"
            "H0=/elsewhere.txt\n");
  // Without an ini control nothing is read or written.
  list_->SetIniUse(ioNone);
  list_->RemoveAll();
  list_->ReadData();
  EXPECT_TRUE(Entries(*list_).empty());
}

}  // namespace
}  // namespace zkt::testing
