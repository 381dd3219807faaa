// The button bar's kept layout: the ini text for each save option against a hand-written file,
// counts out of range, the stream and file forms, the ini control as the store; then the popup
// menu's entries and renaming in place.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "controls/tests/button_bar_test_support.h"
#include "controls/zkt_button_bar_popup_menu.h"
#include "controls/zkt_button_bar_rename.h"
#include "controls/zkt_button_bar_store.h"
#include "platform/base/form_streaming.h"
#include "platform/base/stream.h"
#include "platform/os/atomic_file.h"
#include "platform/os/ini_files.h"
#include "platform/os/tests/temp_dir.h"
#include "platform/ui/menus/menu_item.h"
#include "system/zkt_ini_ctrl.h"
#include "system/zkt_ini_store_access.h"

namespace zkt::testing {
namespace {

using vcl::String;

// Checks how the button bar keeps and restores its layout, and how its popup menu and in-place
// renaming act. A layout goes out through WriteIniLayout, the stream and file stores, the form
// text, or SaveLayout through a linked ini control. It comes back through the matching read or
// load on a second bar, and the two bars are mostly compared with Captions. LayoutBar builds a
// two-section bar with varied settings. Lines and SetLines turn a memory ini file to and from its
// text lines, so whole files can be compared in order. The popup and rename tests drive real input
// and message pumping on the fixture's form.
class ButtonBarStoreTest : public ButtonBarTest {
 protected:
  // Two sections: "S0" with "I0.0" (image 3) and "I0.1" (disabled, hint "ih"), list index 1
  // and hint "h0"; "S1" with small icons, scrolled to 0, and "I1.0". Section 1 is open.
  TZKTButtonBar* LayoutBar() {
    // Starting with no items means each item below is added by name, in a known order.
    TZKTButtonBar* bar = MakeBar(2, 0);
    bar->AddNamedItemToSection(0, u"I0.0");
    bar->AddNamedItemToSection(0, u"I0.1");
    bar->AddNamedItemToSection(1, u"I1.0");
    Section(bar, 0)->SetListIndex(1);
    Section(bar, 0)->SetHint(u"h0");
    Section(bar, 0)->Items()->Items(0)->SetImageIndex(3);
    Section(bar, 0)->Items()->Items(1)->SetEnabled(false);
    Section(bar, 0)->Items()->Items(1)->SetHint(u"ih");
    Section(bar, 1)->SetUseSmallImages(true);
    // Opening section 1 makes the stored ButtonBarSectionOpen value 1.
    bar->SetOpen(1);
    return bar;
  }
  // Returns the whole file text in order, section headers included.
  static std::vector<String> Lines(const vcl::TMemIniFile& ini) {
    vcl::TStringList list;
    ini.GetStrings(list);
    std::vector<String> lines;
    for (int i = 0; i < list.Count(); ++i) lines.push_back(list.Strings(i));
    return lines;
  }
  // Replaces the file's whole content with the given lines.
  static void SetLines(vcl::TMemIniFile& ini, const std::vector<String>& lines) {
    vcl::TStringList list;
    for (const String& line : lines) list.Add(line);
    ini.SetStrings(list);
  }
  // Gives one string per section, such as "S0: I0.0 I0.1"; a section with no items gives just
  // "S0:".
  std::vector<std::string> Captions(TZKTButtonBar* bar) {
    std::vector<std::string> captions;
    for (int s = 0; s < bar->Sections()->Count(); ++s) {
      captions.push_back(vcl::StringToUtf8(Section(bar, s)->Caption()) + ":");
      for (int i = 0; i < Section(bar, s)->Items()->Count(); ++i)
        captions.back() += " " + vcl::StringToUtf8(Section(bar, s)->Items()->Items(i)->Caption());
    }
    return captions;
  }
  // A stored file holding keys of others beside stale keys of the bar's layout.
  const std::vector<String> kStoredBefore = {
      u"[Common]",
      u"Other=1",
      u"ButtonBarSecName7=stale",
      u"ButtonBarX=keep",
      u"ButtonBarSection5ItemName2=stale",
      u"ButtonBarSecCount=9",
      u"[Other]",
      u"ButtonBarSecCount=4",
  };
};

TEST_F(ButtonBarStoreTest, EverySaveOptionWritesItsKeysAndOthersKeysSurvive) {
  TZKTButtonBar* bar = LayoutBar();
  bar->SetIniSaveOptions({ssSectionName, ssSectionListIndex, ssIconState, ssItemNames,
                          ssItemImageIndex, ssSectionScrollPos, ssSectionHint, ssSectionOpen,
                          ssItemHint, ssItemEnabled});
  vcl::TMemIniFile ini(u"");
  SetLines(ini, kStoredBefore);
  // Writing drops the stale ButtonBarSecName7 and ButtonBarSection5ItemName2 and replaces SecCount
  // 9 with 2. It keeps Other and ButtonBarX, although ButtonBarX shares the prefix, and leaves
  // [Other] untouched. Keys follow section by section, and ButtonBarSectionOpen comes last.
  bar->WriteIniLayout(ini);
  const std::vector<String> expected = {
      u"[Common]",
      u"Other=1",
      u"ButtonBarX=keep",
      u"ButtonBarSecCount=2",
      u"ButtonBarSecName0=S0",
      u"ButtonBarSecListIndex0=1",
      u"ButtonBarIconSmall0=0",
      u"ButtonBarSecHint0=h0",
      u"ButtonBarSecScrollPos0=0",
      u"ButtonBarItemCount0=2",
      u"ButtonBarSection0ItemName0=I0.0",
      u"ButtonBarSection0ItemImageIndex0=3",
      u"ButtonBarSection0ItemHint0=",
      u"ButtonBarSection0ItemEnabled0=1",
      u"ButtonBarSection0ItemName1=I0.1",
      u"ButtonBarSection0ItemImageIndex1=-1",
      u"ButtonBarSection0ItemHint1=ih",
      u"ButtonBarSection0ItemEnabled1=0",
      u"ButtonBarSecName1=S1",
      u"ButtonBarSecListIndex1=0",
      u"ButtonBarIconSmall1=1",
      u"ButtonBarSecHint1=",
      u"ButtonBarSecScrollPos1=0",
      u"ButtonBarItemCount1=1",
      u"ButtonBarSection1ItemName0=I1.0",
      u"ButtonBarSection1ItemImageIndex0=-1",
      u"ButtonBarSection1ItemHint0=",
      u"ButtonBarSection1ItemEnabled0=1",
      u"ButtonBarSectionOpen=1",
      u"[Other]",
      u"ButtonBarSecCount=4",
  };
  EXPECT_EQ(Lines(ini), expected);

  // Each option alone adds its own keys to the counts that are always written.
  const std::vector<String> always = {u"ButtonBarSecCount", u"ButtonBarItemCount0",
                                      u"ButtonBarItemCount1"};
  const std::vector<std::pair<TZKTBBIniSaveOption, std::vector<String>>> options = {
      {ssSectionName, {u"ButtonBarSecName0", u"ButtonBarSecName1"}},
      {ssSectionListIndex, {u"ButtonBarSecListIndex0", u"ButtonBarSecListIndex1"}},
      {ssIconState, {u"ButtonBarIconSmall0", u"ButtonBarIconSmall1"}},
      {ssSectionHint, {u"ButtonBarSecHint0", u"ButtonBarSecHint1"}},
      {ssSectionScrollPos, {u"ButtonBarSecScrollPos0", u"ButtonBarSecScrollPos1"}},
      {ssSectionOpen, {u"ButtonBarSectionOpen"}},
      {ssItemNames,
       {u"ButtonBarSection0ItemName0", u"ButtonBarSection0ItemName1",
        u"ButtonBarSection1ItemName0"}},
      {ssItemImageIndex,
       {u"ButtonBarSection0ItemImageIndex0", u"ButtonBarSection0ItemImageIndex1",
        u"ButtonBarSection1ItemImageIndex0"}},
      {ssItemHint,
       {u"ButtonBarSection0ItemHint0", u"ButtonBarSection0ItemHint1",
        u"ButtonBarSection1ItemHint0"}},
      {ssItemEnabled,
       {u"ButtonBarSection0ItemEnabled0", u"ButtonBarSection0ItemEnabled1",
        u"ButtonBarSection1ItemEnabled0"}},
  };
  // Every pass writes into the same file. Because the key set must match exactly, each write must
  // also remove the keys the previous option wrote.
  for (const auto& [option, keys] : options) {
    bar->SetIniSaveOptions({option});
    bar->WriteIniLayout(ini);
    vcl::TStringList written;
    ini.ReadSection(u"Common", written);
    std::set<String> actual;
    for (int i = 0; i < written.Count(); ++i) actual.insert(written.Strings(i));
    std::set<String> wanted = {u"Other", u"ButtonBarX"};
    wanted.insert(always.begin(), always.end());
    wanted.insert(keys.begin(), keys.end());
    EXPECT_EQ(actual, wanted) << static_cast<int>(option);
  }
}

TEST_F(ButtonBarStoreTest, ReadingRebuildsSectionsAndItemsFromTheStoredValues) {
  TZKTButtonBar* bar = LayoutBar();
  bar->SetIniSaveOptions({ssSectionName, ssSectionListIndex, ssIconState, ssItemNames,
                          ssItemImageIndex, ssSectionOpen, ssItemHint, ssItemEnabled});
  vcl::TMemIniFile ini(u"");
  bar->WriteIniLayout(ini);
  int reads = 0;
  TZKTButtonBar* other = MakeBar(3, 3);
  // The reading bar uses the same options, since reading restores only what the options select.
  other->SetIniSaveOptions(bar->IniSaveOptions());
  other->OnIniReadData = [&reads](vcl::TObject*) { ++reads; };
  // The reading bar starts with three sections of three items and must end with exactly the two
  // stored sections. OnIniReadData fires once for the read.
  other->ReadIniLayout(ini);
  EXPECT_EQ(reads, 1);
  EXPECT_EQ(Captions(other), (std::vector<std::string>{"S0: I0.0 I0.1", "S1: I1.0"}));
  EXPECT_EQ(Section(other, 0)->ListIndex(), 1);
  EXPECT_TRUE(Section(other, 1)->UseSmallImages());
  EXPECT_EQ(Section(other, 0)->Items()->Items(0)->ImageIndex(), 3);
  EXPECT_FALSE(Section(other, 0)->Items()->Items(1)->Enabled());
  EXPECT_EQ(Section(other, 0)->Items()->Items(1)->Hint(), u"ih");
  EXPECT_EQ(other->Open(), 1);
}

TEST_F(ButtonBarStoreTest, CountsOutOfRangeLeaveTheSectionsAndANegativeOpenShowsTheFirst) {
  TZKTButtonBar* bar = MakeBar(2, 1);
  // These counts are each refused: negative, 0, 1001 sections, 10001 or -2 items, and 12000 items
  // across two sections.
  const std::vector<std::vector<String>> files = {
      {u"[Common]", u"ButtonBarSecCount=-1"},
      {u"[Common]", u"ButtonBarSecCount=1001"},
      {u"[Common]", u"ButtonBarSecCount=1", u"ButtonBarItemCount0=10001"},
      {u"[Common]", u"ButtonBarSecCount=1", u"ButtonBarItemCount0=-2"},
      {u"[Common]", u"ButtonBarSecCount=0"},
      // The items of all sections together are bounded, not each section's alone.
      {u"[Common]", u"ButtonBarSecCount=2", u"ButtonBarItemCount0=6000",
       u"ButtonBarItemCount1=6000"},
  };
  // The same bar reads every file, so each refusal must leave it exactly as designed.
  for (const auto& lines : files) {
    vcl::TMemIniFile ini(u"");
    SetLines(ini, lines);
    bar->ReadIniLayout(ini);
    EXPECT_EQ(Captions(bar), (std::vector<std::string>{"S0: I0.0", "S1: I1.0"}))
        << vcl::StringToUtf8(lines[1]);
  }
  vcl::TMemIniFile ini(u"");
  SetLines(ini, {u"[Common]", u"ButtonBarSecCount=3", u"ButtonBarSecName2=last",
                 u"ButtonBarSectionOpen=-4"});
  bar->SetIniSaveOptions({ssSectionName, ssSectionOpen});
  // The count is 3 but only the third section is named. With no ButtonBarItemCount keys, the first
  // two sections lose their items. An open value of -4 falls back to section 0.
  bar->ReadIniLayout(ini);
  // The first two keep their designed captions; their items, which the store does not count,
  // go; the third is what the store adds.
  EXPECT_EQ(Captions(bar), (std::vector<std::string>{"S0:", "S1:", "last:"}));
  EXPECT_EQ(bar->OpenSection()->Index(), 0);
}

// Stored counts make nothing by themselves: only entries with stored keys are made, so a
// small file cannot make ten thousand items.
TEST_F(ButtonBarStoreTest, OnlyEntriesWithStoredKeysAreMade) {
  TZKTButtonBar* bar = MakeBar(1, 1);
  vcl::TMemIniFile ini(u"");
  SetLines(ini, {u"[Common]", u"ButtonBarSecCount=3", u"ButtonBarItemCount0=9990",
                 u"ButtonBarSection0ItemName9989=last", u"ButtonBarItemCount1=5",
                 u"ButtonBarItemCount2=0"});
  // Item 0 keeps its designed caption and one item is made for the single named key. Sections 1
  // and 2 have no keys, so neither is made.
  bar->ReadIniLayout(ini);
  EXPECT_EQ(Captions(bar), (std::vector<std::string>{"S0: I0.0 last"}));
}

// Restoring puts the stored values onto the designed sections and items, found by caption and
// then by position: they keep their handlers, tags, pictures and visibility from the second
// run on; only what the store adds is new.
TEST_F(ButtonBarStoreTest, RestoringKeepsTheDesignedItemsAndAddsOnlyWhatTheStoreAdds) {
  // Builds the same designed bar on each call. Every item gets tag 10 * section + index and a
  // click handler that records that tag, and I0.2 is hidden.
  const auto designed = [this](std::vector<int>& clicks) {
    TZKTButtonBar* bar = MakeBar(2, 3);
    bar->SetIniSaveOptions({ssSectionName, ssItemNames, ssItemHint});
    for (int s = 0; s < 2; ++s) {
      for (int i = 0; i < 3; ++i) {
        TZKTButtonBarItem& item = *Section(bar, s)->Items()->Items(i);
        item.SetTag(10 * s + i);
        item.OnClick = [&clicks, tag = 10 * s + i](vcl::TObject*) { clicks.push_back(tag); };
      }
    }
    Section(bar, 0)->Items()->Items(2)->SetVisible(false);
    return bar;
  };
  std::vector<int> clicks;
  TZKTButtonBar* first = designed(clicks);
  // The user renames I0.1; in S1 deletes I1.1, moves I1.0 to the end and adds an item.
  Section(first, 0)->Items()->Items(1)->SetCaption(u"renamed");
  // After these three edits S1 reads I1.2, I1.0, added.
  Section(first, 1)->Items()->Delete(1);
  Section(first, 1)->Items()->Items(0)->SetIndex(1);
  first->AddNamedItemToSection(1, u"added");
  vcl::TMemIniFile ini(u"");
  first->WriteIniLayout(ini);

  TZKTButtonBar* second = designed(clicks);
  second->ReadIniLayout(ini);
  // "renamed" matches no designed caption, so it takes position 1 and tag 1. I1.2 and I1.0 are
  // found by caption although they moved, so they keep tags 12 and 10. "added" is new: tag 0 and
  // no handler.
  EXPECT_EQ(Captions(second),
            (std::vector<std::string>{"S0: I0.0 renamed I0.2", "S1: I1.2 I1.0 added"}));
  std::vector<int> tags;
  for (int s = 0; s < 2; ++s)
    for (int i = 0; i < Section(second, s)->Items()->Count(); ++i) {
      TZKTButtonBarItem& item = *Section(second, s)->Items()->Items(i);
      tags.push_back(item.Tag());
      if (item.OnClick) item.OnClick(nullptr);
    }
  EXPECT_EQ(tags, (std::vector<int>{0, 1, 2, 12, 10, 0}));
  // The handlers are called directly whatever the visibility, and the new item has none, so five
  // clicks are recorded.
  EXPECT_EQ(clicks, (std::vector<int>{0, 1, 2, 12, 10}));
  EXPECT_FALSE(Section(second, 0)->Items()->Items(2)->Visible());
}

// A stored layout that cannot be read leaves the designed sections and is told once; the bar
// is made as designed.
TEST_F(ButtonBarStoreTest, ADamagedSectionsFileLeavesTheDesignedSections) {
  vcl::testing::TempDir folder;
  const std::string file = folder.File("bar.zbb");
  // Three kinds of damaged content, each written over the store file before a fresh bar loads it.
  for (const std::string& damage :
       {std::string("TPF0\x01\x02garbage"), std::string(300, '\xff'),
        std::string("object X: TZKTButtonBarStoreComp\n  Sections = <")}) {
    std::ofstream(file, std::ios::binary) << damage;
    TZKTButtonBar* bar = MakeBar(2, 1);
    bar->SetSaveAndRestore(true);
    bar->OnGetSectionStoreFilename = [&](vcl::TObject*, String& name) {
      name = vcl::Utf8ToString(file);
    };
    ::testing::internal::CaptureStderr();
    // Loaded reads the file named by OnGetSectionStoreFilename. The damage must not escape as an
    // exception and must be reported as exactly one line on stderr.
    EXPECT_NO_THROW(bar->Loaded());
    const std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
    EXPECT_EQ(Captions(bar), (std::vector<std::string>{"S0: I0.0", "S1: I1.0"}));
    // The handler captures this test's local file name, so it is cleared before the next round.
    bar->OnGetSectionStoreFilename = nullptr;
  }
}

TEST_F(ButtonBarStoreTest, TheIniControlIsReachedThroughItsStoreAccess) {
  RegisterIniStoreAccess();
  vcl::testing::TempDir folder;
  auto* ini = new TZKTIniCtrl(form_);
  ini->SetIniPrefix(ppFixed);
  ini->SetIniFile(vcl::Utf8ToString(folder.File("bar.ini")));
  ini->SetTarget(itIniFile);
  TZKTButtonBar* bar = LayoutBar();
  bar->SetIniUse(ioUseLink);
  bar->SetIniLink(ini);
  {
    // The whole layout is one change of the file.
    static int syncs = 0;
    syncs = 0;
    vcl::SetSettingsWriteFault([](const char* step) {
      if (std::string(step) == "sync") ++syncs;
      return 0;
    });
    bar->SaveLayout();
    vcl::SetSettingsWriteFault(nullptr);
    EXPECT_EQ(syncs, 1);
  }
  EXPECT_EQ(ini->ReadString(u"Common", u"ButtonBarSecName1", u""), u"S1");
  TZKTButtonBar* other = MakeBar(1, 0);
  other->SetIniUse(ioUseLink);
  other->SetIniLink(ini);
  other->RestoreLayout();
  EXPECT_EQ(Captions(other), (std::vector<std::string>{"S0: I0.0 I0.1", "S1: I1.0"}));
  // Without a link, loading takes the ini control on the same form.
  TZKTButtonBar* linked = MakeBar(1, 0);
  linked->SetIniUse(ioUseLink);
  linked->Loaded();
  EXPECT_EQ(linked->IniLink(), ini);
  EXPECT_EQ(Captions(linked), Captions(other));
  // Deleting the ini control must clear the link of a bar that pointed at it.
  delete ini;
  EXPECT_EQ(other->IniLink(), nullptr);
}

TEST_F(ButtonBarStoreTest, StreamAndFileRoundTripsAndATruncatedStreamChangesNothing) {
  TZKTButtonBar* bar = LayoutBar();
  vcl::TBitmap glyph(4, 4);
  // The section glyph travels in the stream too; it is checked by its width after loading.
  Section(bar, 1)->SetGlyph(&glyph);
  vcl::TBytesStream stream;
  bar->StoreSectionsToStream(stream);
  TZKTButtonBar* other = MakeBar(1, 1);
  stream.SetPosition(0);
  other->LoadSectionsFromStream(stream);
  EXPECT_EQ(Captions(other), Captions(bar));
  EXPECT_TRUE(Section(other, 1)->UseSmallImages());
  EXPECT_EQ(Section(other, 1)->Glyph()->Width(), 4);
  EXPECT_FALSE(Section(other, 0)->Items()->Items(1)->Enabled());

  const std::vector<uint8_t>& bytes = stream.Bytes();
  TZKTButtonBar* kept = MakeBar(1, 1);
  // The cuts are an empty stream, 5 bytes, half of the stream and the last byte missing. Each must
  // throw and leave the bar at "S0: I0.0", so a partial stream changes nothing.
  for (size_t cut : {size_t{0}, size_t{5}, bytes.size() / 2, bytes.size() - 1}) {
    vcl::TBytesStream part(std::vector<uint8_t>(bytes.begin(), bytes.begin() + cut));
    EXPECT_THROW(kept->LoadSectionsFromStream(part), vcl::Exception) << cut;
    EXPECT_EQ(Captions(kept), (std::vector<std::string>{"S0: I0.0"})) << cut;
  }

  vcl::testing::TempDir folder;
  const String file = vcl::Utf8ToString(folder.File("bar.zbb"));
  kept->LoadSectionsFromFile(file);  // missing: nothing happens
  EXPECT_EQ(Captions(kept), (std::vector<std::string>{"S0: I0.0"}));
  // Storing creates the file, which the next load then reads in full.
  bar->StoreSectionsToFile(file);
  kept->LoadSectionsFromFile(file);
  EXPECT_EQ(Captions(kept), Captions(bar));
}

TEST_F(ButtonBarStoreTest, PublishedPropertiesTravelInTheFormText) {
  TZKTButtonBar* bar = LayoutBar();
  bar->SetName(u"Bar");
  bar->SetSectionBtnSize(17);
  bar->SetFocusStyle(bfText);
  bar->SetOrientation(bbVertical);
  bar->SetIniSaveOptions({ssItemHint, ssSectionOpen});
  bar->SetFillSelectedColor(vcl::clTeal);
  // The published properties go out as form text and are read back into a new bar on the same
  // form.
  const String text = vcl::ComponentToText(bar);
  EXPECT_NE(text.find(u"SectionBtnSize = 17"), String::npos);
  auto* other = new TZKTButtonBar(form_);
  const std::string utf8 = vcl::StringToUtf8(text);
  vcl::ReadComponentForm(std::span(reinterpret_cast<const uint8_t*>(utf8.data()), utf8.size()),
                         other);
  EXPECT_EQ(other->SectionBtnSize(), 17);
  EXPECT_EQ(other->FocusStyle(), bfText);
  EXPECT_EQ(other->Orientation(), bbVertical);
  EXPECT_EQ(other->IniSaveOptions(), (TZKTBBIniSaveOptions{ssItemHint, ssSectionOpen}));
  EXPECT_EQ(other->FillSelectedColor(), vcl::clTeal);
  EXPECT_EQ(Captions(other), Captions(bar));
  EXPECT_EQ(Section(other, 0)->Items()->Items(1)->Hint(), u"ih");
}

// ---- Popup menu

TEST_F(ButtonBarStoreTest, PopupAddsItsEntriesAfreshEachTime) {
  TZKTButtonBar* bar = MakeBar(2, 2);
  auto* menu = new TZKTButtonBarPopupMenu(form_);
  auto* own = new vcl::TMenuItem(menu);
  own->SetCaption(u"Own");
  menu->Items()->Add(own);
  menu->SetPopupComponent(bar);
  std::vector<std::vector<String>> seen;
  int opened = 0;
  // Runs while each popup is open: it records every entry's caption, with "*" appended when the
  // entry is checked, and counts the openings in opened.
  CloseMenuWhenOpen(*menu, opened, [&] {
    std::vector<String> captions;
    for (int i = 0; i < menu->Items()->Count(); ++i) {
      const vcl::TMenuItem* item = menu->Items()->Items(i);
      captions.push_back(item->Caption() + (item->Checked() ? u"*" : u""));
    }
    seen.push_back(captions);
  });
  menu->Popup(200, 200);
  // Section 0 switches to small icons between the first and second popups, so the checked entry
  // must move.
  Section(bar, 0)->SetUseSmallImages(true);
  menu->Popup(200, 200);
  menu->SetVisibleItems({bmAddItem, bmDelItem});
  menu->Popup(200, 200);
  menu->SetVisibleItems({bmIconSize});
  menu->Popup(200, 200);
  ASSERT_EQ(opened, 4);
  const std::vector<String> all = {u"Own",
                                   u"-",
                                   u"&Small icons",
                                   u"&Large icons*",
                                   u"-",
                                   u"Add Sect&ion",
                                   u"D&elete Section",
                                   u"Re&name Section",
                                   u"&Add Item",
                                   u"&Delete Item",
                                   u"&Rename Item"};
  // The menu's own entry comes first, then a separator, the icon pair, another separator, and the
  // section and item entries. Later popups show the same count, so entries are rebuilt each time
  // and never added twice.
  EXPECT_EQ(seen[0], all);
  std::vector<String> small = all;
  small[2] = u"&Small icons*";
  small[3] = u"&Large icons";
  EXPECT_EQ(seen[1], small);
  // With only item entries visible, the icon pair and its separator are gone.
  EXPECT_EQ(seen[2], (std::vector<String>{u"Own", u"-", u"&Add Item", u"&Delete Item"}));
  // Small icons stays checked from the change made before the second popup.
  EXPECT_EQ(seen[3], (std::vector<String>{u"Own", u"-", u"&Small icons*", u"&Large icons"}));
}

TEST_F(ButtonBarStoreTest, PopupEntriesActOnlyOnABarWithSomethingAtHand) {
  TZKTButtonBar* bar = MakeBar(2, 2);
  auto* menu = new TZKTButtonBarPopupMenu(form_);
  const auto choose = [&](const String& caption) {
    for (int i = 0; i < menu->Items()->Count(); ++i)
      if (menu->Items()->Items(i)->Caption() == caption) menu->Items()->Items(i)->Click();
  };
  int opened = 0;
  CloseMenuWhenOpen(*menu, opened);
  // Opened on something other than a bar: the entries do nothing.
  menu->SetPopupComponent(form_);
  menu->Popup(200, 200);
  choose(u"Add Sect&ion");
  choose(u"&Delete Item");
  EXPECT_EQ(bar->Sections()->Count(), 2);
  menu->SetPopupComponent(bar);
  menu->Popup(200, 200);
  // Without a right press no item is at hand, so Delete Item does nothing here.
  choose(u"&Delete Item");  // no item at hand
  EXPECT_EQ(Section(bar, 0)->Items()->Count(), 2);
  choose(u"Add Sect&ion");
  // Small icons acts on section 0.
  choose(u"&Small icons");
  EXPECT_EQ(bar->Sections()->Count(), 3);
  EXPECT_TRUE(Section(bar, 0)->UseSmallImages());
  // A right press on an item puts it at hand.
  Capture(*form_);
  const vcl::TPoint p = Centre(Section(bar, 0)->Items()->Items(1)->DisplayRect());
  MoveIn(bar, p);
  // A right press on I0.1 makes that item the one at hand for Delete Item.
  Input().MouseDown(vcl::TPointerButton::Right);
  Input().MouseUp(vcl::TPointerButton::Right);
  Pump();
  MoveAway();
  choose(u"&Delete Item");
  EXPECT_EQ(Captions(bar)[0], "S0: I0.0");
}

// ---- Renaming

TEST_F(ButtonBarStoreTest, RenamingEndsByEnterEscapeFocusLossAndABarClick) {
  TZKTButtonBar* bar = MakeBar(2, 2);
  auto* other = new vcl::testing::TTestButton(form_, form_, vcl::Bounds(300, 10, 40, 20));
  Capture(*form_);
  struct Case {
    const char* name;
    std::function<void()> end;
    const char16_t* caption;
  };
  // Enter, focus loss and a click on the bar keep the edited text; Escape restores "S0".
  const std::vector<Case> cases = {
      {"enter", [&] { Input().Key(vcl::VK_RETURN); }, u"S0x"},
      {"escape", [&] { Input().Key(vcl::VK_ESCAPE); }, u"S0"},
      {"focus loss", [&] { other->SetFocus(); }, u"S0x"},
      {"bar click", [&] { ClickOn(bar, 50, 60); }, u"S0x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Section(bar, 0)->SetCaption(u"S0");
    bar->RenSection(0);
    Pump();
    ASSERT_TRUE(bar->Renaming());
    // The edit covers section 0's button, with the whole "S0" selected. End then moves past the
    // selection, so 'x' is appended to give "S0x".
    EXPECT_EQ(bar->RenameEdit()->BoundsRect(), vcl::TRect(0, 0, 100, 20));
    EXPECT_EQ(bar->RenameEdit()->SelLength(), 2);
    Input().Key(vcl::VK_END);
    Input().Char(u'x');
    Pump();
    c.end();
    Pump();
    EXPECT_FALSE(bar->Renaming());
    EXPECT_FALSE(bar->RenameEdit()->Visible());
    EXPECT_EQ(Section(bar, 0)->Caption(), c.caption);
  }
  // An item: the edit lies over its caption across the item area, at least 20 high.
  MoveIn(bar, Centre(Section(bar, 0)->Items()->Items(1)->DisplayRect()));
  bar->RenItem();
  ASSERT_TRUE(bar->Renaming());
  const vcl::TRect text = Section(bar, 0)->Items()->Items(1)->TextRect();
  // The edit spans the item area's width, 20..80, from the caption's top, and is 20 high.
  EXPECT_EQ(bar->RenameEdit()->BoundsRect(), vcl::TRect(20, text.Top, 80, text.Top + 20));
  // The typed character replaces the selected caption, so the item ends up named just "Z".
  Input().Char(u'Z');
  Input().Key(vcl::VK_RETURN);
  Pump();
  EXPECT_EQ(Section(bar, 0)->Items()->Items(1)->Caption(), u"Z");
}

}  // namespace
}  // namespace zkt::testing
