// The check list combo under the user's keys and pointer: clicks and Space checking lines while
// the list stays open, the joined text, a closed combo that no key changes, checks that follow
// their lines, handlers that free the combo, and the checks kept in a form file.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/tests/combo_test_support.h"
#include "controls/zkt_check_list_combo_box.h"
#include "platform/base/form_streaming.h"

namespace zkt::testing {
namespace {

using vcl::String;

class CheckListComboBoxTest : public ComboInputTest {
 protected:
  CheckListComboBoxTest() {
    form_ = ShowForm(vcl::Rect(100, 100, 500, 400));
    other_ = new vcl::testing::TTestButton(form_, form_, vcl::Rect(300, 10, 360, 30));
    combo_ = Make();
  }

  TZKTCheckListComboBox* Make() {
    auto* combo = new TZKTCheckListComboBox(form_);
    combo->SetParent(form_);
    combo->SetBounds(10, 10, 160, 23);
    for (const char16_t* line : {u"a", u"b", u"c", u"d"}) combo->Items()->Add(line);
    combo->OnChange = [this](vcl::TObject* sender) {
      log_.push_back(vcl::StringToUtf8(static_cast<TZKTCheckListComboBox*>(sender)->Text()));
    };
    LogCloseUp(*combo);
    combo->SetFocus();
    Pump();
    return combo;
  }

  // Space as the keyboard sends it: the key, then its character.
  void Space() {
    Input().Type(vcl::VK_SPACE, u' ');
    Pump();
  }
  void ClickLine(int index) { Click(LinePoint(*combo_, index)); }
  void ClickButton() { Click(ButtonCentre(*combo_)); }
  void Click(vcl::TPoint p) {
    ComboInputTest::Click(p);
    clock_.Advance(1000);  // no two clicks make a double click
  }

  TZKTCheckListComboBox* combo_ = nullptr;
};

TEST_F(CheckListComboBoxTest, ThreeChecksInOneOpeningJoinInLineOrder) {
  ClickButton();
  ASSERT_TRUE(combo_->DroppedDown());
  ClickLine(2);
  ClickLine(0);
  ASSERT_TRUE(combo_->DroppedDown());  // clicks check and the list stays
  Key(vcl::VK_DOWN);
  EXPECT_EQ(combo_->ListPart()->ItemIndex(), 1);
  Space();
  EXPECT_TRUE(combo_->DroppedDown());
  EXPECT_EQ(combo_->Text(), u"a; b; c");
  EXPECT_EQ(combo_->CheckedCount(), 3);
  Key(vcl::VK_RETURN);
  EXPECT_FALSE(combo_->DroppedDown());
  EXPECT_EQ(combo_->Text(), u"a; b; c");
  EXPECT_EQ(log_, (std::vector<std::string>{"c", "a; c", "a; b; c", "closeup:accepted"}));
  // Checks count as they are made: Escape closes and keeps them.
  log_.clear();
  Key(kF4);
  ClickLine(0);
  Key(vcl::VK_ESCAPE);
  EXPECT_EQ(combo_->Text(), u"b; c");
  EXPECT_EQ(log_, (std::vector<std::string>{"b; c", "closeup:cancelled"}));
  combo_->SetDelimiter(u", ");
  EXPECT_EQ(combo_->Text(), u"b, c");
}

TEST_F(CheckListComboBoxTest, AClosedComboTakesNoLineFromKeysOrTyping) {
  combo_->SetChecked(3, true);
  log_.clear();
  for (const uint16_t key : {vcl::VK_DOWN, vcl::VK_END, vcl::VK_UP, vcl::VK_HOME}) Key(key);
  Input().Type('B', u'b');
  Space();
  Pump();
  EXPECT_FALSE(combo_->DroppedDown());
  EXPECT_EQ(combo_->Text(), u"d");
  EXPECT_TRUE(log_.empty());
  // Open, typing moves the highlight by prefix without checking.
  Key(kF4);
  Input().Type('C', u'c');
  Pump();
  EXPECT_EQ(combo_->ListPart()->ItemIndex(), 2);
  EXPECT_EQ(combo_->Text(), u"d");
}

TEST_F(CheckListComboBoxTest, ChecksFollowTheirLinesAndTheTextNamesThem) {
  combo_->SetText(u"d; b; zz");
  EXPECT_EQ(combo_->Text(), u"b; d");
  combo_->Items()->Insert(0, u"e");
  combo_->Items()->Delete(2);  // "b"
  EXPECT_EQ(combo_->Text(), u"d");
  EXPECT_TRUE(combo_->Checked(3));
  combo_->SetChecked(0, true);
  combo_->SetSorted(true);
  EXPECT_EQ(combo_->Text(), u"d; e");
  EXPECT_TRUE(combo_->Checked(3));
  for (const int bad : {-1, 4}) EXPECT_THROW(combo_->Checked(bad), vcl::EListError) << bad;
  EXPECT_THROW(combo_->SetChecked(9, true), vcl::EListError);
  combo_->Items()->Clear();
  EXPECT_EQ(combo_->Text(), u"");
  EXPECT_EQ(combo_->CheckedCount(), 0);
}

TEST_F(CheckListComboBoxTest, AHandlerMayFreeTheComboWhileItsListIsOpen) {
  using Step = std::function<void()>;
  struct Case {
    const char* name;
    bool inChange;
    Step step;
  };
  const Case cases[] = {
      {"OnChange, click", true, [this] { ClickLine(1); }},
      {"OnChange, Space", true,
       [this] {
         Key(vcl::VK_DOWN);
         Space();
       }},
      {"OnCloseUp, Enter", false, [this] { Key(vcl::VK_RETURN); }},
      {"OnCloseUp, click elsewhere", false,
       [this] {
         Click(other_->ClientToScreen({5, 5}));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    combo_ = Make();
    if (c.inChange)
      combo_->OnChange = [](vcl::TObject* sender) { delete sender; };
    else
      combo_->OnCloseUp = [](vcl::TObject* sender, bool) { delete sender; };
    const vcl::TLiveness::TWatch alive = combo_->Watch();
    Key(kF4);
    ASSERT_TRUE(combo_->DroppedDown());
    c.step();
    EXPECT_FALSE(alive);
  }
  Click(other_->ClientToScreen({5, 5}));
  EXPECT_EQ(other_->Clicks, 1);  // nothing holds the pointer any more
}

TEST_F(CheckListComboBoxTest, TheChecksLiveInAFormFile) {
  delete other_;  // a test-only control that form files do not know
  form_->SetName(u"Stored");
  combo_->SetName(u"Toppings");
  combo_->SetDelimiter(u" + ");
  combo_->SetText(u"b + d");
  const std::string text = vcl::StringToUtf8(vcl::ComponentToText(form_));
  auto loaded = std::make_unique<vcl::TForm>(nullptr);
  vcl::ReadComponentForm(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()),
                         loaded.get());
  auto* back = dynamic_cast<TZKTCheckListComboBox*>(loaded->FindComponent(u"Toppings"));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->Items()->Count(), 4);
  EXPECT_EQ(back->Delimiter(), u" + ");
  EXPECT_EQ(back->Text(), u"b + d");
  EXPECT_TRUE(back->Checked(1) && back->Checked(3) && back->CheckedCount() == 2);
}

}  // namespace
}  // namespace zkt::testing
