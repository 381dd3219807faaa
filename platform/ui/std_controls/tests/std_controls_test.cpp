// The standard controls through real input: typing and caret keys in an edit box, clicks and
// keys on buttons, check boxes and radio buttons, and what they paint.

#include "platform/graphics/system_colors.h"
#include "platform/graphics/tests/pixel_grid.h"
#include "platform/graphics/text/text_engine.h"
#include "platform/ui/std_controls/button.h"
#include "platform/ui/std_controls/check_box.h"
#include "platform/ui/std_controls/edit.h"
#include "platform/ui/tests/ui_test_support.h"

namespace vcl::testing {
namespace {

// Characters 6 pixels wide at height 12 (see text_engine.h).
constexpr char16_t kBoxFont[] = u"ZKT Box Test";

// Each test starts with a new 300 by 200 form shown in SetUp, and Make places controls on it.
class StdControlsTest : public UiTest {
 protected:
  void SetUp() override { form_ = ShowForm(Rect(0, 0, 300, 200)); }

  // Creates a control with the form as both owner and parent and gives it the box font at height
  // 12, so each character is a 6 by 12 box. It then pumps so the control is laid out before the
  // test starts sending input.
  template <typename T>
  T* Make(const TRect& bounds) {
    T* control = new T(form_);
    control->SetParent(form_);
    control->SetBoundsRect(bounds);
    control->Font()->SetName(kBoxFont);
    control->Font()->SetHeight(-12);
    Pump();
    return control;
  }

  TForm* form_ = nullptr;
};

TEST_F(StdControlsTest, EditTakesTypedTextAndCaretKeys) {
  TEdit* edit = Make<TEdit>(Rect(10, 10, 110, 30));
  int changes = 0;
  edit->OnChange = [&](TObject*) { ++changes; };
  // The point (15, 20) is inside the edit's bounds of 10..110 by 10..30, so the click gives the
  // edit the focus.
  Input().Click(15, 20);
  Pump();
  ASSERT_TRUE(edit->Focused());
  for (char16_t c : std::u16string(u"abd")) Input().Char(c);
  Input().Key(VK_LEFT);
  Input().Char(u'c');
  Pump();
  EXPECT_EQ(edit->Text(), u"abcd");
  EXPECT_EQ(edit->SelStart(), 3);
  // Home then Delete removes the a, leaving bcd; End then Backspace removes the d. Counting each
  // typed character, the Delete and the Backspace gives six changes in all.
  Input().Key(VK_HOME);
  Input().Key(VK_DELETE);
  Input().Key(VK_END);
  Input().Char(u'\b');
  Pump();
  EXPECT_EQ(edit->Text(), u"bc");
  EXPECT_EQ(changes, 6);

  // With a limit of 3 and the caret at 0, x makes xbc, which is three characters, and y is refused
  // because it would make four.
  edit->SetMaxLength(3);
  edit->SetSelStart(0);
  Input().Char(u'x');
  Input().Char(u'y');
  Pump();
  EXPECT_EQ(edit->Text(), u"xbc");
  // A read-only edit refuses both typing and Delete.
  edit->SetReadOnly(true);
  Input().Char(u'z');
  Input().Key(VK_DELETE);
  Pump();
  EXPECT_EQ(edit->Text(), u"xbc");
}

TEST_F(StdControlsTest, EditClickPlacesTheCaretAtTheNearestCharacterEdge) {
  TEdit* edit = Make<TEdit>(Rect(10, 10, 110, 30));
  edit->SetText(u"abcdef");
  // Characters are 6 pixels wide from x = 3 inside the edit.
  Input().Click(10 + 3 + 6 * 2 + 2, 20);
  Pump();
  EXPECT_EQ(edit->SelStart(), 2);
  // The point x = 41 is 28 pixels into the text area, which is 4 pixels into the fifth character.
  // That is nearer its right edge, so the caret goes to 5. The first click, at 2 pixels into the
  // third character, is nearer its left edge and gives 2.
  Input().Click(10 + 3 + 6 * 4 + 4, 20);
  Pump();
  EXPECT_EQ(edit->SelStart(), 5);
  // A click past the end of the text puts the caret after the last character.
  Input().Click(100, 20);
  Pump();
  EXPECT_EQ(edit->SelStart(), 6);
}

TEST_F(StdControlsTest, EditPaintsItsTextAndTheCaretWhenFocused) {
  TEdit* edit = Make<TEdit>(Rect(0, 0, 60, 20));
  edit->SetText(u"ab");
  edit->SetSelStart(2);
  edit->SetFocus();
  Pump();
  const auto picture = session_.Backend().CaptureWindow(edit->Handle());
  // Two 6 by 12 boxes from (3, 4), the caret right after them.
  EXPECT_TRUE(
      MatchesGrid(*picture, 2, 3,
                  {"...............", ".#############.", ".#....##....##.", ".#....##....##.",
                   ".#....##....##.", ".#....##....##.", ".#....##....##.", ".#....##....##.",
                   ".#....##....##.", ".#....##....##.", ".#....##....##.", ".#....##....##.",
                   ".#############.", "..............."},
                  {{'.', ColorToRGB(clWindow)}, {'#', ColorToRGB(clWindowText)}}));
}

TEST_F(StdControlsTest, ButtonClicksOnReleaseInsideAndOnSpace) {
  TButton* button = Make<TButton>(Rect(10, 10, 85, 35));
  button->SetCaption(u"Go");
  int clicks = 0;
  button->OnClick = [&](TObject*) { ++clicks; };
  Input().MouseMove(20, 20);
  Input().MouseDown();
  Pump();
  EXPECT_TRUE(button->Down());
  // Moving the pointer off the button while it is still pressed raises it, and the release that
  // follows outside the button clicks nothing.
  Input().MouseMove(200, 150);
  Pump();
  EXPECT_FALSE(button->Down());
  Input().MouseUp();
  Pump();
  EXPECT_EQ(clicks, 0);
  clock_.Advance(1000);  // not a double click
  Input().Click(20, 20);
  Pump();
  EXPECT_EQ(clicks, 1);
  // Space clicks the button just as the mouse does.
  Input().Key(VK_SPACE);
  Pump();
  EXPECT_EQ(clicks, 2);
}

TEST_F(StdControlsTest, CheckBoxTogglesAndRadioButtonsExcludeEachOther) {
  TCheckBox* check = Make<TCheckBox>(Rect(10, 10, 100, 27));
  TRadioButton* first = Make<TRadioButton>(Rect(10, 40, 100, 57));
  TRadioButton* second = Make<TRadioButton>(Rect(10, 60, 100, 77));
  // The point (15, 18) is inside the check box; the Space that follows goes to it and unchecks it
  // again.
  Input().Click(15, 18);
  Pump();
  EXPECT_TRUE(check->Checked());
  Input().Key(VK_SPACE);
  Pump();
  EXPECT_FALSE(check->Checked());

  Input().Click(15, 48);
  Pump();
  EXPECT_TRUE(first->Checked());
  // The two radio buttons share a parent, so checking the second unchecks the first.
  Input().Click(15, 68);
  Pump();
  EXPECT_FALSE(first->Checked());
  EXPECT_TRUE(second->Checked());
}

TEST_F(StdControlsTest, CheckBoxPaintsItsMarkOnlyWhenChecked) {
  TCheckBox* check = Make<TCheckBox>(Rect(0, 0, 60, 17));
  // Counts black pixels in the area from x 4 to 9 and y 5 to 11 of the check box's own window,
  // where the mark is expected.
  auto inkInBox = [&] {
    const auto picture = session_.Backend().CaptureWindow(check->Handle());
    int ink = 0;
    for (int y = 5; y < 12; ++y) {
      for (int x = 4; x < 10; ++x) ink += PixelToRGB(picture->ScanLine(y)[x]) == clBlack;
    }
    return ink;
  };
  Pump();
  EXPECT_EQ(inkInBox(), 0);
  check->SetChecked(true);
  Pump();
  EXPECT_GT(inkInBox(), 5);
}

}  // namespace
}  // namespace vcl::testing
