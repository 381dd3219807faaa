// The edit demo, driven by real clicks and keys: the live edit reports its caret, counts and
// events, its options reach it, undo, find and replace work on it, and the city field completes.

#include <gtest/gtest.h>

#include "controls/zkt_edit.h"
#include "controls/zkt_edit_completion_list.h"
#include "controls/zkt_list_box.h"
#include "demos/demo_registry.h"
#include "demos/edit/edit_demo.h"
#include "demos/tests/demo_test_support.h"

namespace panoshow::testing {
namespace {

using vcl::String;

class EditDemoTest : public DemoTest {
 protected:
  EditDemoTest() {
    page_ = Show<TfrmTZKTEdit>();
    demo_ = Find<zkt::TZKTEdit>(*page_, u"demo");
  }
  void Type(const String& text) {
    session_.Input().CommitText(text);
    Pump();
  }
  void Key(uint16_t key) {
    session_.Input().Key(key);
    Pump();
  }
  // Focuses the live edit with its caret at the end.
  void FocusDemo() {
    Click(*demo_, {demo_->Width() - 4, demo_->Height() / 2});
    Key(vcl::VK_END);
  }

  TfrmTZKTEdit* page_ = nullptr;
  zkt::TZKTEdit* demo_ = nullptr;
};

TEST_F(EditDemoTest, IsARealDemoWithItsShowcase) {
  EXPECT_TRUE(IsRealDemo(u"TfrmTZKTEdit"));
  int samples = 0;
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
  EXPECT_NE(Caption(*page_, u"counts").find(u"1 undo steps, modified"), String::npos);
  const int last = demo_->GetLength() + 1;
  EXPECT_EQ(Caption(*page_, u"caret"),
            u"Caret " + vcl::IntToStr(last) + u", selection " + vcl::IntToStr(last) + u" + 0");
  auto* events = Find<zkt::TZKTListBox>(*page_, u"events");
  const int n = events->Items()->Count();
  ASSERT_GE(n, 3);
  EXPECT_EQ(events->Items()->Strings(n - 3), u"OnTextChangedAt " + vcl::IntToStr(last - 1));
  EXPECT_EQ(events->Items()->Strings(n - 2), u"OnChange");
  EXPECT_EQ(events->Items()->Strings(n - 1), u"OnModified");
  ClickButton(*page_, u"undo");
  EXPECT_EQ(demo_->Text(), start);
  ClickButton(*page_, u"redo");
  EXPECT_EQ(demo_->Text(), start + u"!");
}

TEST_F(EditDemoTest, OptionsReachTheEdit) {
  Tick(*page_, u"password");
  EXPECT_EQ(demo_->PasswordChar(), u'\u2022');
  Tick(*page_, u"flat");
  EXPECT_TRUE(demo_->Flat());
  ClickItem(*page_, u"alignment", 2);
  EXPECT_EQ(demo_->Alignment(), vcl::taRightJustify);
  ClickItem(*page_, u"limit", 2);
  EXPECT_EQ(demo_->MaxLength(), 10);
  Tick(*page_, u"readOnly");
  const String before = demo_->Text();
  FocusDemo();
  Type(u"x");
  EXPECT_EQ(demo_->Text(), before);
  Tick(*page_, u"upper");
  EXPECT_EQ(demo_->CharCase(), zkt::ecUpperCase);
}

TEST_F(EditDemoTest, FindAndReplaceWorkOnTheLiveEdit) {
  demo_->SetSelection(1, 0);
  ClickButton(*page_, u"find");
  EXPECT_EQ(demo_->SelText(), u"the");
  EXPECT_EQ(demo_->FoundAtPos(), static_cast<int>(demo_->Text().find(u"the")) + 1);
  ClickButton(*page_, u"replace");
  EXPECT_EQ(demo_->Text(), u"Type here, select with THE mouse and drag THE words");
}

TEST_F(EditDemoTest, TheCityCompletesAndLearns) {
  auto* city = Find<zkt::TZKTEdit>(*page_, u"city");
  Click(*city, {5, city->Height() / 2});
  Type(u"am");
  EXPECT_EQ(city->Text(), u"Amsterdam");
  EXPECT_EQ(city->SelText(), u"sterdam");
  ASSERT_NE(city->CompletionList(), nullptr);  // the list drops down as well
  EXPECT_EQ(city->CompletionList()->Items()->Count(), 1);
  Key(vcl::VK_BACK);
  Key(vcl::VK_BACK);
  Type(u"Zurich");
  Key(vcl::VK_RETURN);
  city->SetText(u"");
  Click(*city, {5, city->Height() / 2});
  Type(u"zu");
  EXPECT_EQ(city->Text(), u"Zurich");
}

}  // namespace
}  // namespace panoshow::testing
