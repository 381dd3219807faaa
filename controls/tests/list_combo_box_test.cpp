// The combo boxes that drop the column list: the result column becoming the text, the keys
// moving the highlight through the dropped list, a click on a line accepting it, a header click
// sorting the drop-down (and reversing it) while the value stays the line it was, handlers that
// free the combo as it closes, and the form file.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/tests/combo_test_support.h"
#include "controls/zkt_custom_edit.h"
#include "controls/zkt_drop_down_window.h"
#include "controls/zkt_header_list_combo_box.h"
#include "controls/zkt_list_combo_box.h"
#include "platform/base/form_streaming.h"
#include "platform/ui/tests/ui_test_support.h"
#include "platform/ui/themes/theme_services.h"

namespace zkt::testing {
namespace {

using vcl::String;

constexpr const char16_t* kLines[] = {
    u"apple;1.20;Spain",  u"banana;0.90;Ecuador", u"cherry;4.50;Turkey",
    u"cocoa;12.00;Ghana", u"coffee;9.80;Brazil",
};

class ListComboBoxTest : public ComboInputTest {
 protected:
  ListComboBoxTest() {
    form_ = ShowForm(vcl::Rect(100, 100, 500, 400));
    other_ = new vcl::testing::TTestButton(form_, form_, vcl::Rect(300, 10, 360, 30));
  }

  template <typename T>
  T* Make() {
    auto* combo = new T(form_);
    combo->SetParent(form_);
    combo->Font()->SetName(u"ZKT Box Test");
    combo->Font()->SetHeight(8);
    combo->SetStyle(csDropDownList);
    combo->SetBounds(10, 10, 120, 23);
    for (const auto& [caption, width] :
         {std::pair{u"Fruit", 60}, std::pair{u"Price", 50}, std::pair{u"Origin", 60}}) {
      vcl::THeaderSection* section = combo->Columns()->Add();
      section->SetText(caption);
      section->SetWidth(width);
    }
    for (const char16_t* line : kLines) combo->Items()->Add(line);
    LogEvents(*combo);
    combo->SetFocus();
    Pump();
    combo_ = combo;
    return combo;
  }

  // The centre of a row of the dropped list, and of a header section, on screen.
  vcl::TPoint Row(int row) {
    vcl::TCustomListBox* list = combo_->ListBox()->ListBox();
    const vcl::TRect r = list->ItemRect(row);
    return list->ClientToScreen({r.Left + 5, (r.Top + r.Bottom) / 2});
  }
  vcl::TPoint Section(int index) {
    vcl::THeaderControl* header = combo_->ListBox()->Header();
    const vcl::TRect r = header->SectionRect(index);
    return header->ClientToScreen({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
  }
  int Highlighted() { return combo_->ItemOfRow(combo_->ListBox()->ItemIndex()); }
  // The first column of the rows as the drop-down shows them.
  std::vector<String> ShownOrder() {
    std::vector<String> order;
    for (int row = 0; row < combo_->ListBox()->Count(); ++row)
      order.push_back(combo_->ListBox()->ItemPart(row, 0));
    return order;
  }

  TZKTCustomListComboBox* combo_ = nullptr;
};

TEST_F(ListComboBoxTest, TheResultColumnOfTheChosenLineIsTheText) {
  auto* combo = Make<TZKTListComboBox>();
  combo->SetItemIndex(2);
  const std::pair<int, const char16_t*> cases[] = {
      {0, u"cherry"}, {1, u"4.50"}, {2, u"Turkey"}, {-1, u"cherry;4.50;Turkey"}, {7, u""}};
  for (const auto& [column, text] : cases) {
    SCOPED_TRACE(column);
    combo->SetResultColumn(column);
    EXPECT_EQ(combo->Text(), text);
    EXPECT_EQ(combo->ItemIndex(), 2);
  }
  combo->SetResultColumn(-5);
  EXPECT_EQ(combo->ResultColumn(), -1);
  // Text finds the line by its result column.
  combo->SetResultColumn(1);
  combo->SetText(u"9.80");
  EXPECT_EQ(combo->ItemIndex(), 4);
  combo->SetText(u"coffee");
  EXPECT_EQ(combo->ItemIndex(), -1);
  EXPECT_EQ(combo->Text(), u"");
  // The lines keep their columns; a changed line shows its new text.
  EXPECT_EQ(combo->Items()->Strings(4), u"coffee;9.80;Brazil");
  combo->SetItemIndex(0);
  combo->Items()->Put(0, u"apple;1.35;Spain");
  EXPECT_EQ(combo->Text(), u"1.35");
  combo->SetDelimiterText(u",");
  EXPECT_EQ(combo->Text(), u"");  // no line holds a "," any more: column 1 is empty
  EXPECT_THROW(combo->SetItemIndex(5), vcl::EListError);
}

TEST_F(ListComboBoxTest, KeysMoveTheHighlightThroughTheDroppedListAndEnterAccepts) {
  auto* combo = Make<TZKTListComboBox>();
  combo->SetItemIndex(1);
  log_.clear();
  Key(kF4);
  ASSERT_TRUE(combo->DroppedDown());
  EXPECT_EQ(combo->DropDownWindow()->Width(), 60 + 50 + 60 + 2);  // as wide as the columns
  EXPECT_EQ(combo->DropDownWindow()->Height(),
            combo->ListBox()->HeaderHeight() + 5 * combo->ListBox()->ItemHeight() + 2);
  EXPECT_EQ(Highlighted(), 1);  // it opens on the value
  const std::pair<uint16_t, int> steps[] = {{vcl::VK_DOWN, 2}, {vcl::VK_END, 4}, {vcl::VK_DOWN, 4},
                                            {vcl::VK_HOME, 0}, {vcl::VK_UP, 0},  {vcl::VK_NEXT, 4}};
  for (const auto& [key, row] : steps) {
    Key(key);
    EXPECT_EQ(Highlighted(), row);
  }
  Key(vcl::VK_UP);
  EXPECT_EQ(combo->ItemIndex(), 1);  // only highlighted while open

  EXPECT_TRUE(log_.empty());
  Key(vcl::VK_RETURN);
  EXPECT_FALSE(combo->DroppedDown());
  EXPECT_EQ(combo->ItemIndex(), 3);
  EXPECT_EQ(combo->Text(), u"cocoa");
  EXPECT_EQ(log_, (std::vector<std::string>{"select", "change", "closeup:accepted"}));

  // Escape restores; the closed combo steps through the lines.
  Key(kF4);
  Key(vcl::VK_DOWN);
  Key(vcl::VK_ESCAPE);
  EXPECT_EQ(combo->ItemIndex(), 3);
  Key(vcl::VK_DOWN);
  EXPECT_EQ(combo->Text(), u"coffee");

  // The wheel scrolls the open list; the highlight stays.
  combo->SetDropDownCount(3);
  combo->SetItemIndex(0);
  Key(kF4);
  ASSERT_EQ(combo->ListBox()->TopIndex(), 0);
  Input().Wheel(-1);
  Pump();
  EXPECT_GT(combo->ListBox()->TopIndex(), 0);
  EXPECT_EQ(Highlighted(), 0);
}

TEST_F(ListComboBoxTest, AClickOnALineAcceptsItAndTheListsHeaderOnlyLabels) {
  auto* combo = Make<TZKTListComboBox>();
  Click(ButtonCentre(*combo_));
  ASSERT_TRUE(combo->DroppedDown());
  Click(Section(0));
  EXPECT_TRUE(combo->DroppedDown());
  EXPECT_EQ(ShownOrder().front(), u"apple");
  Click(Row(2));
  EXPECT_FALSE(combo->DroppedDown());
  EXPECT_EQ(combo->Text(), u"cherry");
  EXPECT_EQ(log_, (std::vector<std::string>{"select", "change", "closeup:accepted"}));
  // A click elsewhere closes without a change and goes nowhere.
  log_.clear();
  Click(ButtonCentre(*combo_));
  Click(Row(4));
  EXPECT_EQ(combo->ItemIndex(), 4);
  Click(ButtonCentre(*combo_));
  Click(other_->ClientToScreen({5, 5}));
  EXPECT_FALSE(combo->DroppedDown());
  EXPECT_EQ(combo->ItemIndex(), 4);
  EXPECT_EQ(other_->Clicks, 0);
}

TEST_F(ListComboBoxTest, PressOnTheButtonDragIntoTheLinesAndReleaseTakesOne) {
  auto* combo = Make<TZKTHeaderListComboBox>();
  const auto move = [this](vcl::TPoint p) {
    Input().MouseMove(p.X, p.Y);
    Pump();
  };
  move(ButtonCentre(*combo_));
  Input().MouseDown();
  Pump();
  ASSERT_TRUE(combo->DroppedDown());
  move(Section(1));
  move(Row(1));
  move(Row(3));
  EXPECT_EQ(Highlighted(), 3);
  Input().MouseUp();
  Pump();
  EXPECT_FALSE(combo->DroppedDown());
  EXPECT_EQ(combo->Text(), u"cocoa");
  EXPECT_EQ(combo->SortColumn(), -1);  // passing over the header sorts nothing
  // Released back on the button, the list stays open and takes nothing.
  log_.clear();
  move(ButtonCentre(*combo_));
  Input().MouseDown();
  Pump();
  move(Row(0));
  move(ButtonCentre(*combo_));
  Input().MouseUp();
  Pump();
  EXPECT_TRUE(combo->DroppedDown());
  EXPECT_TRUE(log_.empty());
}

TEST_F(ListComboBoxTest, AHeaderClickSortsTheDropDownAndASecondReversesIt) {
  auto* combo = Make<TZKTHeaderListComboBox>();
  combo->SetItemIndex(2);
  log_.clear();
  Click(ButtonCentre(*combo_));
  ASSERT_TRUE(combo->DroppedDown());
  struct Case {
    int section;
    std::vector<String> order;
  };
  const Case cases[] = {
      {1, {u"banana", u"apple", u"cherry", u"coffee", u"cocoa"}},  // prices by value
      {1, {u"cocoa", u"coffee", u"cherry", u"apple", u"banana"}},
      {2, {u"coffee", u"banana", u"cocoa", u"apple", u"cherry"}},
      {0, {u"apple", u"banana", u"cherry", u"cocoa", u"coffee"}},
      {0, {u"coffee", u"cocoa", u"cherry", u"banana", u"apple"}},
  };
  for (const Case& c : cases) {
    Click(Section(c.section));
    ASSERT_TRUE(combo->DroppedDown());
    EXPECT_EQ(ShownOrder(), c.order);
    EXPECT_EQ(Highlighted(), 2);  // the value's line stays highlighted
  }
  EXPECT_EQ(combo->SortColumn(), 0);
  EXPECT_TRUE(combo->SortDescending());
  // The lines and the value keep the program's order.
  EXPECT_EQ(combo->Items()->Strings(0), kLines[0]);
  EXPECT_EQ(combo->ItemIndex(), 2);
  EXPECT_TRUE(log_.empty());
  // Down goes to the next row as shown: below cherry come banana, then apple.
  Key(vcl::VK_DOWN);
  Key(vcl::VK_RETURN);
  EXPECT_EQ(combo->Text(), u"banana");
  EXPECT_EQ(combo->ItemIndex(), 1);
  Click(ButtonCentre(*combo_));
  Click(Row(0));
  EXPECT_EQ(combo->Text(), u"coffee");
}

TEST_F(ListComboBoxTest, TypingInTheOpenListHighlightsTheLineItsShownTextBegins) {
  auto* combo = Make<TZKTHeaderListComboBox>();
  combo->SetResultColumn(2);
  combo->SetSortColumn(1);
  Key(kF4);
  Type(u"t");
  EXPECT_EQ(Highlighted(), 2);  // Turkey
  clock_.Advance(1000);
  Type(u"g");
  EXPECT_EQ(Highlighted(), 3);  // Ghana
  EXPECT_EQ(combo->ItemIndex(), -1);
  Key(vcl::VK_RETURN);
  EXPECT_EQ(combo->Text(), u"Ghana");
  // A key that drops the list down highlights its line there too.
  combo->SetAutoDropDown(true);
  clock_.Advance(1000);
  Type(u"e");
  ASSERT_TRUE(combo->DroppedDown());
  EXPECT_EQ(Highlighted(), 1);  // Ecuador
  Key(vcl::VK_RETURN);
  EXPECT_EQ(combo->Text(), u"Ecuador");

  // An edit combo completes the typed text, and the line it names is highlighted.
  auto* edit = Make<TZKTListComboBox>();
  edit->SetStyle(csDropDown);
  edit->EditPart()->SetFocus();
  Pump();
  Key(kF4);
  Type(u"ba");
  EXPECT_EQ(edit->Text(), u"banana");
  EXPECT_EQ(Highlighted(), 1);
  Key(vcl::VK_RETURN);
  EXPECT_EQ(edit->ItemIndex(), 1);
}

// The dropped list is no child of the combo, yet its header draws as the combo does.
TEST_F(ListComboBoxTest, TheDroppedListTakesTheCombosThemeMode) {
  struct TThemesOn {
    TThemesOn() { vcl::ThemeServices().SetEnabled(true); }
    ~TThemesOn() { vcl::ThemeServices().SetEnabled(false); }
  } themes;
  auto* combo = Make<TZKTListComboBox>();
  for (const auto& [mode, themed] : {std::pair{ttmNone, false}, std::pair{ttmNative, true}}) {
    combo->SetThemeMode(mode);
    Key(kF4);
    ASSERT_TRUE(combo->DroppedDown());
    EXPECT_EQ(combo->ListBox()->Header()->IsThemed(), themed);
    Key(vcl::VK_ESCAPE);
  }
}

TEST_F(ListComboBoxTest, AHandlerMayFreeTheComboWhenItsListCloses) {
  const std::pair<const char*, std::function<void()>> closings[] = {
      {"Enter", [this] { Key(vcl::VK_RETURN); }},
      {"Escape", [this] { Key(vcl::VK_ESCAPE); }},
      {"click on a line", [this] { Click(Row(1)); }},
      {"click elsewhere",
       [this] {
         Click(other_->ClientToScreen({5, 5}));
       }},
  };
  for (const bool sorting : {false, true}) {
    for (const auto& [name, close] : closings) {
      SCOPED_TRACE(name);
      if (sorting)
        Make<TZKTHeaderListComboBox>();
      else
        Make<TZKTListComboBox>();
      combo_->OnCloseUp = [](vcl::TObject* sender, bool) { delete sender; };
      vcl::TLiveness::TWatch alive = combo_->Watch();
      Click(ButtonCentre(*combo_));
      ASSERT_TRUE(combo_->DroppedDown());
      if (sorting) Click(Section(1));
      close();
      EXPECT_FALSE(alive);
    }
  }
  Click(other_->ClientToScreen({5, 5}));
  EXPECT_EQ(other_->Clicks, 1);  // nothing holds the pointer any more
}

TEST_F(ListComboBoxTest, TheFormFileKeepsColumnsLinesAndSorting) {
  delete other_;  // a test-only control that form files do not know
  auto* list = Make<TZKTListComboBox>();
  list->SetName(u"Fruit");
  list->SetResultColumn(2);
  list->SetItemIndex(3);
  list->SetGridLines(glBoth);
  list->SetHeaderVisible(false);
  auto* header = Make<TZKTHeaderListComboBox>();
  header->SetName(u"Prices");
  header->SetDelimiterText(u"|");
  header->Items()->Clear();
  header->Items()->Add(u"tea|3.10");
  header->Items()->Add(u"milk|0.99");
  header->SetResultColumn(1);
  header->SetItemIndex(1);
  header->SetSortColumn(1);
  header->SetSortDescending(true);
  form_->SetName(u"Stored");
  const std::string text = vcl::StringToUtf8(vcl::ComponentToText(form_));

  auto loaded = std::make_unique<vcl::TForm>(nullptr);
  vcl::ReadComponentForm(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()),
                         loaded.get());
  auto* list_back = dynamic_cast<TZKTListComboBox*>(loaded->FindComponent(u"Fruit"));
  auto* header_back = dynamic_cast<TZKTHeaderListComboBox*>(loaded->FindComponent(u"Prices"));
  ASSERT_NE(list_back, nullptr);
  ASSERT_NE(header_back, nullptr);
  EXPECT_EQ(list_back->Columns()->Count(), 3);
  EXPECT_EQ(list_back->Columns()->Items(1)->Text(), u"Price");
  EXPECT_EQ(list_back->Columns()->Items(1)->Width(), 50);
  EXPECT_EQ(list_back->Items()->Count(), 5);
  EXPECT_EQ(list_back->Text(), u"Ghana");
  EXPECT_EQ(list_back->GridLines(), glBoth);
  EXPECT_FALSE(list_back->HeaderVisible());
  EXPECT_EQ(header_back->Delimiter(), u'|');
  EXPECT_EQ(header_back->Text(), u"0.99");
  EXPECT_EQ(header_back->SortColumn(), 1);
  EXPECT_TRUE(header_back->SortDescending());
  EXPECT_EQ(header_back->ItemOfRow(0), 0);  // tea, the dearer, first
}

}  // namespace
}  // namespace zkt::testing
