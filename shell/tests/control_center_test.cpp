// The control center driven headless through real input: pages, bar items, the description and
// no-demo pages, link navigation, hint switching and the placement of hosted forms.

#include "shell/control_center.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "catalog/d_component_data.h"
#include "catalog/demo_table.h"
#include "controls/zkt_back_panel.h"
#include "controls/zkt_button.h"
#include "controls/zkt_button_bar.h"
#include "controls/zkt_button_bar_popup_menu.h"
#include "controls/zkt_edit.h"
#include "controls/zkt_header.h"
#include "controls/zkt_header_panel.h"
#include "controls/zkt_limage.h"
#include "controls/zkt_list_box.h"
#include "controls/zkt_rich_scroll_box.h"
#include "controls/zkt_simple_label.h"
#include "controls/zkt_speed_button.h"
#include "core/zkt_string_list.h"
#include "demos/placeholder/demo_placeholder.h"
#include "dialogs/zkt_hints.h"
#include "forms/zkt_caption_buttons.h"
#include "forms/zkt_form_display.h"
#include "platform/base/class_registry.h"
#include "platform/base/published.h"
#include "platform/os/clock.h"
#include "platform/os/shell_execute.h"
#include "platform/ui/hint_window.h"
#include "platform/ui/screen.h"
#include "platform/ui/themes/theme_services.h"
#include "platform/ui/timer.h"
#include "platform/ui/tree_view.h"
#include "platform/ui/window_system.h"
#include "shell/demo_runner.h"
#include "shell/examples/examples.h"
#include "shell/info_pages.h"
#include "shell/item_search.h"
#include "shell/keyboard_walk.h"
#include "shell/overview_page.h"
#include "shell/package_pages.h"
#include "shell/panoshow_forms.h"
#include "shell/platform_session.h"
#include "shell/quick_find_page.h"
#include "shell/source_view.h"
#include "shell/splash_form.h"
#include "shell/start_sequence.h"
#include "shell/tests/panoshow_fixture.h"
#include "shell/zkt_tip_dlg.h"

namespace panoshow {
namespace {

// A form of a size the test chooses, registered for a while under a demo form's name.
class SizedForm : public vcl::TForm {
 public:
  // Strips the border and sizes the form from the shared Size, so whatever the test stored there
  // before the display creates the form becomes its exact client size.
  explicit SizedForm(vcl::TComponent* owner) : vcl::TForm(owner) {
    SetBorderStyle(vcl::bsNone);
    SetBounds(0, 0, Size.X, Size.Y);
  }
  // Shared by every instance and read only in the constructor, so a new value affects only forms
  // created after it is set; it stays {0, 0} until a test assigns it.
  static inline vcl::TPoint Size;
  // The record is built once and registered under the label demo's form name, so when it replaces
  // that registration the shell creates a SizedForm wherever it would create the label's demo
  // form; the factory turns the owner object into a component first.
  static const vcl::TClassInfo& Class() {
    static const vcl::TClassInfo info(u"TfrmTZKTLabel", &vcl::TForm::StaticClassInfo(),
                                      [](vcl::TObject* owner) -> vcl::TObject* {
                                        return new SizedForm(vcl::detail::OwnerAsComponent(owner));
                                      });
    return info;
  }
};

using vcl::String;
using vcl::TPoint;

// Fixture adding mouse helpers on top of the base fixture's center_, Input(), Pump(), clock_ and
// session_; every helper clicks through real input in screen coordinates and pumps afterwards, so
// callers check state only after the messages were handled.
class ControlCenterTest : public PanoshowTest {
 protected:
  // Also with another pointer button.
  void ClickAt(vcl::TControl& control, TPoint p,
               vcl::TPointerButton button = vcl::TPointerButton::Left) {
    // Input is injected in screen coordinates, so the control-relative point is converted before
    // clicking.
    const TPoint screen = control.ClientToScreen(p);
    Input().Click(screen.X, screen.Y, button);
    Pump();
  }
  void ClickTop(int tag) {
    // When no top-row button carries the tag, the fatal assertion ends this helper instead of
    // dereferencing null.
    zkt::TZKTSpeedButton* button = center_->TopButton(tag);
    ASSERT_NE(button, nullptr);
    ClickAt(*button, {button->Width() / 2, button->Height() / 2});
  }
  // Opens the section by clicking its button and then the item, scrolling down with the
  // bar's lower arrow zone until the item shows.
  void ClickBarItem(int section, int index) {
    // The rest of the helper works on the bar directly, by hit-testing its own coordinates.
    zkt::TZKTButtonBar& bar = *center_->buttonbar;
    // A section header is clicked only when another section is open, so an already open section is
    // never clicked again.
    if (bar.Open() != section) {
      // FindPoint scans the bar for the first point whose hit test names this section's button.
      TPoint at = FindPoint(bar, [&](TPoint p) { return bar.SectionButtonAt(p) == section; });
      ClickAt(bar, at);
      // Pumps many times so the switch to the new section has completed before Open() is checked.
      for (int i = 0; i < 200; ++i) Pump();
      ASSERT_EQ(bar.Open(), section);
    }
    // Up to 100 rounds: each either finds the item in view and clicks it, or scrolls one step down
    // and looks again.
    for (int tries = 0; tries < 100; ++tries) {
      // Points in the arrow zones and edge bands are excluded, because a click there scrolls the
      // list rather than opening the item under it.
      const TPoint at =
          FindPoint(bar, [&](TPoint p) { return bar.ItemAt(p) == index && !InScrollZone(p); });
      // FindPoint answers {-1, -1} when nothing matched, so a negative X means the item is not in
      // view yet.
      if (at.X >= 0) {
        ClickAt(bar, at);
        return;
      }
      // Hold the mouse on the lower arrow for one step of the bar's scroll timer.
      const vcl::TRect down = bar.OpenSection()->ScrollDownRect();
      ASSERT_FALSE(down.IsEmpty()) << "no arrow to scroll with";
      const TPoint arrow =
          bar.ClientToScreen({(down.Left + down.Right) / 2, (down.Top + down.Bottom) / 2});
      // The pointer is moved onto the arrow's centre before the press, so the press lands on the
      // arrow.
      Input().MouseMove(arrow.X, arrow.Y);
      Input().MouseDown();
      // Advancing the test clock by 60 and pumping three times lets the bar's scroll timer fire
      // while the button is held, without real waiting.
      for (int step = 0; step < 3; ++step) {
        clock_.Advance(60);
        Pump();
      }
      // Releasing ends the scroll, so the next FindPoint sees a list that no longer moves.
      Input().MouseUp();
      Pump();
    }
    // Reached only after 100 scroll rounds never brought the item into view.
    FAIL() << "item " << index << " of section " << section << " never showed";
  }
  // The arrows and the edge bands of the item area scroll instead of clicking.
  bool InScrollZone(TPoint p) const {
    // Expects a section to be open; ClickBarItem calls this only after Open() matched the wanted
    // section.
    const zkt::TZKTButtonBarSection* section = center_->buttonbar->OpenSection();
    const vcl::TRect area = section->ClientRect();
    // Besides both arrow rectangles, the 6-pixel bands at the top and bottom of the section's
    // client area count as scroll zones: with Top 0 and Bottom 300, rows 0 to 5 and 294 to 299 are
    // rejected.
    return PtInRect(section->ScrollUpRect(), p) || PtInRect(section->ScrollDownRect(), p) ||
           p.Y < area.Top + 6 || p.Y >= area.Bottom - 6;
  }
  // Samples a coarse grid, keeping one pixel off each border: rows every 3 pixels from y = 1,
  // columns from the horizontal middle rightwards in steps of 200. With Width 180 only x = 90 is
  // tried, since 290 is past 179; the first hit in top-to-bottom order wins.
  template <typename Test>
  TPoint FindPoint(vcl::TControl& control, Test test) {
    for (int y = 1; y < control.Height() - 1; y += 3)
      for (int x = control.Width() / 2; x < control.Width() - 1; x += 200)
        if (test({x, y})) return {x, y};
    return {-1, -1};
  }
  // The form currently shown in the center's form display, or null when it hosts none.
  vcl::TCustomForm* Hosted() const { return center_->FormDisplay->ActiveForm(); }
  // Whether the center currently lets hints show; demo items whose hints would clash turn this
  // off.
  bool HintOn() const { return center_->HintEnabled(); }
};

// Checks the state the fixture starts in: the welcome button pressed, the info, picture and
// section panels hidden, the welcome form hosted, and the fixed caption, client size and section
// count.
TEST_F(ControlCenterTest, StartsOnTheWelcomePage) {
  EXPECT_TRUE(center_->TopButton(10)->Pressed());
  EXPECT_FALSE(center_->info->Visible());
  EXPECT_FALSE(center_->minipic->Visible());
  EXPECT_FALSE(center_->hpanel->Visible());
  ASSERT_NE(Hosted(), nullptr);
  EXPECT_EQ(Hosted()->ClassName(), u"TfrmZKTNimbletec_Welcome");
  EXPECT_EQ(center_->Caption(), u"ZKT-Tools Demo ControlCenter");
  EXPECT_EQ(center_->ClientWidth(), 901);
  EXPECT_EQ(center_->ClientHeight(), 631);
  EXPECT_EQ(center_->buttonbar->Sections()->Count(), 10);
}

TEST_F(ControlCenterTest, EveryItemsIconIsItsComponentsCatalogPicture) {
  const auto sections = BarSections();
  // Starts at 1 because section 0, the general pages, has no component captions in the list; its
  // picture count is checked after the loop.
  for (int s = 1; s < static_cast<int>(sections.size()); ++s) {
    const int entry = sections[s].IconEntry;
    const vcl::TStrings& lines = *d_cdata->ms->GetArrayItem(entry)->Items();
    ASSERT_EQ(d_cdata->mi->GetArrayItem(entry)->Count(),
              static_cast<int>(sections[s].Items.size()));
    for (const TBarItem& item : sections[s].Items)
      EXPECT_EQ(lines.Strings(3 * item.ImageIndex), item.Caption) << s;
  }
  // The general section's own strip holds a picture for each of its items.
  EXPECT_EQ(d_cdata->mi->GetArrayItem(sections[0].IconEntry)->Count(),
            static_cast<int>(sections[0].Items.size()));
}

// The welcome page comes last, so the walk ends where the center started.
TEST_F(ControlCenterTest, TopRowButtonsShowTheirPagesAndFreeThePrevious) {
  const struct {
    int Tag;
    const char16_t* Page;
    const char16_t* Header;
  } pages[] = {{20, u"TfrmZKTNimbletec_Components", u"ZKT-Tools Component Overview"},
               {40, u"TfrmZKTNimbletec_OtherSay", u"ZKT-Tools Reviews"},
               {50, u"TfrmZKTNimbletec_Order", u"ZKT-Tools Order Information"},
               {60, u"TfrmZKTNimbletec_Contact", u"ZKT Nimbletec Contact Info"},
               {10, u"TfrmZKTNimbletec_Welcome", u"Welcome to ZKT-Tools Panoshow!"}};
  // After each click exactly one form is hosted, which shows the previous page was freed and not
  // kept behind the new one.
  for (const auto& page : pages) {
    ClickTop(page.Tag);
    ASSERT_NE(Hosted(), nullptr);
    EXPECT_EQ(Hosted()->ClassName(), page.Page);
    EXPECT_EQ(center_->FormDisplay->FormCount(), 1);
    EXPECT_TRUE(center_->TopButton(page.Tag)->Pressed());
    // The header caption follows the page shown.
    EXPECT_EQ(center_->ZKTHeader->Caption(), page.Header);
  }
}

// Top tag 30 opens the Quick Find page.
TEST_F(ControlCenterTest, QuickFindLoadsItsTreeAndNamesCatalogComponents) {
  ClickTop(30);
  auto* page = dynamic_cast<TfrmZKTNimbletec_ZKTTools_QuickFind*>(Hosted());
  ASSERT_NE(page, nullptr);
  // All nodes of the tree, at every level; the loop below checks only the leaves.
  const std::vector<vcl::TTreeNode*> nodes = page->qv->Items().AllNodes();
  ASSERT_FALSE(nodes.empty());
  int leaves = 0;
  for (const vcl::TTreeNode* node : nodes) {
    // Nodes with children are grouping levels and carry no component name.
    if (node->HasChildren()) continue;
    // Every leaf must sit at level 2 and its text must equal some bar item's caption in any
    // section.
    ++leaves;
    EXPECT_EQ(node->Level(), 2) << vcl::StringToUtf8(node->Text());
    bool in_catalog = false;
    for (const TBarSection& section : BarSections())
      for (const TBarItem& item : section.Items) in_catalog |= item.Caption == node->Text();
    EXPECT_TRUE(in_catalog) << vcl::StringToUtf8(node->Text());
  }
  // More than 20 leaves means the tree really loaded rather than yielding a handful of nodes.
  EXPECT_GT(leaves, 20);

  // A text that is no tree leaves it empty, says so, and gives the cursor back.
  page->sl->GetArrayItem(0)->Items()->SetText(u"Task\n\t\t\tToo deep");
  page->FormShow(page);
  // The rejected text leaves the tree with no nodes at all rather than a partial tree.
  EXPECT_EQ(page->qv->Items().Count(), 0);
  EXPECT_NE(page->status->Caption().find(u"could not be read"), String::npos);
  // The busy cursor set while reading is put back even when reading fails.
  EXPECT_EQ(vcl::Screen->Cursor(), vcl::crDefault);
}

// Top tag 100 presses btnView, shows the section panel and heads the page "Components Overview";
// returning to the welcome page hides the panel again.
TEST_F(ControlCenterTest, ClickingAnItemFromTheWelcomePageShowsThatItem) {
  ClickTop(100);
  EXPECT_TRUE(center_->btnView->Pressed());
  EXPECT_TRUE(center_->hpanel->Visible());
  EXPECT_EQ(center_->ZKTHeader->Caption(), u"Components Overview");
  ClickTop(10);
  EXPECT_FALSE(center_->hpanel->Visible());
  // The page closed the panel; a start point opens it again and clicks through it.
  GoToStartPoint(*center_, 1, 9, -1);
  ASSERT_NE(Hosted(), nullptr);
  EXPECT_EQ(Hosted()->ClassName(), u"TfrmTZKTButton");
  EXPECT_EQ(center_->info->Caption(), u"TZKTButton");
  EXPECT_EQ(center_->minipic->ListIndex(), 0);
  EXPECT_EQ(center_->minipic->ImageIndex(), 9);
}

// Items are opened by calling the bar's click handler directly, skipping the mouse. The
// description reads "Component Description:", the catalog text, then, only for items with a note,
// an empty line and the note.
TEST_F(ControlCenterTest, NoDemoPagesTellWhy) {
  ClickTop(100);
  center_->buttonbarItemClick(nullptr, 7, 12);  // TZKTTrayIcon
  auto* page = dynamic_cast<TfrmNoDemo*>(Hosted());
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(center_->info->Caption(), u"Demo not available!");
  EXPECT_EQ(page->comp->Caption(), u"TZKTTrayIcon");
  EXPECT_EQ(page->desc->Caption(),
            u"Component Description:\rPuts an icon with a menu into the notification area.\r\r"
            u"Demo for this component can be found in the Other\\ZKT Sys\\ZKTTrayIcon folder");

  // Item 5 of section 7 carries note 1, whose text follows the empty line.
  center_->buttonbarItemClick(nullptr, 7, 5);  // TZKTOneInstance: note 1
  page = dynamic_cast<TfrmNoDemo*>(Hosted());
  ASSERT_NE(page, nullptr);
  EXPECT_NE(page->desc->Caption().find(u"\r\rThe single-instance component is at work"),
            String::npos);
  // An item without a note has no empty line anywhere in its description.
  center_->buttonbarItemClick(nullptr, 1, 21);  // TZKTStaticText: no note
  page = dynamic_cast<TfrmNoDemo*>(Hosted());
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->desc->Caption().find(u"\r\r"), String::npos);

  // A package the catalog does not hold keeps the stored text; a note past the list adds none.
  page->Describe(u"TZKTStaticText", u"ZKT Nowhere", 1);
  EXPECT_EQ(page->desc->Caption().find(u"\r\r"), String::npos);
  page->Describe(u"TZKTStaticText", u"ZKT Std", 99);
  EXPECT_EQ(page->desc->Caption().find(u"\r\r"), String::npos);
}

// The items whose live demos came later keep their no-demo page, which opens the demo.
TEST_F(ControlCenterTest, NoDemoPagesOfferTheLiveDemosThereAre) {
  ClickTop(100);
  const std::vector<TBarItem>& items = BarSections()[7].Items;
  int offered = 0;
  for (int index = 0; index < static_cast<int>(items.size()); ++index) {
    // Items that open a form or a document directly have no no-demo page and are skipped.
    if (LookUpTarget(7, items[index]).What != TDemoTarget::Kind::NoDemo) continue;
    SCOPED_TRACE(vcl::StringToUtf8(items[index].Caption));
    const String demo = OfferedDemo(items[index].Caption);
    center_->buttonbarItemClick(nullptr, 7, index);
    auto* page = dynamic_cast<TfrmNoDemo*>(Hosted());
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->btnDemo, nullptr);
    EXPECT_EQ(page->btnDemo->Visible(), !demo.empty());
    if (demo.empty()) continue;
    ++offered;
    // Click() fires the handler without a mouse event; the pump lets the switch of hosted form
    // finish before it is checked.
    page->btnDemo->Click();
    Pump();
    ASSERT_NE(Hosted(), nullptr);
    EXPECT_EQ(Hosted()->ClassName(), demo);
    EXPECT_EQ(center_->info->Caption(), items[index].Caption);
  }
  EXPECT_EQ(offered, 6);
}

// Document items differ by heading: item 13 of section 0 heads its text "Info:" and places comp 10
// pixels right of that label's right edge, while item 2 uses "Package Description:" with comp at
// the fixed left 233. They load rich documents 9 and 11.
TEST_F(ControlCenterTest, DescriptionPagesHeadInfoWithoutPack) {
  ClickTop(100);
  center_->buttonbarItemClick(nullptr, 0, 13);  // Tab ZKT Old
  auto* page = dynamic_cast<TfrmRichDescription*>(Hosted());
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->infodesc->Caption(), u"Info:");
  EXPECT_EQ(page->comp->Left(), page->infodesc->Left() + page->infodesc->Width() + 10);
  EXPECT_EQ(page->info->RichStorageItem(), 9);

  center_->buttonbarItemClick(nullptr, 0, 2);  // ZKT Ledger Pack
  page = dynamic_cast<TfrmRichDescription*>(Hosted());
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->infodesc->Caption(), u"Package Description:");
  EXPECT_EQ(page->comp->Left(), 233);
  EXPECT_EQ(page->info->RichStorageItem(), 11);
}

// UM_SELECTPACKAGE carries a code in its first parameter; each listed code must host the overview
// with that package's tab caption and press top button 20. Code 101 is absent from the list, and
// the overview then shows package 0.
TEST_F(ControlCenterTest, PackageCodesShowTheOverviewWithThatPackage) {
  const struct {
    int Code;
    const char16_t* Package;
  } codes[] = {{100, u"ZKT DB"},     {102, u"ZKT Rich"},  {104, u"ZKT Web"}, {106, u"ZKT Chart"},
               {107, u"ZKT Script"}, {108, u"ZKT Print"}, {109, u"ZKT Old"}, {110, u"ToolBar97"}};
  for (const auto& c : codes) {
    ClickTop(100);
    // The message is posted, not sent, so nothing happens until Pump handles the queue.
    vcl::TWindowSystem::Current().PostMessage(center_->Handle(), UM_SELECTPACKAGE, c.Code, 0);
    Pump();
    auto* overview = dynamic_cast<TfrmZKTNimbletec_Components*>(Hosted());
    ASSERT_NE(overview, nullptr) << c.Code;
    EXPECT_EQ(overview->ctab->Caption(), c.Package);
    EXPECT_TRUE(center_->TopButton(20)->Pressed());
  }
  vcl::TWindowSystem::Current().PostMessage(center_->Handle(), UM_SELECTPACKAGE, 101, 0);
  Pump();
  auto* overview = dynamic_cast<TfrmZKTNimbletec_Components*>(Hosted());
  ASSERT_NE(overview, nullptr);
  EXPECT_EQ(overview->ShownPackage(), 0);
}

// Where the link with that address lies in the box, or {-1, -1}.
TPoint LinkPoint(const zkt::TZKTRichScrollBox& box, const String& address) {
  for (int y = 1; y < box.Height() - 1; y += 2)
    for (int x = 1; x < box.Width() - 20; x += 3) {
      const int link = box.LinkAtPos(x, y);
      // LinkAtPos answers a negative index where no link lies.
      if (link >= 0 && box.Links().Link(link)->LinkAddress() == address) return {x, y};
    }
  return {-1, -1};
}

TEST_F(ControlCenterTest, LinksOpenAddressesOrShowTheirPackageInTheOverview) {
  // A stand-in opener that notes what it was asked to open.
  const std::string folder = ::testing::TempDir() + "/opener_" + std::to_string(::getpid());
  std::filesystem::create_directories(folder);
  const std::string opener = folder + "/opener.sh", log = folder + "/opened";
  {
    std::ofstream script(opener);
    // The script appends its first argument to the log, so each open leaves one line.
    script << "#!/bin/sh\necho \"$1\" >> '" << log << "'\n";
  }
  // Sets the permissions to owner read, write and execute, replacing the earlier ones, so the
  // script can run.
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
  vcl::TShellPrograms programs;
  programs.Opener = opener;
  // SetShellPrograms hands back the configuration it replaced, which is put back at the end of the
  // test.
  const vcl::TShellPrograms previous = vcl::SetShellPrograms(programs);
  // The opener runs as a separate process and may write after the click returns, so the log is
  // polled up to 500 times with 10 ms sleeps, about 5 seconds, until it holds the wanted line
  // count; whatever was read is returned, even if fewer lines.
  auto opened = [&](size_t lines) {
    std::vector<std::string> seen;
    for (int wait = 0; wait < 500; ++wait) {
      seen.clear();
      std::ifstream in(log);
      for (std::string line; std::getline(in, line);) seen.push_back(line);
      if (seen.size() >= lines) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return seen;
  };

  ClickTop(100);
  center_->buttonbarItemClick(nullptr, 0, 2);  // document 11
  auto* page = dynamic_cast<TfrmRichDescription*>(Hosted());
  ASSERT_NE(page, nullptr);
  // The pump lets the rich box lay out its text before link positions are looked up.
  Pump();
  const String web = u"https://www.example.com/products/zkt-ledger";
  TPoint at = LinkPoint(*page->info, web);
  ASSERT_GE(at.X, 0);
  ClickAt(*page->info, at);
  ClickAt(*page->info, at, vcl::TPointerButton::Right);
  // Both buttons open the address as it stands; the page stays.
  EXPECT_EQ(opened(2), (std::vector<std::string>{vcl::StringToUtf8(web), vcl::StringToUtf8(web)}));
  EXPECT_EQ(Hosted(), page);

  // Document 9 leads to document 10 by name; its package link then shows ToolBar97.
  for (const vcl::TPointerButton button : {vcl::TPointerButton::Left, vcl::TPointerButton::Right}) {
    center_->buttonbarItemClick(nullptr, 0, 13);
    page = dynamic_cast<TfrmRichDescription*>(Hosted());
    ASSERT_NE(page, nullptr);
    Pump();
    at = LinkPoint(*page->info, u"Toolbar97");
    ASSERT_GE(at.X, 0);
    ClickAt(*page->info, at);
    // The document switch is already done when the click returns, before any further pump.
    ASSERT_EQ(page->info->RichStorageItem(), 10);
    Pump();
    at = LinkPoint(*page->info, u"www.example.com/toolbar97");
    ASSERT_GE(at.X, 0);
    ClickAt(*page->info, at, button);
    auto* overview = dynamic_cast<TfrmZKTNimbletec_Components*>(Hosted());
    ASSERT_NE(overview, nullptr);
    EXPECT_EQ(overview->ctab->Caption(), u"ToolBar97");
  }
  // Still two lines: neither package link click reached the opener.
  EXPECT_EQ(opened(2).size(), 2u);
  vcl::SetShellPrograms(previous);
  std::filesystem::remove_all(folder);
}

// Folder and Open are replaced by lambdas, so the file lands in a test folder and opening it only
// records the path instead of launching a viewer.
TEST_F(ControlCenterTest, TheOrderFormGoesToTheDataFolderOnceAndFailuresAreShown) {
  ClickTop(50);
  auto* page = dynamic_cast<TfrmZKTNimbletec_Order*>(Hosted());
  ASSERT_NE(page, nullptr);
  const std::string folder = ::testing::TempDir() + "/order_" + std::to_string(::getpid());
  std::filesystem::create_directories(folder);
  page->Folder = [&] { return vcl::Utf8ToString(folder); };
  std::vector<String> opened;
  page->Open = [&](const String& path) {
    opened.push_back(path);
    return true;
  };
  auto* button = dynamic_cast<vcl::TControl*>(page->FindComponent(u"btnOrderForm"));
  ASSERT_NE(button, nullptr);
  ClickAt(*button, {button->Width() / 2, button->Height() / 2});
  // The page writes the form under this fixed name in the folder Folder returns.
  const std::string file = folder + "/ZKT-Tools Order Form.pdf";
  ASSERT_EQ(opened, std::vector<String>{vcl::Utf8ToString(file)});
  std::ifstream written(file, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
  // The written bytes begin with the PDF header.
  EXPECT_EQ(bytes.substr(0, 5), "%PDF-");

  // A form already there is opened as it is.
  std::ofstream(file, std::ios::trunc) << "kept";
  ClickAt(*button, {button->Width() / 2, button->Height() / 2});
  EXPECT_EQ(opened.size(), 2u);
  std::ifstream again(file);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>()),
            "kept");

  // A folder that cannot take the file: nothing opens and the page says so.
  page->Folder = [&] { return vcl::Utf8ToString(folder + "/missing/deeper"); };
  ClickAt(*button, {button->Width() / 2, button->Height() / 2});
  EXPECT_EQ(opened.size(), 2u);
  EXPECT_NE(page->status->Caption().find(u"could not be saved"), String::npos);
  std::filesystem::remove_all(folder);
}

// Package 3 is selected, then the last tab entry, the summary row, is clicked; the overview must
// keep package 3 and its row count. Clearing package 3's catalog lines afterwards and repainting
// must keep the rows, which then paint empty.
TEST_F(ControlCenterTest, OverviewIgnoresItsSummaryRowAndDrawsRowsWithoutLinesEmpty) {
  ClickTop(20);
  auto* overview = dynamic_cast<TfrmZKTNimbletec_Components*>(Hosted());
  ASSERT_NE(overview, nullptr);
  overview->SelectPackage(3);
  ASSERT_EQ(overview->ShownPackage(), 3);
  const int rows = overview->lb->Items()->Count();
  overview->ltabs->SetItemIndex(overview->ltabs->Items()->Count() - 1);
  overview->ltabsClick(overview->ltabs);
  EXPECT_EQ(overview->ShownPackage(), 3);
  EXPECT_EQ(overview->lb->Items()->Count(), rows);
  // A package whose lines are gone keeps its rows; they paint empty.
  d_cdata->ms->GetArrayItem(3)->Items()->Clear();
  overview->lb->Invalidate();
  Pump();
  EXPECT_EQ(overview->lb->Items()->Count(), rows);
}

// ApplyDisplayLooks takes a colour depth and a theming flag: 8 bits or themes drop the top panel's
// image list, and 32 bits without themes restore it.
TEST_F(ControlCenterTest, DisplaysOfFewColoursOrWithThemesGoWithoutTheTopPicture) {
  EXPECT_NE(center_->toppanel->ImageList(), nullptr);
  center_->ApplyDisplayLooks(8, false);
  EXPECT_EQ(center_->toppanel->ImageList(), nullptr);
  center_->ApplyDisplayLooks(32, true);
  EXPECT_EQ(center_->toppanel->ImageList(), nullptr);
  center_->ApplyDisplayLooks(32, false);
  EXPECT_NE(center_->toppanel->ImageList(), nullptr);
  EXPECT_EQ(center_->TopButton(10)->ButtonStyle(), zkt::ubsExplorerColored);
}

TEST_F(ControlCenterTest, TheLookSwitchTurnsTheShownDemoAndTheNextThemedAndBack) {
  const auto sections = BarSections();
  // Index of the section-1 item with this caption, or -1 when none has it.
  const auto item = [&](const char16_t* caption) {
    const auto& items = sections[1].Items;
    for (size_t i = 0; i < items.size(); ++i)
      if (items[i].Caption == caption) return static_cast<int>(i);
    return -1;
  };
  // Pumps so pending painting is done, then captures the hosted form's window as a bitmap.
  const auto shown = [&] {
    Pump();
    return session_.Headless()->Backend().CaptureWindow(Hosted()->Handle());
  };
  // Images differ when their sizes differ or when any scan line differs in any of its Width
  // elements.
  const auto same = [](const vcl::TBitmap& a, const vcl::TBitmap& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int y = 0; y < a.Height(); ++y)
      if (!std::equal(a.ScanLine(y), a.ScanLine(y) + a.Width(), b.ScanLine(y))) return false;
    return true;
  };
  // The test needs themes off at the start, so the first capture is the classic look.
  ASSERT_FALSE(vcl::ThemeServices().Enabled());
  ClickTop(100);
  ClickBarItem(1, item(u"TZKTCheckBox"));
  ASSERT_EQ(Hosted()->ClassName(), u"TfrmTZKTCheckBox");
  const auto classic = shown();
  // Each click on btnLook, at its horizontal centre and 10 pixels down, toggles themes for the
  // whole program; the shown demo repaints in the new look.
  ClickAt(*center_->btnLook, {center_->btnLook->Width() / 2, 10});
  EXPECT_TRUE(vcl::ThemeServices().Enabled());
  EXPECT_FALSE(same(*classic, *shown())) << "the check boxes take the themed look";
  ClickAt(*center_->btnLook, {center_->btnLook->Width() / 2, 10});
  EXPECT_FALSE(vcl::ThemeServices().Enabled());
  // Turning themes off again must give back exactly the classic pixels.
  EXPECT_TRUE(same(*classic, *shown())) << "and give it back";

  // The choice holds for the next demo opened.
  ClickAt(*center_->btnLook, {center_->btnLook->Width() / 2, 10});
  ClickBarItem(1, item(u"TZKTRadioGroup"));
  ASSERT_EQ(Hosted()->ClassName(), u"TfrmTZKTRadioGroup");
  EXPECT_TRUE(center_->btnLook->Pressed());
  const auto themed = shown();
  ClickAt(*center_->btnLook, {center_->btnLook->Width() / 2, 10});
  EXPECT_FALSE(same(*themed, *shown()));
}

// Pinning the section panel by code, not by the view button, enters the same view mode: btnView
// pressed, info shown and the overview header.
TEST_F(ControlCenterTest, PinningTheSectionPanelEntersViewMode) {
  EXPECT_FALSE(center_->btnView->Pressed());
  center_->hpanel->OpenFixed();
  Pump();
  EXPECT_TRUE(center_->btnView->Pressed());
  EXPECT_TRUE(center_->info->Visible());
  ASSERT_NE(Hosted(), nullptr);
  EXPECT_EQ(center_->ZKTHeader->Caption(), u"Components Overview");
}

// Each about box is a splash of its own, with its own single-instance component: a second one
// opens once the first has gone. A click on its picture or on its panel closes it.
TEST_F(ControlCenterTest, InfoShowsTheSplashAsAModalAboutBoxThatAClickCloses) {
  // Two click points, one on the picture and one near the left edge on the panel; each round opens
  // a fresh about box.
  for (const TPoint where : {TPoint{20, 20}, TPoint{3, 240}}) {
    SCOPED_TRACE(where.X);
    bool seen_modal = false;
    // The headless backend calls this hook each time a message loop waits. It advances the test
    // clock by the requested timeout, then clicks a visible about box and records whether it was
    // modal; the clicks repeat on every wait until one finds the box modal, after which the hook
    // does nothing more.
    session_.Headless()->Backend().OnWait = [&](int timeoutMs) {
      if (timeoutMs > 0) clock_.Advance(static_cast<uint32_t>(timeoutMs));
      for (int i = 0; i < vcl::Screen->FormCount(); ++i) {
        auto* about = dynamic_cast<Tfrmsplash*>(vcl::Screen->Forms(i));
        if (about == nullptr || !about->Visible() || seen_modal) continue;
        seen_modal = about->FormState().Contains(vcl::fsModal);
        const TPoint at = about->ClientToScreen(where);
        Input().Click(at.X, at.Y);
      }
    };
    // Top tag 900 opens the about box modally, so the click returns only after the hook's click
    // has closed it.
    ClickTop(900);
    EXPECT_TRUE(seen_modal);
    // No form left on the screen is an about box, so the closed box was freed and not just hidden.
    for (int i = 0; i < vcl::Screen->FormCount(); ++i)
      EXPECT_EQ(dynamic_cast<Tfrmsplash*>(vcl::Screen->Forms(i)), nullptr)
          << "the about box is freed";
  }
  // The main window reacts again.
  ClickTop(40);
  EXPECT_EQ(Hosted()->ClassName(), u"TfrmZKTNimbletec_OtherSay");
}

TEST_F(ControlCenterTest, TheTipButtonInTheTitleBarOpensTheTipsDialog) {
  auto* tips = dynamic_cast<zkt::TZKTTipDlg*>(center_->FindComponent(u"ZKTTipDlg"));
  auto* caption_buttons =
      dynamic_cast<zkt::TZKTCaptionButtons*>(center_->FindComponent(u"ZKTCaptionButtons1"));
  ASSERT_NE(tips, nullptr);
  ASSERT_NE(caption_buttons, nullptr);
  // The title bar holds exactly one caption button, the Tip button checked next.
  ASSERT_EQ(caption_buttons->Buttons()->Count(), 1);
  const zkt::TZKTCaptionButton& tip = *caption_buttons->Buttons()->Items(0);
  EXPECT_EQ(tip.Caption(), u"Tip");
  EXPECT_EQ(tip.Width(), 40);
  int tips_shown = -1;
  int waits = 0;
  // Throws after 10000 waits so a dialog that never closes ends the test instead of hanging it. It
  // advances the clock by each requested timeout and acts only once the dialog is the active form:
  // it records the tip count once and presses Enter.
  session_.Headless()->Backend().OnWait = [&](int timeoutMs) {
    if (++waits > 10000) throw vcl::EInvalidOperation(u"The tips dialog never closed");
    if (timeoutMs > 0) clock_.Advance(static_cast<uint32_t>(timeoutMs));
    // The explode effect runs first; the dialog takes keys once it is the active form.
    if (tips->OpenForm() == nullptr || tips_shown >= 0 ||
        vcl::Screen->ActiveForm() != tips->OpenForm())
      return;
    tips_shown = tips->TipsCount();
    Input().Key(vcl::VK_RETURN);
  };
  // Laying out the buttons first gives DisplayRect current values; the rectangle is relative to
  // the window's origin, so the center's Left and Top are added to click in screen coordinates.
  caption_buttons->LayoutButtons();
  const vcl::TRect r = tip.DisplayRect();
  Input().Click(center_->Left() + (r.Left + r.Right) / 2, center_->Top() + (r.Top + r.Bottom) / 2);
  Pump();
  // The dialog held nine tips when it became active.
  EXPECT_EQ(tips_shown, 9);
  EXPECT_EQ(tips->OpenForm(), nullptr) << "Enter closed it";
  EXPECT_TRUE(tips->ShowAtStart()) << "the dialog without its check box leaves it on";
}

// The components this build demonstrates live; every other demo form is the placeholder.
TEST(LiveDemos, ExactlyTheBuiltComponentsHaveRealDemos) {
  const std::set<String> live = {u"TZKTFaceController",
                                 u"TZKTSimpleLabel",
                                 u"TZKTLabel",
                                 u"TZKTGlyphLabel",
                                 u"TZKTDockLabel",
                                 u"TZKTSpeedButton",
                                 u"TZKTDockSpeedButton",
                                 u"TZKTHTMLLabel",
                                 u"TZKTButton",
                                 u"TZKTDockButton",
                                 u"TZKTSimplePanel",
                                 u"TZKTBackPanel",
                                 u"TZKTDrawEdge",
                                 u"TZKTGroupBox",
                                 u"TZKTCheckBox",
                                 u"TZKTRadioButton",
                                 u"TZKTRadioGroup",
                                 u"TZKTCheckGroup",
                                 u"TZKTButtonBar",
                                 u"TZKTButtonBarPopupMenu",
                                 u"TZKTSplitterPanel",
                                 u"TZKTScrollBox",
                                 u"TZKTFormDisplay",
                                 u"TZKTPanelFill",
                                 u"TZKTFill",
                                 u"TZKTHeader",
                                 u"TZKTHeaderPanel",
                                 u"TZKTHeaderPanelButton",
                                 u"TZKTLImage",
                                 u"TZKTNImage",
                                 u"TZKTImageListConnector",
                                 u"TZKTImageListVCLConnector",
                                 u"TZKTContainerCtrl",
                                 u"TZKTBitmapList",
                                 u"TZKTImageList",
                                 u"TZKTStringList",
                                 u"TZKTImageComboBox",
                                 u"TZKTColorComboBox",
                                 u"TZKTFontComboBox",
                                 u"TZKTFontSizeComboBox",
                                 u"TZKTWaveList",
                                 u"TZKTStackComponent",
                                 u"TZKTQueueComponent",
                                 u"TZKTListComponent",
                                 u"TZKTListBox",
                                 u"TZKTComboBox",
                                 u"TZKTHeaderListComboBox",
                                 u"TZKTTimerPool",
                                 u"TZKTIniCtrl",
                                 u"TZKTStopWatch",
                                 u"TZKTVersionInfo",
                                 u"TZKTDriveComboBox",
                                 u"TZKTPrinterComboBox",
                                 u"TZKTHint",
                                 u"TZKTShapeHint",
                                 u"TZKTMessageHint",
                                 u"TZKTMRUList",
                                 u"TZKTFileGrep",
                                 u"TZKTTxtPrinter",
                                 u"TZKTAlarmComponent",
                                 u"TZKTHiTimer",
                                 u"TZKTStarter",
                                 u"TZKTSendKeys",
                                 u"TZKTBack",
                                 u"TZKTFormFill",
                                 u"TZKTTreeComboBox",
                                 u"TZKTCheckListComboBox",
                                 u"TZKTScrollBar",
                                 u"TZKTTrackBar",
                                 u"TZKTShadowFill",
                                 u"TZKTTechnicalLine",
                                 u"TZKTCaptionButtons",
                                 u"TZKTFormStyler",
                                 u"TZKTFormShape",
                                 u"TZKTForm",
                                 u"TZKTAniCtrl",
                                 u"TZKTWaveComp",
                                 u"TZKTFormShadow",
                                 u"TZKTSysMenu",
                                 u"TZKTPanelShape",
                                 u"TZKTWndButtonShape",
                                 u"TZKTButtonPanel",
                                 u"TZKTShapeControl",
                                 u"TZKTShapeButton",
                                 u"TZKTProgress",
                                 u"TZKTProgressFill",
                                 u"TZKTLEDLabel",
                                 u"TZKTRepeatedShape",
                                 u"TZKTMMButton",
                                 u"TZKT3DEffectButton",
                                 u"TZKTMMButtonFaceController",
                                 u"TZKTEdit",
                                 u"TZKTMaskEdit",
                                 u"TZKTMemo",
                                 u"TZKTImageListBox",
                                 u"TZKTCheckListBox",
                                 u"TZKTExtListBox",
                                 u"TZKTCalculatorEdit",
                                 u"TZKTFontListBox",
                                 u"TZKTFontSizeListBox",
                                 u"TZKTColorListBox",
                                 u"TZKTCalculatorDlg",
                                 u"TZKTFormFontDialog",
                                 u"TZKTMessageBoxDlg",
                                 u"TZKTFormPageSetupDialog",
                                 u"TZKTFormPrinterSetupDialog",
                                 u"TZKTFormPrintCommDialog",
                                 u"TZKTFormOpenDialog",
                                 u"TZKTFormSaveDialog",
                                 u"TZKTFormColorDialog",
                                 u"TZKTFormFolderDialog",
                                 u"TZKTFormChangeIconDialog",
                                 u"TZKTFormInsertObjectDialog",
                                 u"TZKTAboutDlg",
                                 u"TZKTInputDlg",
                                 u"TZKTCheckListDlg",
                                 u"TZKTCalendarDlg",
                                 u"TZKTTextEditDlg",
                                 u"TZKTBrowseDlg",
                                 u"TZKTDirDlg",
                                 u"TZKTTipDlg",
                                 u"TZKTWindowListDlg",
                                 u"TZKTEditAutoComplete",
                                 u"TZKTEditActions",
                                 u"TZKTCalendarEdit",
                                 u"TZKTBrowseEdit",
                                 u"TZKTColorEdit",
                                 u"TZKTFileOpenEdit",
                                 u"TZKTFileSaveEdit",
                                 u"TZKTExtSpinEdit",
                                 u"TZKTStatusBar",
                                 u"TZKTCalendar",
                                 u"TZKTCalendar Demo 2",
                                 u"TZKTClock",
                                 u"TZKTCalculator",
                                 u"TZKTCalculatorComboBox",
                                 u"TZKTCalendarCombo",
                                 u"TZKTTrackBarComboBox",
                                 u"TZKTFormTabControl",
                                 u"TZKTAssist",
                                 u"TZKTTabControl",
                                 u"TZKTPageControl",
                                 u"TZKTNoteBook",
                                 u"TZKTDlgButtonPanel",
                                 u"TZKTCaptionPanel",
                                 u"TZKTCaptionPanelGroup",
                                 u"TZKTSysInfo",
                                 u"TZKTApplicationCtrl",
                                 u"TZKTPopupMenu",
                                 u"TZKTMousePositioner",
                                 u"TZKTMouseFencer",
                                 u"TZKTFileCtrl",
                                 u"TZKTInformationLabel",
                                 u"TZKTLabelFill",
                                 u"TZKTGraphicLabel",
                                 u"TZKTScrollText",
                                 u"TZKTTextContainer",
                                 u"TZKTTextLabel",
                                 u"TZKTTextPanel",
                                 u"TZKTTextScroll",
                                 u"TZKTTextCheckBox",
                                 u"TZKTTextRadioButton",
                                 u"TZKTTextButton",
                                 u"TZKTTextSpeedButton",
                                 u"TZKTTextListBox",
                                 u"TZKTTextRadioGroup",
                                 u"TZKTTextCheckGroup",
                                 u"TZKTTextHint",
                                 u"TZKTTextShapeHint"};
  // Collects the captions whose form turned out to be built, for the set comparison at the end.
  std::set<String> found;
  const auto sections = BarSections();
  // Section 0 holds the general pages, not components.
  for (int s = 1; s < static_cast<int>(sections.size()); ++s)
    for (const TBarItem& item : sections[s].Items) {
      const TDemoTarget target = LookUpTarget(s, item);
      if (target.What != TDemoTarget::Kind::Form) continue;
      // IsBuiltDemo takes the form class as UTF-8.
      const bool real = IsBuiltDemo(vcl::StringToUtf8(target.FormClass));
      EXPECT_EQ(real, live.contains(item.Caption)) << vcl::StringToUtf8(item.Caption);
      if (real) found.insert(item.Caption);
    }
  EXPECT_EQ(found, live);
}

TEST_F(ControlCenterTest, HintDemosSwitchTheHintWindowOff) {
  // The center's ZKTHint must be the pack's TZKTHint, whose Enabled state the steps check.
  auto* hint = dynamic_cast<zkt::TZKTHint*>(center_->ZKTHint);
  ASSERT_NE(hint, nullptr) << "the pack's own hint component";
  ClickTop(100);
  EXPECT_TRUE(HintOn());
  // The steps open hint-related demos in sections 7 and 9 and expect hints off, and ordinary items
  // that turn them back on; the last step checks that a return to an off item switches them off
  // again.
  const struct {
    int Section, Index;
    bool On;
  } steps[] = {{7, 7, false},  {7, 8, false}, {7, 9, true}, {9, 11, false},
               {9, 12, false}, {9, 0, true},  {7, 7, false}};
  for (const auto& step : steps) {
    center_->buttonbarItemClick(nullptr, step.Section, step.Index);
    EXPECT_EQ(hint->Enabled(), step.On) << step.Section << "/" << step.Index;
  }
  // Leaving the bar for a top page turns the hint back on.
  ClickTop(40);
  EXPECT_TRUE(hint->Enabled());
}

// Each case sizes the hosted form against the display: taller by 10 or wider by 10 means the form
// fills the display (fdpClient), while exactly equal or 100 smaller on both sides keeps it
// centred, so an equal size counts as fitting.
TEST_F(ControlCenterTest, TallOrWideFormsFillTheDisplayOthersAreCentred) {
  zkt::TZKTFormDisplay& display = *center_->FormDisplay;
  ClickTop(100);
  const int w = display.Width(), h = display.Height();
  const struct {
    int Width, Height;
    zkt::TZKTFormDisplayPosition Expected;
  } cases[] = {{w - 50, h + 10, zkt::fdpClient},
               {w + 10, h - 50, zkt::fdpClient},
               {w, h, zkt::fdpCenter},
               {w - 100, h - 100, zkt::fdpCenter}};
  // The label's demo form is, for this test, a form of the size each case names.
  const vcl::TClassInfo* placeholder = vcl::GetClass(u"TfrmTZKTLabel");
  ASSERT_NE(placeholder, nullptr);
  vcl::UnRegisterClass(*placeholder);
  vcl::RegisterClass(SizedForm::Class());
  for (const auto& c : cases) {
    SizedForm::Size = {c.Width, c.Height};
    // Each click creates a new form, which reads the Size set just before.
    center_->buttonbarItemClick(nullptr, 1, 2);
    ASSERT_NE(dynamic_cast<SizedForm*>(Hosted()), nullptr);
    EXPECT_EQ(display.Position(), c.Expected) << c.Width << "x" << c.Height;
  }
  vcl::UnRegisterClass(SizedForm::Class());
  vcl::RegisterClass(*placeholder);
}

// Item 1 of section 0 hosts the examples page, which starts on example 1 in its own display;
// buttons btn2 to btn5 each show their example and free the previous one.
TEST_F(ControlCenterTest, VisualExamplesSwitchWithTheirButtons) {
  ClickTop(100);
  center_->buttonbarItemClick(nullptr, 0, 1);
  auto* examples = dynamic_cast<TfrmExampleMain*>(Hosted());
  ASSERT_NE(examples, nullptr);
  EXPECT_EQ(examples->ShownExample(), 1);
  EXPECT_EQ(examples->display->ActiveForm()->ClassName(), u"TfrmExample1");
  for (int n = 2; n <= 5; ++n) {
    auto* button = dynamic_cast<vcl::TControl*>(examples->FindComponent(u"btn" + vcl::IntToStr(n)));
    ASSERT_NE(button, nullptr);
    ClickAt(*button, {button->Width() / 2, button->Height() / 2});
    EXPECT_EQ(examples->display->ActiveForm()->ClassName(), u"TfrmExample" + vcl::IntToStr(n));
    EXPECT_EQ(examples->display->FormCount(), 1);
  }
}

// Opens every item of every section through the mouse path. HasFatalFailure stops the whole test
// once ClickBarItem failed, since a fatal assertion there only returns from the helper.
TEST_F(ControlCenterTest, EveryBarItemOpensByMouseWithoutFailing) {
  ClickTop(100);
  const auto sections = BarSections();
  for (int s = 0; s < static_cast<int>(sections.size()); ++s) {
    for (int i = 0; i < static_cast<int>(sections[s].Items.size()); ++i) {
      const TBarItem& item = sections[s].Items[i];
      SCOPED_TRACE(ItemPath(s, i));
      ClickBarItem(s, i);
      if (HasFatalFailure()) return;
      vcl::TCustomForm* hosted = Hosted();
      ASSERT_NE(hosted, nullptr);
      EXPECT_EQ(center_->FormDisplay->FormCount(), 1);
      const TDemoTarget target = LookUpTarget(s, item);
      // The expected hosted form follows the item's target kind: a built demo's own class or else
      // the placeholder, the no-demo page, or the rich description page; an item with no target is
      // a failure.
      switch (target.What) {
        case TDemoTarget::Kind::Form:
          if (IsBuiltDemo(vcl::StringToUtf8(target.FormClass)))
            EXPECT_EQ(hosted->ClassName(), target.FormClass);
          else
            EXPECT_EQ(hosted->ClassName(), u"TfrmDemoPlaceholder");
          EXPECT_EQ(center_->info->Caption(), item.Caption);
          break;
        case TDemoTarget::Kind::NoDemo:
          EXPECT_EQ(hosted->ClassName(), u"TfrmNoDemo");
          EXPECT_EQ(center_->info->Caption(), u"Demo not available!");
          break;
        case TDemoTarget::Kind::Document:
          EXPECT_EQ(hosted->ClassName(), u"TfrmRichDescription");
          break;
        case TDemoTarget::Kind::None:
          ADD_FAILURE() << "an item that leads nowhere";
          break;
      }
      // Every item also sets the mini picture to its section's strip and its own image, and
      // switches hints off only where SwitchesHintOff says so.
      EXPECT_EQ(center_->minipic->ListIndex(), sections[s].IconEntry);
      EXPECT_EQ(center_->minipic->ImageIndex(), item.ImageIndex);
      EXPECT_EQ(HintOn(), !SwitchesHintOff(s, item.Caption));
    }
  }
}

// The bar's menu offers only the icon size: the catalog's sections and items are not the
// user's to add, delete or rename. An item in a section the catalog does not know (one added
// at run time) leads to the no-demo page and reads nothing past the catalog.
TEST_F(ControlCenterTest, TheBarMenuOffersOnlyTheIconSizeAndForeignItemsLeadNowhere) {
  // The bar's popup menu must be the pack's button bar menu, whose visible entries are checked
  // next.
  auto* menu = dynamic_cast<zkt::TZKTButtonBarPopupMenu*>(center_->buttonbar->PopupMenu());
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->VisibleItems(), zkt::TZKTButtonBarMenuItems{zkt::bmIconSize});
  zkt::TZKTButtonBar& bar = *center_->buttonbar;
  // The new section gets the next index, which is the current count.
  const int added = bar.Sections()->Count();
  bar.AddNamedSection(u"Mine");
  bar.AddNamedItemToSection(added, u"Added");
  // The added section's first item lies past every catalog section, yet it must land on the
  // no-demo page.
  center_->buttonbarItemClick(nullptr, added, 0);
  Pump();
  EXPECT_EQ(center_->info->Caption(), u"Demo not available!");
}

// A demo whose timer raises a moment after it shows, for as long as it runs.
class RaisingForm : public vcl::TForm {
 public:
  // The timer belongs to the form, so it stops and goes with it; 100 ms after the form shows, the
  // first tick throws, and every later tick throws again.
  explicit RaisingForm(vcl::TComponent* owner) : vcl::TForm(owner), timer_(this) {
    timer_.SetInterval(100);
    timer_.OnTimer = [](vcl::TObject*) { throw vcl::Exception(u"the demo broke"); };
  }
  static const vcl::TClassInfo& Class() {
    // Registered under the label demo's name, so it replaces that demo wherever the shell creates
    // it.
    static const vcl::TClassInfo info(
        u"TfrmTZKTLabel", &vcl::TForm::StaticClassInfo(), [](vcl::TObject* owner) -> vcl::TObject* {
          return new RaisingForm(vcl::detail::OwnerAsComponent(owner));
        });
    return info;
  }

 private:
  vcl::TTimer timer_;
};

// Every live demo runs alone in a window of its own until its time is up, and goes with it.
TEST_F(ControlCenterTest, EveryLiveDemoRunsAloneAndEndsWithStatusNought) {
  const int forms_before = vcl::Screen->FormCount();
  const auto sections = BarSections();
  int runs = 0;
  for (int s = 1; s < static_cast<int>(sections.size()); ++s)
    for (int i = 0; i < static_cast<int>(sections[s].Items.size()); ++i) {
      const TDemoTarget target = LookUpTarget(s, sections[s].Items[i]);
      if (target.What != TDemoTarget::Kind::Form ||
          !IsBuiltDemo(vcl::StringToUtf8(target.FormClass)))
        continue;
      SCOPED_TRACE(ItemPath(s, i));
      // Tick counts are unsigned, so the difference stays right across a wraparound.
      const uint32_t start = vcl::GetTickCount();
      EXPECT_EQ(RunDemo(session_.Application(), s, i, 500), 0);
      EXPECT_GE(vcl::GetTickCount() - start, 500u);
      EXPECT_EQ(vcl::Screen->FormCount(), forms_before);
      ++runs;
    }
  EXPECT_GT(runs, 50);
  // A placeholder runs too, showing its item.
  EXPECT_EQ(RunDemo(session_.Application(), 1, 2, 0), 0);
}

// With the label demo replaced by RaisingForm, a 500-tick run sees the timer's exception at 100 ms
// and returns 1, while a 50-tick run ends before the first tick and returns 0. The test's own
// OnException records whether an exception escaped to the application; it must stay unused.
TEST_F(ControlCenterTest, ARunWhoseDemoRaisesEndsWithStatusOne) {
  const vcl::TClassInfo* placeholder = vcl::GetClass(u"TfrmTZKTLabel");
  ASSERT_NE(placeholder, nullptr);
  vcl::UnRegisterClass(*placeholder);
  vcl::RegisterClass(RaisingForm::Class());
  bool shown_instead = false;
  session_.Application().OnException = [&](vcl::TObject*, const std::exception&) {
    shown_instead = true;
  };
  EXPECT_EQ(RunDemo(session_.Application(), 1, 2, 500), 1);
  // Shorter than the demo's timer: nothing raised.
  EXPECT_EQ(RunDemo(session_.Application(), 1, 2, 50), 0);
  vcl::UnRegisterClass(RaisingForm::Class());
  vcl::RegisterClass(*placeholder);
  EXPECT_FALSE(shown_instead);
  // The handler must still be set after the runs; it is cleared at the end so it does not outlive
  // the test.
  ASSERT_TRUE(session_.Application().OnException) << "the program's own handler comes back";
  session_.Application().OnException = nullptr;
}

// ReadFormFile throws invalid_argument whose message holds both the reason and the path: a missing
// file, a folder, an empty or unparsable text, and a form whose class the program does not know or
// that is not a form at all.
TEST_F(ControlCenterTest, FormFilesOpenByPathOrSayWhyNot) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("panoshow-files-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  // Writes the text to a file of that name in the folder and returns its path.
  const auto write = [&](const char* name, const char* text) {
    std::ofstream(folder / name) << text;
    return (folder / name).string();
  };
  const struct {
    std::string path;
    const char* said;
  } bad[] = {
      {(folder / "missing.txt").string(), "cannot read"},
      {folder.string(), "is a folder"},
      {write("empty.txt", ""), "is not a form file"},
      {write("broken.txt", "object F: TForm\n  Caption = 'open\n"), "is not a form file"},
      {write("stranger.txt", "object F: TNoSuchForm\nend\n"), "no form Panoshow knows"},
      {write("button.txt", "object B: TZKTSpeedButton\nend\n"), "no form Panoshow knows"},
  };
  for (const auto& c : bad) {
    try {
      ReadFormFile(c.path);
      ADD_FAILURE() << c.path << " was read";
    } catch (const std::invalid_argument& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find(c.said), std::string::npos) << message;
      EXPECT_NE(message.find(c.path), std::string::npos) << message;
    }
  }
  // A readable text form comes back as bytes that ShowFormFile hosts as the form it describes,
  // with the file name in the info line.
  const std::vector<uint8_t> form =
      ReadFormFile(write("mine.txt",
                         "object frmMine: TForm\n  Width = 300\n  Height = 200\n"
                         "  object note: TZKTSimpleLabel\n    Left = 10\n    Top = 10\n"
                         "    Caption = 'Read from a file'\n  end\nend\n"));
  center_->ShowFormFile(form, u"mine.txt");
  Pump();
  ASSERT_NE(Hosted(), nullptr);
  EXPECT_EQ(Hosted()->Name(), u"frmMine");
  auto* note = dynamic_cast<zkt::TZKTSimpleLabel*>(Hosted()->FindComponent(u"note"));
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->Caption(), u"Read from a file");
  EXPECT_EQ(center_->info->Caption(), u"mine.txt");
  EXPECT_EQ(center_->FormDisplay->FormCount(), 1);
  // A form class of the program's own reads the file in place of its stored form.
  center_->ShowFormFile(ReadFormFile(write("page.txt",
                                           "object frmPage: TfrmDemoPlaceholder\n"
                                           "  Caption = 'Mine'\nend\n")),
                        u"page.txt");
  ASSERT_NE(Hosted(), nullptr);
  EXPECT_EQ(Hosted()->ClassName(), u"TfrmDemoPlaceholder");
  EXPECT_EQ(Hosted()->Caption(), u"Mine");
  EXPECT_EQ(Hosted()->FindComponent(u"comp"), nullptr);
  std::filesystem::remove_all(folder);
}
// FoldForSearch lowers case and removes accents, whether precomposed or combining; letters with no
// plain base letter change only case, and a sign without case stays as it is. A query of only
// spaces finds nothing.
TEST(ItemSearch, ComparesWithoutCaseAndAccents) {
  const struct {
    const char16_t* text;
    const char16_t* folded;
  } cases[] = {{u"GrAd", u"grad"},
               {u"D\u00e9grad\u00c9", u"degrade"},
               {u"De\u0301grade\u0301", u"degrade"},
               {u"\u0141\u00d3D\u0179 \u00c5r\u00f8", u"lodz aro"},
               {u"\u00c6 \u00d7 \u0152", u"\u00e6 \u00d7 \u0153"}};
  for (const auto& c : cases) EXPECT_EQ(FoldForSearch(c.text), c.folded);
  EXPECT_TRUE(FindItems(u"   ").empty());
}

// Typing in the field above the bar lists exactly the items whose caption, demo class or
// catalog description holds the text; Enter opens the first, a click any, Escape clears.
TEST_F(ControlCenterTest, TheSearchFieldListsMatchesAndOpensThem) {
  ClickTop(100);
  zkt::TZKTEdit& search = *center_->search;
  ASSERT_TRUE(search.Visible() && center_->hpanel->Visible());
  ClickAt(search, {10, search.Height() / 2});
  // The key code is the upper-case letter, as letter keys report, while the character keeps the
  // typed case.
  for (const char16_t c : std::u16string_view(u"grAd"))
    Input().Type(static_cast<uint16_t>(std::toupper(c)), c);
  Pump();
  // Lowers only ASCII letters, which is enough for the ASCII query.
  const auto lower = [](String text) {
    for (char16_t& c : text)
      if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    return text;
  };
  std::vector<String> expected;
  const auto sections = BarSections();
  for (int s = 0; s < static_cast<int>(sections.size()); ++s)
    for (int i = 0; i < static_cast<int>(sections[s].Items.size()); ++i) {
      const TBarItem& item = sections[s].Items[i];
      // The three texts are joined with "|" so one search covers them all.
      if (lower(item.Caption + u"|" + LookUpTarget(s, item).FormClass + u"|" +
                ItemDescription(s, i))
              .find(u"grad") != String::npos)
        expected.push_back(item.Caption);
    }
  // At least two matches are needed for the click on the second row below.
  ASSERT_GE(expected.size(), 2u) << "the catalog describes gradients in several items";
  const vcl::TStrings& shown = *center_->matches->Items();
  ASSERT_EQ(shown.Count(), static_cast<int>(expected.size()));
  for (int n = 0; n < shown.Count(); ++n) EXPECT_EQ(shown.Strings(n), expected[n]);
  EXPECT_TRUE(center_->matches->Visible());
  EXPECT_FALSE(center_->buttonbar->Visible());
  // Accents and case aside, the same list.
  search.SetText(u"GR\u00c1D");
  EXPECT_EQ(shown.Count(), static_cast<int>(expected.size()));

  // Enter in the field opens the first match; a click one and a half rows down the list hits the
  // second.
  ClickAt(search, {10, search.Height() / 2});
  Input().Key(vcl::VK_RETURN);
  Pump();
  EXPECT_EQ(center_->info->Caption(), expected[0]);
  vcl::TControl& list = *center_->matches->ListBox();
  ClickAt(list, {10, center_->matches->ItemHeight() * 3 / 2});
  EXPECT_EQ(center_->info->Caption(), expected[1]);

  // Escape empties the field, hides the matches and shows the bar again, without closing the demo
  // shown.
  ClickAt(search, {10, search.Height() / 2});
  Input().Key(vcl::VK_ESCAPE);
  Pump();
  EXPECT_TRUE(search.Text().empty());
  EXPECT_FALSE(center_->matches->Visible());
  EXPECT_TRUE(center_->buttonbar->Visible());
  EXPECT_EQ(center_->info->Caption(), expected[1]) << "clearing leaves the shown demo";
  // The Quick Find page is still there.
  ClickTop(30);
  EXPECT_NE(dynamic_cast<TfrmZKTNimbletec_ZKTTools_QuickFind*>(Hosted()), nullptr);
}

// Enter and Escape in the search field stay there while a demo with default and cancel buttons
// shows; the form would hand them to those buttons.
TEST_F(ControlCenterTest, TheSearchFieldKeepsEnterAndEscapeFromTheShownDemosButtons) {
  // Opens the TZKTButton demo; every item with that caption is clicked, and the last one stays
  // shown.
  ClickTop(100);
  const auto sections = BarSections();
  for (int s = 0; s < static_cast<int>(sections.size()); ++s)
    for (int i = 0; i < static_cast<int>(sections[s].Items.size()); ++i)
      if (sections[s].Items[i].Caption == u"TZKTButton") center_->buttonbarItemClick(nullptr, s, i);
  Pump();
  ASSERT_EQ(center_->info->Caption(), u"TZKTButton");
  zkt::TZKTEdit& search = *center_->search;
  ClickAt(search, {10, search.Height() / 2});
  // The letters are upper case, so the key code and the character can be the same value; the text
  // matches the memo demo's class.
  for (const char16_t c : std::u16string_view(u"TFRMTZKTMEMO")) Input().Type(c, c);
  // Enter must open the match and not press the shown demo's default button.
  Input().Key(vcl::VK_RETURN);
  Pump();
  EXPECT_EQ(center_->info->Caption(), u"TZKTMemo");
  ClickAt(search, {10, search.Height() / 2});
  // Escape must clear the field and not reach the demo's cancel button.
  Input().Key(vcl::VK_ESCAPE);
  Pump();
  EXPECT_TRUE(search.Text().empty());
}

// Keys as a user presses them, with the modifiers held around the key.
class KeyboardWalkTest : public ControlCenterTest {
 protected:
  // Presses each modifier in order, taps the key, releases the modifiers in the same order and
  // pumps.
  void Press(uint16_t key, std::initializer_list<uint16_t> held = {}) {
    for (const uint16_t modifier : held) Input().KeyDown(modifier);
    Input().Key(key);
    for (const uint16_t modifier : held) Input().KeyUp(modifier);
    Pump();
  }
  TKeyboardWalk& Walk() {
    // Looks the walker up by its component name on every call rather than keeping a pointer, so
    // each check sees the center's current child.
    auto* walk = dynamic_cast<TKeyboardWalk*>(center_->FindComponent(u"keyboardWalk"));
    EXPECT_NE(walk, nullptr);
    return *walk;
  }
  // Presses Tab until the keys reach stop, checking the frame on every button or item passed.
  void TabTo(TKeyboardWalk::TStop stop) {
    // Presses Tab up to 40 times; at top-row and bar stops the frame must show, unless the match
    // list is shown, and the helper fails if the stop is never reached.
    for (int presses = 0; presses < 40; ++presses) {
      Press(vcl::VK_TAB);
      const TKeyboardWalk::TStop now = Walk().Stop();
      if (now == TKeyboardWalk::TStop::TopRow || now == TKeyboardWalk::TStop::Bar) {
        EXPECT_TRUE(Walk().Frame().Visible() || center_->matches->Visible());
      }
      if (now == stop) return;
    }
    FAIL() << "Tab never reached the stop";
  }
};

TEST_F(KeyboardWalkTest, TheWholeWayFromStartToADemosSourceTakesKeysAlone) {
  // Start: the first Tab marks the top row's first button with the frame.
  Press(vcl::VK_TAB);
  ASSERT_EQ(Walk().Stop(), TKeyboardWalk::TStop::TopRow);
  EXPECT_EQ(Walk().Frame().Parent(), center_->toppanel);
  // The frame takes the marked button's bounds in the top panel, so it outlines it exactly; Right
  // moves it to the next button.
  EXPECT_EQ(Walk().Frame().BoundsRect(), center_->TopButton(10)->BoundsRect());
  Press(vcl::VK_RIGHT);
  EXPECT_EQ(Walk().Frame().BoundsRect(), center_->TopButton(20)->BoundsRect());

  // On through the row to the search field, then into the bar and down to the item.
  TabTo(TKeyboardWalk::TStop::Search);
  // The search field shows its own caret, so the frame hides there.
  EXPECT_FALSE(Walk().Frame().Visible());
  int section = -1, index = -1;
  // FindItemByPath turns a "section/caption" path into section and item indices.
  ASSERT_TRUE(FindItemByPath("Tab ZKT Edit/TZKTMemo", section, index));
  Press(vcl::VK_TAB);
  ASSERT_EQ(Walk().Stop(), TKeyboardWalk::TStop::Bar);
  EXPECT_EQ(Walk().Frame().Parent(), center_->buttonbar);
  // Ctrl+PageDown switches sections, at most 10 times, until the wanted one is open.
  for (int presses = 0; presses < 10 && center_->buttonbar->Open() != section; ++presses)
    Press(vcl::VK_NEXT, {vcl::VK_CONTROL});
  ASSERT_EQ(center_->buttonbar->Open(), section);
  // After the section change, index presses of Down reach the item at index.
  for (int i = 0; i < index; ++i) Press(vcl::VK_DOWN);
  ASSERT_EQ(Walk().Marked(), index);
  // The marked item is the one in the frame, scrolled into sight.
  const vcl::TRect frame = Walk().Frame().BoundsRect();
  EXPECT_EQ(
      center_->buttonbar->ItemAt({frame.Left + frame.Width() / 2, frame.Top + frame.Height() / 2}),
      index);
  // Enter opens the marked item and the keys stay in the bar.
  Press(vcl::VK_RETURN);
  EXPECT_EQ(center_->info->Caption(), u"TZKTMemo");
  EXPECT_EQ(Walk().Stop(), TKeyboardWalk::TStop::Bar);

  // Into the demo, on round to the top row, along it to Source and Enter.
  TabTo(TKeyboardWalk::TStop::Demo);
  TabTo(TKeyboardWalk::TStop::TopRow);
  // Right moves along the top row, at most 12 times, until the frame covers btnSource.
  for (int presses = 0;
       presses < 12 && Walk().Frame().BoundsRect() != center_->btnSource->BoundsRect(); ++presses)
    Press(vcl::VK_RIGHT);
  ASSERT_EQ(Walk().Frame().BoundsRect(), center_->btnSource->BoundsRect());
  // Enter on Source opens the source view and presses its button.
  Press(vcl::VK_RETURN);
  ASSERT_NE(center_->SourceView(), nullptr);
  EXPECT_TRUE(center_->SourceView()->Visible());
  EXPECT_TRUE(center_->btnSource->Pressed());
  TabTo(TKeyboardWalk::TStop::Demo);

  // Shift+Tab goes back the same way: from the top row's first button to the demo's sources.
  TabTo(TKeyboardWalk::TStop::TopRow);
  // Shift+Tab from the top row's first button goes back to the demo stop.
  Press(vcl::VK_TAB, {vcl::VK_SHIFT});
  EXPECT_EQ(Walk().Stop(), TKeyboardWalk::TStop::Demo);
  // Ctrl+F goes to the sources' own find field in them, to the search field elsewhere.
  Press('F', {vcl::VK_CONTROL});
  EXPECT_TRUE(center_->SourceView()->FindField()->Focused());
  TabTo(TKeyboardWalk::TStop::TopRow);
  Press('F', {vcl::VK_CONTROL});
  EXPECT_EQ(Walk().Stop(), TKeyboardWalk::TStop::Search);
  EXPECT_TRUE(center_->search->Focused());
}

// Sections wrap at both ends: with count 10 and first 0, one Ctrl+PageDown opens 1, two
// Ctrl+PageUp open 9, and count more PageDowns come back to 9.
TEST_F(KeyboardWalkTest, CtrlPageDownAndUpChangeTheSectionRoundTheEnds) {
  ClickTop(100);
  const int count = center_->buttonbar->Sections()->Count();
  const int first = center_->buttonbar->Open();
  Press(vcl::VK_NEXT, {vcl::VK_CONTROL});
  EXPECT_EQ(center_->buttonbar->Open(), (first + 1) % count);
  Press(vcl::VK_PRIOR, {vcl::VK_CONTROL});
  Press(vcl::VK_PRIOR, {vcl::VK_CONTROL});
  EXPECT_EQ(center_->buttonbar->Open(), (first - 1 + count) % count);
  for (int i = 0; i < count; ++i) Press(vcl::VK_NEXT, {vcl::VK_CONTROL});
  EXPECT_EQ(center_->buttonbar->Open(), (first - 1 + count) % count);
}

// F1 shows "caption: description" for the item the keys mark in the bar, and for the shown item
// when the keys are elsewhere.
TEST_F(KeyboardWalkTest, F1TellsTheMarkedOrShownItemsDescription) {
  int section = -1, index = -1;
  ASSERT_TRUE(FindItemByPath("Tab ZKT Std/TZKTButton", section, index));
  const String expected = ItemDescription(section, index);
  ASSERT_FALSE(expected.empty());
  ClickTop(100);
  // The section is opened and the bar focused by code, so no item is marked yet.
  center_->buttonbar->SetOpen(section);
  center_->buttonbar->SetFocus();
  Pump();
  // The first Down marks the first item.
  for (int i = 0; i <= index; ++i) Press(vcl::VK_DOWN);
  // The bar's marked item, before it is opened.
  Press(vcl::VK_F1);
  ASSERT_NE(Walk().Description(), nullptr);
  EXPECT_TRUE(Walk().Description()->Visible());
  EXPECT_EQ(Walk().Description()->Caption(), u"TZKTButton: " + expected);
  // The next key takes it away.
  Press(vcl::VK_DOWN);
  EXPECT_FALSE(Walk().Description()->Visible());
  // The item shown, wherever the keys are.
  Press(vcl::VK_UP);
  Press(vcl::VK_RETURN);
  Press('F', {vcl::VK_CONTROL});
  Press(vcl::VK_F1);
  EXPECT_TRUE(Walk().Description()->Visible());
  EXPECT_EQ(Walk().Description()->Caption(), u"TZKTButton: " + expected);
}

}  // namespace
}  // namespace panoshow
