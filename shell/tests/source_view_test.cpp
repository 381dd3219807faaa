// The source view of the control center, driven through real input on the virtual screen:
// demos of three sections opened from the search field, their files shown with a word found
// through Ctrl+F, the placeholder's files with its note, and the way there by keyboard alone,
// where Alt+S takes the keys' frame along.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "catalog/demo_table.h"
#include "controls/zkt_edit.h"
#include "controls/zkt_header_panel.h"
#include "controls/zkt_list_box.h"
#include "controls/zkt_simple_label.h"
#include "controls/zkt_speed_button.h"
#include "controls/zkt_tab_strip.h"
#include "demos/demo_sources.h"
#include "demos/placeholder/demo_placeholder.h"
#include "forms/zkt_form_display.h"
#include "platform/base/class_registry.h"
#include "platform/ui/desktop/clipboard.h"
#include "shell/keyboard_walk.h"
#include "shell/source_memo.h"
#include "shell/source_view.h"
#include "shell/tests/panoshow_fixture.h"

namespace panoshow {
namespace {

using vcl::String;
using vcl::TPoint;

String Lower(String text) {
  for (char16_t& c : text)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  return text;
}

class SourceViewTest : public PanoshowTest {
 protected:
  void Chord(uint16_t modifier, uint16_t key) {
    Input().KeyDown(modifier);
    Input().Key(key);
    Input().KeyUp(modifier);
    Pump();
  }
  // Alt with a letter, as typed: the accelerator comes with the character.
  void AltLetter(char16_t letter) {
    Input().KeyDown(vcl::VK_MENU);
    Input().Type(static_cast<uint16_t>(letter & ~0x20), letter);
    Input().KeyUp(vcl::VK_MENU);
    Pump();
  }
  TDemoSourceView& View() {
    TDemoSourceView* view = center_->SourceView();
    if (view == nullptr) throw std::logic_error("the source view never showed");
    return *view;
  }
  // The line of the memo's caret.
  String CaretLine() {
    TSourceMemo& memo = *View().Memo();
    return memo.GetLine(memo.Layout().GetRowInfo(memo.Row()).Line);
  }
};

// One demo of the standard, list and system sections each: the Source button swaps the demo
// for its files, Ctrl+F and Enter find a word in the form file and in the unit, and the button
// brings the same demo back.
TEST_F(SourceViewTest, DemosOfThreeSectionsShowTheirFilesAndFindWords) {
  struct TDemo {
    const char16_t* Caption;
    const char16_t* FormClass;
    const char16_t* Word;
  };
  const TDemo demos[] = {{u"TZKTLabel", u"TfrmTZKTLabel", u"Bevel"},
                         {u"TZKTListBox", u"TfrmTZKTListBox", u"Items"},
                         {u"TZKTTimerPool", u"TfrmTZKTTimerPool", u"Interval"}};
  for (const TDemo& demo : demos) {
    SCOPED_TRACE(vcl::StringToUtf8(demo.Caption));
    OpenBySearch(demo.Caption);
    vcl::TCustomForm* shown = center_->FormDisplay->ActiveForm();
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(center_->btnSource->Enabled());
    Click(*center_->btnSource);
    ASSERT_TRUE(View().Visible());
    EXPECT_FALSE(center_->FormDisplay->Visible());
    EXPECT_TRUE(center_->btnSource->Pressed());

    const std::optional<TDemoSources> sources = FindDemoSources(demo.FormClass);
    ASSERT_TRUE(sources.has_value());
    zkt::TZKTTabControl& tabs = *View().Tabs();
    ASSERT_EQ(tabs.Tabs()->Count(), 3);
    EXPECT_EQ(tabs.Tabs()->Items(0)->Caption(), String(demo.FormClass) + u".txt");
    EXPECT_EQ(tabs.Tabs()->Items(1)->Caption(), sources->Header.Name);
    EXPECT_EQ(tabs.Tabs()->Items(2)->Caption(), sources->Unit.Name);
    TSourceMemo& memo = *View().Memo();
    EXPECT_EQ(memo.Text(), sources->FormFile.Text);
    EXPECT_TRUE(memo.ReadOnly());
    EXPECT_TRUE(memo.Focused());
    EXPECT_FALSE(View().NoteShown());

    // In the form file, then in the unit; the find field keeps its text for the next file.
    for (const int tab : {0, 2}) {
      if (tab != tabs.TabIndex()) {
        const vcl::TRect r = tabs.Layout().Rects[static_cast<size_t>(tab)];
        ClickAt(tabs, {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
        ASSERT_EQ(tabs.TabIndex(), tab);
        ClickAt(memo, {memo.Width() / 2, memo.Height() / 2});
      }
      const String text = tab == 0 ? sources->FormFile.Text : sources->Unit.Text;
      EXPECT_EQ(memo.Text(), text);
      const String word = Lower(demo.Word), lower = Lower(text);
      // Positions count from 1.
      size_t expected = lower.find(word, static_cast<size_t>(memo.SelStart() - 1));
      if (expected == String::npos) expected = lower.find(word);
      ASSERT_NE(expected, String::npos);
      Chord(vcl::VK_CONTROL, 'F');
      ASSERT_TRUE(View().FindField()->Focused());
      TypeText(word);
      Press(vcl::VK_RETURN);
      EXPECT_EQ(memo.SelStart(), static_cast<int>(expected) + 1) << "the next from the caret";
      EXPECT_EQ(Lower(memo.SelText()), word);
      EXPECT_NE(Lower(CaretLine()).find(word), String::npos) << "the caret is on its line";
      EXPECT_NE(View().Status()->Caption().find(u"on line " + vcl::IntToStr(memo.Row() + 1)),
                String::npos);
      // The next one, going round the end.
      const int first = memo.SelStart();
      int found = 1;
      for (Press(vcl::VK_RETURN); memo.SelStart() != first && found < 1000; Press(vcl::VK_RETURN))
        ++found;
      EXPECT_EQ(memo.SelStart(), first);
      size_t count = 0;
      for (size_t at = lower.find(word); at != String::npos; at = lower.find(word, at + 1)) ++count;
      EXPECT_EQ(static_cast<size_t>(found), count);
    }
    Click(*center_->btnSource);
    EXPECT_FALSE(View().Visible());
    EXPECT_TRUE(center_->FormDisplay->Visible());
    EXPECT_EQ(center_->FormDisplay->ActiveForm(), shown) << "the demo stayed as it was";
  }
}

// The button demo has a default button, which must not take the find field's Enter.
TEST_F(SourceViewTest, AWordTheFileLacksIsSaidSoAndTheSelectionStays) {
  OpenBySearch(u"TZKTButton");
  Click(*center_->btnSource);
  TSourceMemo& memo = *View().Memo();
  memo.SetSelStart(5);
  Chord(vcl::VK_CONTROL, 'F');
  ASSERT_TRUE(View().FindField()->Focused());
  TypeText(u"qqqzzz");
  Press(vcl::VK_RETURN);
  EXPECT_EQ(View().Status()->Caption(), u"\u201Cqqqzzz\u201D is not in this file");
  EXPECT_EQ(memo.SelLength(), 0);
  EXPECT_EQ(memo.SelStart(), 5);
}

// The placeholder page standing in for a demo this build lacks, for as long as it lives: a live
// demo's class is put aside for it, so the test holds whether or not the build still has gaps.
class ScopedPlaceholder {
 public:
  explicit ScopedPlaceholder(const char16_t* formClass)
      : demo_(vcl::GetClass(formClass)),
        stand_in_(formClass, &TfrmDemoPlaceholder::StaticClassInfo(),
                  [](vcl::TObject* owner) -> vcl::TObject* {
                    return new TfrmDemoPlaceholder(vcl::detail::OwnerAsComponent(owner));
                  }) {
    if (demo_ != nullptr) vcl::UnRegisterClass(*demo_);
    vcl::RegisterClass(stand_in_);
  }
  ~ScopedPlaceholder() {
    vcl::UnRegisterClass(stand_in_);
    if (demo_ != nullptr) vcl::RegisterClass(*demo_);
  }
  ScopedPlaceholder(const ScopedPlaceholder&) = delete;
  ScopedPlaceholder& operator=(const ScopedPlaceholder&) = delete;

 private:
  const vcl::TClassInfo* demo_;
  vcl::TClassInfo stand_in_;
};

// The placeholder page shows its own files and says what is missing; pages that are no demo
// (the top row's, the program's examples, the no-demo page) leave the Source button disabled.
TEST_F(SourceViewTest, PlaceholdersShowTheirOwnFilesAndOtherPagesNone) {
  EXPECT_FALSE(center_->btnSource->Enabled()) << "the welcome page";
  const ScopedPlaceholder missing(u"TfrmTZKTLabel");
  const auto sections = BarSections();
  bool placeholder = false, no_demo = false;
  for (int s = 0; s < static_cast<int>(sections.size()); ++s)
    for (int i = 0; i < static_cast<int>(sections[s].Items.size()); ++i) {
      const TDemoTarget target = LookUpTarget(s, sections[s].Items[i]);
      if (target.What != TDemoTarget::Kind::Form) {
        center_->buttonbarItemClick(nullptr, s, i);
        Pump();
        EXPECT_FALSE(center_->btnSource->Enabled())
            << vcl::StringToUtf8(sections[s].Items[i].Caption);
        no_demo = true;
        continue;
      }
      if (target.FormClass != u"TfrmTZKTLabel") continue;
      center_->buttonbarItemClick(nullptr, s, i);
      Pump();
      ASSERT_NE(dynamic_cast<TfrmDemoPlaceholder*>(center_->FormDisplay->ActiveForm()), nullptr);
      placeholder = true;
      ASSERT_TRUE(center_->btnSource->Enabled());
      Click(*center_->btnSource);
      EXPECT_TRUE(View().NoteShown());
      EXPECT_NE(
          View().Note()->Caption().find(u"No demo of its own for " + sections[s].Items[i].Caption),
          String::npos);
      EXPECT_EQ(View().Tabs()->Tabs()->Items(0)->Caption(), u"TfrmDemoPlaceholder.txt");
      EXPECT_EQ(View().Tabs()->Tabs()->Items(2)->Caption(), u"placeholder/demo_placeholder.cpp");
      // Another item closes the view and shows its own page.
      center_->buttonbarItemClick(nullptr, s, i);
      Pump();
      EXPECT_FALSE(View().Visible());
      EXPECT_FALSE(center_->btnSource->Pressed());
    }
  EXPECT_TRUE(placeholder && no_demo);
  const auto examples =
      std::find_if(sections[0].Items.begin(), sections[0].Items.end(),
                   [](const TBarItem& item) { return item.Caption == u"Visual Examples"; });
  ASSERT_NE(examples, sections[0].Items.end());
  center_->buttonbarItemClick(nullptr, 0, static_cast<int>(examples - sections[0].Items.begin()));
  Pump();
  EXPECT_FALSE(center_->btnSource->Enabled()) << "the program's own examples";
  Click(*center_->TopButton(20));
  EXPECT_FALSE(center_->btnSource->Enabled()) << "a top-row page";
}

// A live demo that a no-demo page offers in its place has its sources too.
TEST_F(SourceViewTest, ADemoOfferedByANoDemoPageShowsItsSources) {
  const auto sections = BarSections();
  for (int s = 0; s < static_cast<int>(sections.size()); ++s)
    for (int i = 0; i < static_cast<int>(sections[s].Items.size()); ++i) {
      const String offered = OfferedDemo(sections[s].Items[i].Caption);
      if (offered.empty()) continue;
      center_->buttonbarItemClick(nullptr, s, i);
      Pump();
      EXPECT_FALSE(center_->btnSource->Enabled()) << "the no-demo page";
      center_->Perform(UM_OPENOFFEREDDEMO);
      Pump();
      ASSERT_TRUE(center_->btnSource->Enabled());
      Click(*center_->btnSource);
      EXPECT_EQ(View().Tabs()->Tabs()->Items(0)->Caption(), offered + u".txt");
      return;
    }
  FAIL() << "no no-demo page offers a demo";
}

// The hider's page holds an active hider: its form file tab leaves out its four non-visual
// samples and says so.
TEST_F(SourceViewTest, AFormWithAnActiveHiderShowsItsFormFileWithoutNonVisualComponents) {
  const auto sections = BarSections();
  for (int s = 0; s < static_cast<int>(sections.size()); ++s)
    for (int i = 0; i < static_cast<int>(sections[s].Items.size()); ++i) {
      if (sections[s].Items[i].Caption != u"TZKTHideNonVC") continue;
      center_->buttonbarItemClick(nullptr, s, i);
      Pump();
      center_->Perform(UM_OPENOFFEREDDEMO);
      Pump();
      Click(*center_->btnSource);
      EXPECT_NE(View().Status()->Caption().find(u"4 non-visual components hidden"), String::npos);
      View().FindField()->SetText(u"object swBuild");
      EXPECT_FALSE(View().FindNext(true));
      View().FindField()->SetText(u"object btnSave");
      EXPECT_TRUE(View().FindNext(true));
      return;
    }
  FAIL() << "no item of the hider";
}

// From a shown demo by keys alone: Alt+S shows the sources with the text focused, Ctrl+Tab
// the next file, Ctrl+F and Enter find, Escape goes back to the text, Ctrl+C copies what was
// found and Alt+S shows the demo again.
TEST_F(SourceViewTest, TheKeyboardReachesTheSourceAndBack) {
  OpenBySearch(u"TZKTCheckBox");
  vcl::TCustomForm* shown = center_->FormDisplay->ActiveForm();
  AltLetter(u's');
  ASSERT_NE(center_->SourceView(), nullptr);
  ASSERT_TRUE(View().Visible());
  TSourceMemo& memo = *View().Memo();
  EXPECT_TRUE(memo.Focused());
  Chord(vcl::VK_CONTROL, vcl::VK_TAB);
  EXPECT_EQ(View().Tabs()->TabIndex(), 1);
  EXPECT_EQ(memo.Text(), FindDemoSources(u"TfrmTZKTCheckBox")->Header.Text);
  Chord(vcl::VK_CONTROL, 'F');
  TypeText(u"class");
  Press(vcl::VK_RETURN);
  Press(vcl::VK_ESCAPE);
  EXPECT_TRUE(memo.Focused());
  Chord(vcl::VK_CONTROL, 'C');
  EXPECT_EQ(vcl::Clipboard()->AsText(), u"class");
  const int first = memo.SelStart();
  Press(kKeyF3);
  EXPECT_NE(memo.SelStart(), first) << "the next one";
  EXPECT_EQ(memo.SelText(), u"class");
  AltLetter(u's');
  EXPECT_FALSE(View().Visible());
  EXPECT_EQ(center_->FormDisplay->ActiveForm(), shown);
}

// Alt+S sends the keys into the sources from wherever they were: the frame that marked a top-row
// button or a bar item goes with them at once, not at the next key. Alt+S back leaves none.
TEST_F(SourceViewTest, AltSTakesTheKeysFrameAlong) {
  // Opened from the bar, so that the bar (not the search's matches) is where Tab goes.
  Click(*center_->TopButton(100));
  const auto sections = BarSections();
  for (int s = 0; s < static_cast<int>(sections.size()); ++s)
    for (int i = 0; i < static_cast<int>(sections[s].Items.size()); ++i)
      if (sections[s].Items[i].Caption == u"TZKTCheckBox")
        center_->buttonbarItemClick(nullptr, s, i);
  Pump();
  ASSERT_EQ(center_->info->Caption(), u"TZKTCheckBox");
  const auto* walk = dynamic_cast<TKeyboardWalk*>(center_->FindComponent(u"keyboardWalk"));
  ASSERT_NE(walk, nullptr);
  for (const TKeyboardWalk::TStop from :
       {TKeyboardWalk::TStop::TopRow, TKeyboardWalk::TStop::Bar}) {
    SCOPED_TRACE(from == TKeyboardWalk::TStop::TopRow ? "from the top row" : "from the bar");
    for (int presses = 0; presses < 30 && walk->Stop() != from; ++presses) Press(vcl::VK_TAB);
    ASSERT_EQ(walk->Stop(), from);
    ASSERT_TRUE(walk->Frame().Visible());
    AltLetter(u's');
    ASSERT_TRUE(View().Memo()->Focused());
    EXPECT_FALSE(walk->Frame().Visible());
    EXPECT_EQ(walk->Marked(), -1);
    AltLetter(u's');
    EXPECT_FALSE(View().Visible());
    EXPECT_FALSE(walk->Frame().Visible());
  }
}

}  // namespace
}  // namespace panoshow
