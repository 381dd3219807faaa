// The spin edit through keys, the wheel and its arrows on the virtual clock: held steps and
// their acceleration, wrapping, the bounds applied when the focus leaves, the value texts.

#include <vector>

#include "controls/tests/edit_test_support.h"
#include "controls/zkt_ext_spin_edit.h"
#include "controls/zkt_spin_button.h"
#include "platform/graphics/system_colors.h"
#include "platform/graphics/tests/pixel_grid.h"

namespace zkt::testing {
namespace {

using vcl::String;

// Builds a focused spin edit on the fixture's form and records the text it shows at each OnChange,
// so the tests count steps by the size of changes_ and see what each step displayed.
class ExtSpinEditTest : public EditTest {
 protected:
  ExtSpinEditTest() {
    spin_ = new TZKTExtSpinEdit(form_);
    spin_->SetParent(form_);
    spin_->Font()->SetName(u"ZKT Box Test");
    spin_->Font()->SetHeight(kFontHeight);
    spin_->SetBoundsRect(vcl::Rect(10, 60, 130, 81));
    // The handler reads spin_ rather than its argument, so a test that frees the edit replaces
    // this handler first, as the freeing test does.
    spin_->OnChange = [this](vcl::TObject*) { changes_.push_back(spin_->Text()); };
    spin_->SetFocus();
    Pump();
  }

  // Holds key for ms on the virtual clock, in 10 ms ticks.
  void Hold(uint16_t key, int ms) {
    // The press is pumped before any time passes, so the first step falls at time zero; then time
    // moves in 10 ms ticks with a pump after each, so a repeat due at 400 ms fires on the tick
    // that reaches it. For 3000 ms that is 300 ticks; for 0 ms the loop never runs.
    Input().KeyDown(key);
    Pump();
    for (int t = 0; t < ms; t += 10) {
      clock_.Advance(10);
      Pump();
    }
    Input().KeyUp(key);
    Pump();
  }

  TZKTExtSpinEdit* spin_ = nullptr;
  std::vector<String> changes_;
};

TEST_F(ExtSpinEditTest, UpHeldThreeSecondsStepsOnceAndThenRepeatsFasterInValue) {
  // The press steps once; repeats follow at 400 ms and every 100 ms after: 28 steps in 3 s.
  spin_->SetMaxValue(1000);
  // The raised maximum keeps both 28 and 70 clear of the bound of 100 that the other tests reach.
  // Worked count: one step at the press plus repeats at 400, 500, … 3000 ms, (3000 − 400) / 100 +
  // 1 = 27, so 28.
  for (const bool accelerate : {false, true}) {
    SCOPED_TRACE(accelerate ? "accelerated" : "steady");
    // Value, mode and recorded changes are reset each pass, so the accelerated pass starts from
    // the same state as the steady one.
    spin_->SetValue(0);
    spin_->SetAccelerate(accelerate);
    changes_.clear();
    Hold(vcl::VK_UP, 3000);
    EXPECT_EQ(changes_.size(), 28u);  // one change a step
    // Steady: 28 ones. Accelerated: ten ones, ten twos, then eight fives.
    EXPECT_EQ(spin_->Value(), accelerate ? 70 : 28);
    clock_.Advance(1000);
    Pump();
    EXPECT_EQ(changes_.size(), 28u);  // the release ended the hold
  }
}

TEST_F(ExtSpinEditTest, TheDesktopsOwnRepeatOfAHeldKeyAddsNoSteps) {
  spin_->SetValue(10);
  changes_.clear();
  // Two presses with no release between stand for the desktop's autorepeat; only the first steps,
  // so 10 becomes 9 with a single change.
  Input().KeyDown(vcl::VK_DOWN);
  Input().KeyDown(vcl::VK_DOWN);
  Input().KeyUp(vcl::VK_DOWN);
  Pump();
  EXPECT_EQ(spin_->Value(), 9);
  EXPECT_EQ(changes_.size(), 1u);
}

TEST_F(ExtSpinEditTest, StepsStopAtABoundAndWrapOnlyFromTheBoundItself) {
  struct Row {
    bool wrap;
    double from;
    uint16_t key;
    double to;
  };
  // Worked rows: without wrap Up at 100 stays; with wrap Up at 100 gives 0 and Down at 0 gives
  // 100; Page Up from 95 stops at 100 and only a Page Up from 100 itself wraps to 0; Page Down
  // from 5 without wrap stops at 0.
  const Row rows[] = {
      {false, 100, vcl::VK_UP, 100},  {true, 100, vcl::VK_UP, 0},    {true, 0, vcl::VK_DOWN, 100},
      {true, 95, vcl::VK_PRIOR, 100}, {true, 100, vcl::VK_PRIOR, 0}, {false, 5, vcl::VK_NEXT, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << row.wrap << " " << row.from << " key " << row.key);
    spin_->SetWrap(row.wrap);
    spin_->SetValue(row.from);
    Key(row.key);
    EXPECT_EQ(spin_->Value(), row.to);
    EXPECT_EQ(spin_->Text(), vcl::IntToStr(static_cast<int64_t>(row.to)));
  }
}

TEST_F(ExtSpinEditTest, ATypedValueOutOfRangeStaysWhileTypingAndIsClampedOnLeaving) {
  spin_->SetSelection(1, spin_->GetLength());
  Type(u"500");
  // The typed text replaces the shown value, as the later test shows with 41 stepping to 42.
  EXPECT_EQ(spin_->Text(), u"500");  // no clamping under the user's fingers
  Type(u"x");                        // no number has letters
  EXPECT_EQ(spin_->Text(), u"500");
  Key(vcl::VK_TAB);
  EXPECT_FALSE(spin_->Focused());
  // Leaving the edit clamps the typed 500 to the maximum of 100, in both the value and the text.
  EXPECT_EQ(spin_->Value(), 100);
  EXPECT_EQ(spin_->Text(), u"100");
}

TEST_F(ExtSpinEditTest, UnreadableTextIsRefusedThroughOnErrorAndTheValueComesBack) {
  spin_->SetValueType(vtFloat);
  spin_->SetDecimals(1);
  spin_->SetValue(12.5);
  String error;
  spin_->OnError = [&](vcl::TObject*, const String& message) { error = message; };
  spin_->SetSelection(1, spin_->GetLength());
  Type(u"1.2.3");
  Key(vcl::VK_TAB);
  // The refused text reaches OnError inside the message, and the last good value, 12.5 with one
  // decimal, comes back.
  EXPECT_NE(error.find(u"1.2.3"), String::npos);
  EXPECT_EQ(spin_->Text(), u"12.5");
  EXPECT_EQ(spin_->Value(), 12.5);
}

TEST_F(ExtSpinEditTest, ATypedValueIsTheStartOfTheNextStep) {
  spin_->SetSelection(1, spin_->GetLength());
  Type(u"41");
  Key(vcl::VK_UP);
  EXPECT_EQ(spin_->Text(), u"42");
}

TEST_F(ExtSpinEditTest, CtrlHomeAndEndTheWheelAndTheArrowsStep) {
  spin_->SetValue(50);
  Key(vcl::VK_END, false, true);
  EXPECT_EQ(spin_->Value(), 100);
  Key(vcl::VK_HOME, false, true);
  EXPECT_EQ(spin_->Value(), 0);
  const vcl::TPoint over = spin_->ClientToScreen({20, 10});
  Input().MouseMove(over.X, over.Y);
  Input().Wheel(3);
  Pump();
  // Three wheel notches from 0 give 3, one step a notch; the arrow clicks then step by one each.
  EXPECT_EQ(spin_->Value(), 3);
  const vcl::TPoint up = spin_->UpButton()->ClientToScreen({4, 2});
  Input().Click(up.X, up.Y);
  Pump();
  EXPECT_EQ(spin_->Value(), 4);
  const vcl::TPoint down = spin_->DownButton()->ClientToScreen({4, 2});
  Input().Click(down.X, down.Y);
  Input().Click(down.X, down.Y);
  Pump();
  EXPECT_EQ(spin_->Value(), 2);
}

// The handler frees the edit when the value reaches 3, while the key is still held and ticks keep
// coming for a second; the test requires the hold to end without touching the freed edit.
TEST_F(ExtSpinEditTest, AHandlerThatFreesTheEditMidHoldEndsTheHold) {
  spin_->OnChange = [this](vcl::TObject*) {
    if (spin_->Value() == 3) {
      delete spin_;
      spin_ = nullptr;
    }
  };
  Input().KeyDown(vcl::VK_UP);
  for (int t = 0; t < 1000; t += 10) {
    clock_.Advance(10);
    Pump();
  }
  Input().KeyUp(vcl::VK_UP);
  Pump();
  EXPECT_EQ(spin_, nullptr);
}

TEST_F(ExtSpinEditTest, TheArrowsStandAtTheRightEdgeBesideTheText) {
  TZKTSpinButton* up = spin_->UpButton();
  TZKTSpinButton* down = spin_->DownButton();
  EXPECT_EQ(up->Left() + up->Width(), spin_->InnerRect().Right);
  EXPECT_LE(spin_->TextRect().Right, up->Left());
  EXPECT_EQ(down->Top(), up->Top() + up->Height());
  // Inside each raised two-pixel edge the face holds its arrow, centred: up in the upper half,
  // down in the lower.
  const auto bitmap = Capture(*spin_);
  // The grids start two pixels inside each button, past its raised edge; the arrows' rows widen 1,
  // 3, 5, 7 pixels, pointing up in the upper button and down in the lower.
  const vcl::testing::Legend legend = {{'#', vcl::ColorToRGB(vcl::clBtnText)},
                                       {'-', vcl::ColorToRGB(vcl::clBtnFace)}};
  EXPECT_TRUE(vcl::testing::MatchesGrid(
      *bitmap, up->Left() + 2, up->Top() + 2,
      {"-----#------", "----###-----", "---#####----", "--#######---"}, legend));
  EXPECT_TRUE(vcl::testing::MatchesGrid(
      *bitmap, down->Left() + 2, down->Top() + 2,
      {"--#######---", "---#####----", "----###-----", "-----#------", "------------"}, legend));
}

TEST(SpinValueTest, TextsReadAsTheirType) {
  struct Row {
    const char16_t* text;
    TZKTSpinValueType type;
    std::optional<double> value;
  };
  // Worked rows: spaces around an integer are skipped; a fraction, letters, an empty text or a
  // value past the integer range are refused; an exponent is refused as a float; hex reads a sign,
  // so "-1A" is −(16 + 10) = −26, while a sign alone is refused.
  const Row rows[] = {
      {u" 42 ", vtInteger, 42},
      {u"-7", vtInteger, -7},
      {u"12a", vtInteger, std::nullopt},
      {u"1.5", vtInteger, std::nullopt},
      {u"", vtInteger, std::nullopt},
      {u"99999999999999999999", vtInteger, std::nullopt},
      {u"2.25", vtFloat, 2.25},
      {u"1e5", vtFloat, std::nullopt},
      {u"ff", vtHex, 255},
      {u"-1A", vtHex, -26},
      {u"fg", vtHex, std::nullopt},
      {u"-", vtHex, std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(vcl::StringToUtf8(row.text));
    EXPECT_EQ(ReadSpinValue(row.text, row.type), row.value);
  }
  // Hex is written in capitals; an integer ignores the decimals and rounds, so 2.6 shows as "3".
  EXPECT_EQ(SpinValueText(255, vtHex, 0), u"FF");
  EXPECT_EQ(SpinValueText(-26, vtHex, 0), u"-1A");
  EXPECT_EQ(SpinValueText(2.5, vtFloat, 2), u"2.50");
  EXPECT_EQ(SpinValueText(2.6, vtInteger, 2), u"3");
}

}  // namespace
}  // namespace zkt::testing
