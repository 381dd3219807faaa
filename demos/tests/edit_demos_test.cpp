// The edit demo, driven by real clicks and keys: the live edit reports its caret, counts and
// events, its options reach it, undo, find and replace work on it, and the city field completes.
// The memo demo reports where its caret stands and takes its options; the completion demo
// completes from the chosen list, reports what was picked and learns new entries.

#include <gtest/gtest.h>

#include "controls/zkt_edit.h"
#include "controls/zkt_edit_auto_complete.h"
#include "controls/zkt_edit_completion_list.h"
#include "controls/zkt_list_box.h"
#include "controls/zkt_memo.h"
#include "demos/demo_registry.h"
#include "demos/edit/edit_auto_complete_demo.h"
#include "demos/edit/edit_demo.h"
#include "demos/edit/memo_demo.h"
#include "demos/tests/demo_test_support.h"

namespace panoshow::testing {
namespace {

using vcl::String;

// Each test starts with the edit page shown and its live edit found by name.
class EditDemoTest : public DemoTest {
 protected:
  EditDemoTest() {
    page_ = Show<TfrmTZKTEdit>();
    demo_ = Find<zkt::TZKTEdit>(*page_, u"demo");
  }
  // Hides the base's Type: the whole text is committed at once rather than sent as single
  // characters.
  void Type(const String& text) {
    session_.Input().CommitText(text);
    Pump();
  }
  // Hides the base's Key, which can also hold Alt; here the key is pressed alone.
  void Key(uint16_t key) {
    session_.Input().Key(key);
    Pump();
  }
  // Focuses the live edit with its caret at the end.
  void FocusDemo() {
    // The click lands 4 pixels inside the right edge, and End then puts the caret at the end even
    // if the click fell short of the text.
    Click(*demo_, {demo_->Width() - 4, demo_->Height() / 2});
    Key(vcl::VK_END);
  }

  TfrmTZKTEdit* page_ = nullptr;
  zkt::TZKTEdit* demo_ = nullptr;
};

TEST_F(EditDemoTest, IsARealDemoWithItsShowcase) {
  EXPECT_TRUE(IsRealDemo(u"TfrmTZKTEdit"));
  int samples = 0;
  // Counts only edits whose direct parent is the showcase; an edit nested deeper inside it would
  // not count.
  for (int i = 0; i < page_->ComponentCount(); ++i)
    if (auto* edit = dynamic_cast<zkt::TZKTEdit*>(page_->Components(i));
        edit && edit->Parent() == Find<vcl::TWinControl>(*page_, u"showcase"))
      ++samples;
  EXPECT_EQ(samples, 12);
}

TEST_F(EditDemoTest, TypingIsReportedAndUndone) {
  const String start = demo_->Text();
  FocusDemo();
  Type(u"!");
  EXPECT_EQ(demo_->Text(), start + u"!");
  // One typed character gives one undo step and marks the edit modified.
  EXPECT_NE(Caption(*page_, u"counts").find(u"1 undo steps, modified"), String::npos);
  // Positions are 1-based: after typing into a text that becomes 10 characters long, the caption
  // reads "Caret 11, selection 11 + 0".
  const int last = demo_->GetLength() + 1;
  EXPECT_EQ(Caption(*page_, u"caret"),
            u"Caret " + vcl::IntToStr(last) + u", selection " + vcl::IntToStr(last) + u" + 0");
  auto* events = Find<zkt::TZKTListBox>(*page_, u"events");
  const int n = events->Items()->Count();
  ASSERT_GE(n, 3);
  // The last three events arrive in this order; OnTextChangedAt names the inserted character's
  // position, 10 in the example above.
  EXPECT_EQ(events->Items()->Strings(n - 3), u"OnTextChangedAt " + vcl::IntToStr(last - 1));
  EXPECT_EQ(events->Items()->Strings(n - 2), u"OnChange");
  EXPECT_EQ(events->Items()->Strings(n - 1), u"OnModified");
  ClickButton(*page_, u"undo");
  EXPECT_EQ(demo_->Text(), start);
  ClickButton(*page_, u"redo");
  EXPECT_EQ(demo_->Text(), start + u"!");
}

TEST_F(EditDemoTest, OptionsReachTheEdit) {
  // Each Tick toggles by a click, so these checks take every option as off when the page opens.
  Tick(*page_, u"password");
  EXPECT_EQ(demo_->PasswordChar(), u'\u2022');
  Tick(*page_, u"flat");
  EXPECT_TRUE(demo_->Flat());
  // Item 2 of the alignment group is right justified, and item 2 of the limit group is 10
  // characters.
  ClickItem(*page_, u"alignment", 2);
  EXPECT_EQ(demo_->Alignment(), vcl::taRightJustify);
  ClickItem(*page_, u"limit", 2);
  EXPECT_EQ(demo_->MaxLength(), 10);
  Tick(*page_, u"readOnly");
  const String before = demo_->Text();
  FocusDemo();
  // With read-only ticked, typed text must leave the edit unchanged.
  Type(u"x");
  EXPECT_EQ(demo_->Text(), before);
  Tick(*page_, u"upper");
  EXPECT_EQ(demo_->CharCase(), zkt::ecUpperCase);
}

TEST_F(EditDemoTest, FindAndReplaceWorkOnTheLiveEdit) {
  // The caret sits at position 1 with nothing selected, so the search starts at the beginning of
  // the text.
  demo_->SetSelection(1, 0);
  ClickButton(*page_, u"find");
  EXPECT_EQ(demo_->SelText(), u"the");
  // FoundAtPos is 1-based, hence one more than the 0-based index from find.
  EXPECT_EQ(demo_->FoundAtPos(), static_cast<int>(demo_->Text().find(u"the")) + 1);
  ClickButton(*page_, u"replace");
  EXPECT_EQ(demo_->Text(), u"Type here, select with THE mouse and drag THE words");
}

TEST_F(EditDemoTest, TheCityCompletesAndLearns) {
  auto* city = Find<zkt::TZKTEdit>(*page_, u"city");
  Click(*city, {5, city->Height() / 2});
  // The typed "am" is completed to Amsterdam, and the proposed rest stays selected so the next key
  // replaces it.
  Type(u"am");
  EXPECT_EQ(city->Text(), u"Amsterdam");
  EXPECT_EQ(city->SelText(), u"sterdam");
  ASSERT_NE(city->CompletionList(), nullptr);  // the list drops down as well
  EXPECT_EQ(city->CompletionList()->Items()->Count(), 1);
  Key(vcl::VK_BACK);
  Key(vcl::VK_BACK);
  Type(u"Zurich");
  // Enter makes the field learn the new city: once the field is cleared, "zu" completes to Zurich.
  Key(vcl::VK_RETURN);
  city->SetText(u"");
  Click(*city, {5, city->Height() / 2});
  Type(u"zu");
  EXPECT_EQ(city->Text(), u"Zurich");
}

// Keys and text typed into whatever has the focus.
class TypingDemoTest : public DemoTest {
 protected:
  void Type(const String& text) {
    session_.Input().CommitText(text);
    Pump();
  }
  void Key(uint16_t key) {
    session_.Input().Key(key);
    Pump();
  }
  // Holds Control around a single key, as for Ctrl+Home.
  void CtrlKey(uint16_t key) {
    session_.Input().KeyDown(vcl::VK_CONTROL);
    session_.Input().Key(key);
    session_.Input().KeyUp(vcl::VK_CONTROL);
    Pump();
  }
  template <typename T>
  int ShowcaseSamples(const vcl::TForm& page) {
    int samples = 0;
    for (int i = 0; i < page.ComponentCount(); ++i)
      if (auto* control = dynamic_cast<T*>(page.Components(i));
          control && control->Parent() == Find<vcl::TWinControl>(page, u"showcase"))
        ++samples;
    return samples;
  }
};

class MemoDemoTest : public TypingDemoTest {
 protected:
  MemoDemoTest() {
    page_ = Show<TfrmTZKTMemo>();
    demo_ = Find<zkt::TZKTMemo>(*page_, u"demo");
  }
  void FocusDemoAtStart() {
    // The click focuses the memo near its first line, and Ctrl+Home moves the caret to the very
    // start wherever the click landed.
    Click(*demo_, {40, 8});
    CtrlKey(vcl::VK_HOME);
  }

  TfrmTZKTMemo* page_ = nullptr;
  zkt::TZKTMemo* demo_ = nullptr;
};

TEST_F(MemoDemoTest, IsARealDemoWithItsShowcase) {
  EXPECT_TRUE(IsRealDemo(u"TfrmTZKTMemo"));
  EXPECT_EQ(ShowcaseSamples<zkt::TZKTMemo>(*page_), 4);
  EXPECT_GT(demo_->Lines()->Count(), 5);
  // The six characters include the space, so "Row 10" would not match "Row 1 ".
  EXPECT_EQ(Caption(*page_, u"position").substr(0, 6), u"Row 1 ");
}

TEST_F(MemoDemoTest, TypingAndMovingAreReported) {
  FocusDemoAtStart();
  Key(vcl::VK_DOWN);
  Key(vcl::VK_RIGHT);
  // Down and Right from the start give row 2, column 2; both counts are 1-based.
  EXPECT_EQ(Caption(*page_, u"position").substr(0, 6), u"Row 2 ");
  EXPECT_NE(Caption(*page_, u"position").find(u"column 2"), String::npos);
  const int lines = demo_->Lines()->Count();
  Key(vcl::VK_END);
  // End and Return break after the second line, so the typed word becomes line index 2, the third
  // row.
  Key(vcl::VK_RETURN);
  Type(u"Urgent");
  EXPECT_EQ(demo_->Lines()->Count(), lines + 1);
  EXPECT_EQ(demo_->Lines()->Get(2), u"Urgent");
  EXPECT_EQ(Caption(*page_, u"position").substr(0, 6), u"Row 3 ");
  const String counts = Caption(*page_, u"counts");
  // The counts caption starts with the line count, followed by a space.
  EXPECT_EQ(counts.substr(0, counts.find(u' ')), vcl::IntToStr(lines + 1));
  EXPECT_NE(counts.find(u"modified"), String::npos);
}

TEST_F(MemoDemoTest, OptionsReachTheMemo) {
  const int wrappedRows = demo_->Rows();
  // Word wrap starts on; the tick turns it off, so the memo has fewer rows.
  Tick(*page_, u"wrap");
  EXPECT_FALSE(demo_->WordWrap());
  EXPECT_LT(demo_->Rows(), wrappedRows);  // the long closing line is one row again
  ClickItem(*page_, u"bars", 3);
  EXPECT_EQ(demo_->ScrollBars(), zkt::TZKTMemoScrollBarKind::skBoth);
  EXPECT_NE(demo_->HScroll(), nullptr);
  ClickItem(*page_, u"alignment", 2);
  EXPECT_EQ(demo_->Alignment(), vcl::taRightJustify);
  Tick(*page_, u"lined");
  EXPECT_TRUE(demo_->Lined());
  Tick(*page_, u"numbers");
  EXPECT_GT(demo_->Margin()->Width(), 0);
  EXPECT_TRUE(static_cast<bool>(demo_->OnMarginRowPaint));
  // A second tick removes the numbers again, so the margin's width returns to 0.
  Tick(*page_, u"numbers");
  EXPECT_EQ(demo_->Margin()->Width(), 0);
  Tick(*page_, u"readOnly");
  const String before = demo_->Text();
  FocusDemoAtStart();
  Type(u"x");
  EXPECT_EQ(demo_->Text(), before);
}

TEST_F(MemoDemoTest, TheTabKeyTypesATabOnlyWhenAsked) {
  FocusDemoAtStart();
  // Without the tabs option, Tab does not type a tab character into the line.
  Key(vcl::VK_TAB);
  EXPECT_EQ(demo_->Lines()->Get(0).find(u'\t'), String::npos);
  Tick(*page_, u"tabs");
  // The tick took the focus, so the memo is focused again before the second Tab.
  FocusDemoAtStart();
  Key(vcl::VK_TAB);
  EXPECT_EQ(demo_->Lines()->Get(0).substr(0, 1), u"\t");
}

class AutoCompleteDemoTest : public TypingDemoTest {
 protected:
  AutoCompleteDemoTest() {
    page_ = Show<TfrmTZKTEditAutoComplete>();
    field_ = Find<zkt::TZKTEdit>(*page_, u"field");
  }
  void FocusField() { Click(*field_, {5, field_->Height() / 2}); }
  // Reads the count afresh on each call, so it can be compared before and after an entry is
  // learned.
  int Entries() { return Find<zkt::TZKTListBox>(*page_, u"entries")->Items()->Count(); }

  TfrmTZKTEditAutoComplete* page_ = nullptr;
  zkt::TZKTEdit* field_ = nullptr;
};

TEST_F(AutoCompleteDemoTest, IsARealDemoWithItsShowcase) {
  EXPECT_TRUE(IsRealDemo(u"TfrmTZKTEditAutoComplete"));
  EXPECT_EQ(ShowcaseSamples<zkt::TZKTEdit>(*page_), 6);
  // Two samples list their matches: every e-mail address that begins with "ma".
  EXPECT_EQ(ShowcaseSamples<zkt::TZKTListBox>(*page_), 2);
  // Takes the showcase's last control as the address list, so the check depends on that list
  // staying last among its controls.
  const auto* addresses = dynamic_cast<zkt::TZKTListBox*>(
      Find<vcl::TWinControl>(*page_, u"showcase")
          ->Controls(Find<vcl::TWinControl>(*page_, u"showcase")->ControlCount() - 1));
  ASSERT_NE(addresses, nullptr);
  EXPECT_EQ(addresses->Items()->Count(), 4);  // maria, marketing, matteo, max
  // The others show the rest of a city proposed and selected.
  int proposed = 0;
  // A showcase edit with a selection shows the proposed rest of a city.
  for (int i = 0; i < page_->ComponentCount(); ++i) {
    auto* edit = dynamic_cast<zkt::TZKTEdit*>(page_->Components(i));
    if (edit && edit->Parent() != nullptr && edit->Parent()->Name() == u"showcase" &&
        edit->SelLength() > 0)
      ++proposed;
  }
  EXPECT_EQ(proposed, 4);
  ASSERT_NE(page_->demo, nullptr);
  // The field completes through the page's own completion component.
  EXPECT_EQ(field_->AutoComplete(), page_->demo);
}

TEST_F(AutoCompleteDemoTest, CompletesFromTheChosenListAndReportsThePick) {
  FocusField();
  Type(u"ber");
  EXPECT_EQ(field_->Text(), u"Bergen");
  EXPECT_EQ(field_->SelText(), u"gen");
  ASSERT_NE(field_->CompletionList(), nullptr);
  field_->SetText(u"");
  // Unticking propose leaves only the drop-down list to offer matches.
  Tick(*page_, u"propose");  // the list alone offers every city that begins with "ber"
  FocusField();
  Type(u"ber");
  ASSERT_NE(field_->CompletionList(), nullptr);
  EXPECT_EQ(field_->CompletionList()->Items()->Count(), 2);  // Bergen, Berlin
  Key(vcl::VK_DOWN);
  // The first Down highlights Bergen and the second Berlin, which Return then takes.
  Key(vcl::VK_DOWN);
  Key(vcl::VK_RETURN);
  EXPECT_EQ(field_->Text(), u"Berlin");
  EXPECT_EQ(Caption(*page_, u"picked"), u"Picked from the list: Berlin");

  // Item 2 switches to the address list, which also empties the field.
  ClickItem(*page_, u"list", 2);
  EXPECT_EQ(field_->Text(), u"");
  EXPECT_EQ(Find<zkt::TZKTListBox>(*page_, u"entries")->Items()->Strings(0),
            u"accounts@harbourline.example");
  Tick(*page_, u"propose");
  FocusField();
  Type(u"su");
  EXPECT_EQ(field_->Text(), u"support@printhaus.example");
}

TEST_F(AutoCompleteDemoTest, OptionsChangeHowItCompletes) {
  // With case sensitivity on, lowercase "ber" matches none of the cities.
  Tick(*page_, u"caseSensitive");
  FocusField();
  Type(u"ber");
  EXPECT_EQ(field_->Text(), u"ber");  // the cities begin with a capital
  field_->SetText(u"");
  Tick(*page_, u"propose");
  FocusField();
  Type(u"Ber");
  EXPECT_EQ(field_->Text(), u"Ber");  // no proposal in the field, the list still drops down
  ASSERT_NE(field_->CompletionList(), nullptr);
  EXPECT_EQ(field_->CompletionList()->Items()->Count(), 2);
}

TEST_F(AutoCompleteDemoTest, ANewEntryIsLearnedOnEnterAndListed) {
  const int before = Entries();
  FocusField();
  Type(u"Utrecht");
  Key(vcl::VK_RETURN);
  EXPECT_EQ(Entries(), before + 1);
  EXPECT_EQ(Caption(*page_, u"learned"), u"Learned: Utrecht");
  // The learned entry goes to the end of the list, at index before, and is selected there.
  EXPECT_EQ(Find<zkt::TZKTListBox>(*page_, u"entries")->ItemIndex(), before);
  field_->SetText(u"");
  FocusField();
  Type(u"ut");
  EXPECT_EQ(field_->Text(), u"Utrecht");
  // Off, Enter teaches nothing.
  Tick(*page_, u"learnReturn");
  field_->SetText(u"");
  FocusField();
  Type(u"Kassel");
  Key(vcl::VK_RETURN);
  EXPECT_EQ(Entries(), before + 1);
}

}  // namespace
}  // namespace panoshow::testing
