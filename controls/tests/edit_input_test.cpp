// The single-line edit under the mouse and in its form: selecting with the mouse and its
// auto-repeat, double and triple clicks, dragging text, losing the mouse mid-gesture, the
// quarter-width scroll, focus options and the buttons inside the frame.

#include "controls/tests/edit_test_support.h"
#include "core/zkt_bevel.h"
#include "platform/ui/control_capture.h"
#include "platform/ui/desktop/caret.h"
#include "platform/ui/screen.h"

namespace zkt::testing {
namespace {

using vcl::String;
using EditInputTest = EditTest;

TEST_F(EditInputTest, DraggingTheMouseSelectsAndTheTimerKeepsExtendingPastTheEdge) {
  Start(String(100, u'x'), 1);
  const vcl::TPoint from = Screen(XOf(2));
  Input().MouseMove(from.X, from.Y);
  Input().MouseDown();
  Pump();
  EXPECT_EQ(edit_->CurrentChar(), 2);
  const vcl::TPoint to = Screen(XOf(5));
  Input().MouseMove(to.X, to.Y);
  Pump();
  EXPECT_EQ(Sel(), "2+3");
  // Held beyond the right edge, every tick takes the selection further.
  const vcl::TPoint beyond = Screen(edit_->Width() + 20);
  Input().MouseMove(beyond.X, beyond.Y);
  Pump();
  int last = edit_->SelLength();
  for (int tick = 0; tick < 3; ++tick) {
    clock_.Advance(200);
    Pump();
    EXPECT_GT(edit_->SelLength(), last);
    last = edit_->SelLength();
  }
  Input().MouseUp();
  Pump();
  clock_.Advance(1000);
  Pump();
  EXPECT_EQ(edit_->SelLength(), last);  // the timer stopped with the button
}

TEST_F(EditInputTest, ShiftClickExtendsDoubleClickTakesAWordTripleClickEverything) {
  Start(u"alpha beta gamma", 1);
  ClickAt(XOf(3));
  clock_.Advance(1000);
  Input().KeyDown(vcl::VK_SHIFT);
  ClickAt(XOf(9));
  Input().KeyUp(vcl::VK_SHIFT);
  EXPECT_EQ(Sel(), "3+6");
  clock_.Advance(1000);
  ClickAt(XOf(9));
  ClickAt(XOf(9));
  EXPECT_EQ(edit_->SelText(), u"beta");
  ClickAt(XOf(9));
  EXPECT_EQ(Sel(), "1+16");
}

TEST_F(EditInputTest, DroppingDraggedTextMovesItAndADropInsideOnlyCollapses) {
  struct Row {
    int dropAt;
    String text;
    int caret;
  };
  const Row rows[] = {
      {7, u"defabc", 4},  // after the selection: moved left by its length
      {3, u"abcdef", 3},  // inside: the selection collapses there
  };
  for (const Row& row : rows) {
    Start(u"abcdef", 1);
    edit_->SetSelection(1, 3);
    clock_.Advance(1000);
    const vcl::TPoint grab = Screen(XOf(2));
    Input().MouseMove(grab.X, grab.Y);
    Input().MouseDown();
    Pump();
    EXPECT_TRUE(edit_->Dragging());
    EXPECT_EQ(vcl::Screen->Cursor(), vcl::crDrag);
    const vcl::TPoint drop = Screen(XOf(row.dropAt));
    Input().MouseMove(drop.X, drop.Y);
    Input().MouseUp();
    Pump();
    EXPECT_FALSE(edit_->Dragging());
    EXPECT_NE(vcl::Screen->Cursor(), vcl::crDrag);
    EXPECT_EQ(edit_->Text(), row.text);
    EXPECT_EQ(edit_->CurrentChar(), row.caret);
    EXPECT_EQ(edit_->SelLength(), 0);
  }
}

TEST_F(EditInputTest, LosingTheMouseEndsASelectionOrDragWithNothingMoved) {
  auto* other = Make(vcl::Rect(10, 60, 130, 81));
  for (const bool drag : {false, true}) {
    SCOPED_TRACE(drag ? "drag" : "selection");
    Start(u"abcdefghij", 1);
    if (drag) edit_->SetSelection(1, 4);
    clock_.Advance(1000);
    const vcl::TPoint down = Screen(XOf(2));
    Input().MouseMove(down.X, down.Y);
    Input().MouseDown();
    Pump();
    const vcl::TPoint move = Screen(XOf(6));
    Input().MouseMove(move.X, move.Y);
    Pump();
    const std::string before = Sel();
    other->SetMouseCapture(true);  // another window takes the mouse
    Pump();
    EXPECT_FALSE(edit_->Dragging());
    EXPECT_NE(vcl::Screen->Cursor(), vcl::crDrag);
    clock_.Advance(1000);
    Pump();
    other->SetMouseCapture(false);
    const vcl::TPoint far = Screen(XOf(9));
    Input().MouseMove(far.X, far.Y);
    Input().MouseUp();
    Pump();
    EXPECT_EQ(edit_->Text(), u"abcdefghij");
    EXPECT_EQ(Sel(), before);
  }
}

TEST_F(EditInputTest, APasswordIsNotDragged) {
  Start(u"abcdef", 1);
  edit_->SetPasswordChar(u'*');
  edit_->SetSelection(1, 3);
  clock_.Advance(1000);
  const vcl::TPoint grab = Screen(XOf(2));
  Input().MouseMove(grab.X, grab.Y);
  Input().MouseDown();
  Pump();
  EXPECT_FALSE(edit_->Dragging());
  Input().MouseUp();
  Pump();
  EXPECT_EQ(edit_->Text(), u"abcdef");
}

TEST_F(EditInputTest, ACaretCrossingAnEdgeEndsAQuarterWidthInside) {
  Start(String(100, u'q'), 1);
  const vcl::TRect r = edit_->TextRect();
  const int w = r.Width();
  // Walking, the caret moves through the view until it crosses an edge; the text then moves
  // so that the caret stands a quarter of the width inside that edge.
  const auto walk = [&](uint16_t key) {
    int previous = vcl::GetCaretPos().X;
    for (int steps = 0; steps < 100; ++steps) {
      Key(key);
      const int x = vcl::GetCaretPos().X;
      if (key == vcl::VK_RIGHT ? x < previous : x > previous) return x;
      previous = x;
    }
    return -1;
  };
  EXPECT_EQ(walk(vcl::VK_RIGHT), r.Left + w - w / 4);
  // At the end of the text the text's end stays at the right edge.
  Key(vcl::VK_END);
  EXPECT_EQ(vcl::GetCaretPos().X, r.Left + w);
  EXPECT_EQ(edit_->Layout().ScrollOffset(), w - 100 * kCharWidth);
  EXPECT_EQ(walk(vcl::VK_LEFT), r.Left + w / 4);
  Key(vcl::VK_HOME);
  EXPECT_EQ(vcl::GetCaretPos().X, r.Left);
  EXPECT_EQ(edit_->Layout().ScrollOffset(), 0);
}

TEST_F(EditInputTest, ShortTextFollowsTheAlignment) {
  const vcl::TRect r = edit_->TextRect();
  const int w = r.Width(), t = 3 * kCharWidth;
  struct Row {
    vcl::TAlignment alignment;
    int offset;
  };
  for (const Row& row : {Row{vcl::taLeftJustify, 0}, Row{vcl::taRightJustify, w - t},
                         Row{vcl::taCenter, (w - t) / 2}}) {
    edit_->SetAlignment(row.alignment);
    Start(u"abc", 1);
    EXPECT_EQ(edit_->Layout().ScrollOffset(), row.offset);
    EXPECT_EQ(vcl::GetCaretPos().X, r.Left + row.offset);
  }
}

TEST_F(EditInputTest, FocusOptions) {
  auto* second = Make(vcl::Rect(10, 60, 130, 81));
  second->SetText(u"second");
  second->SetAutoSelect(true);
  edit_->SetTabOnEnter(true);
  Start(u"first", 1);
  Key(vcl::VK_RETURN);
  EXPECT_TRUE(second->Focused());
  EXPECT_EQ(second->SelLength(), 6);  // AutoSelect on entering by key
  // HideSelection hides a selection that loses the focus.
  EXPECT_FALSE(second->NoSelection());
  edit_->SetFocus();
  Pump();
  EXPECT_TRUE(second->NoSelection());
  second->SetHideSelection(false);
  EXPECT_FALSE(second->NoSelection());
  // FocusOnMouseAbove takes the focus as the mouse enters.
  second->SetFocusOnMouseAbove(true);
  const vcl::TPoint p = second->ClientToScreen({5, 5});
  Input().MouseMove(p.X, p.Y);
  Pump();
  EXPECT_TRUE(second->Focused());
}

TEST_F(EditInputTest, ButtonsInsideTheFrameNarrowTheTextAndReportClicks) {
  const int before = edit_->PaintRect().Width();
  TZKTSpecialButton* right = edit_->CustomButtons()->Add();
  TZKTSpecialButton* left = edit_->CustomButtons()->Add();
  left->SetAlignment(vcl::taLeftJustify);
  Pump();
  EXPECT_EQ(edit_->PaintRect().Width(), before - 2 * edit_->CustomButtonWidth());
  ASSERT_NE(right->Btn(), nullptr);
  EXPECT_EQ(right->Btn()->Left() + right->Btn()->Width(), edit_->InnerRect().Right);
  EXPECT_EQ(left->Btn()->Left(), edit_->InnerRect().Left);
  int clicked = -1;
  edit_->OnBtnClick = [&](vcl::TObject* sender, vcl::TObject* button, int index) {
    EXPECT_EQ(sender, edit_);
    EXPECT_EQ(button, left->Btn());
    clicked = index;
  };
  const vcl::TPoint p = left->Btn()->ClientToScreen({3, 3});
  Input().Click(p.X, p.Y);
  Pump();
  EXPECT_EQ(clicked, 1);
}

TEST_F(EditInputTest, AutoSizeFollowsTheRowHeight) {
  // The standard frame: a quarter of a row more and 5 pixels.
  edit_->SetAutoSize(true);
  Pump();
  EXPECT_EQ(edit_->Height(), kFontHeight * 5 / 4 + 5);
  edit_->Font()->SetHeight(16);
  Pump();
  EXPECT_EQ(edit_->Height(), 16 * 5 / 4 + 5);
  // Another frame: twice its depth.
  edit_->Bevel()->SetMode(bmCustom);
  edit_->Bevel()->SetStyleOuter(bvLowered);
  edit_->Bevel()->SetWidthOuter(3);
  edit_->AdjustSize();
  Pump();
  EXPECT_EQ(edit_->Height(), 16 * 5 / 4 + 2 * edit_->Bevel()->BevelExtend());
  EXPECT_EQ(edit_->Bevel()->BevelExtend(), 3);
  edit_->SetText(u"abc");
  edit_->CorrectWidth();
  EXPECT_EQ(edit_->Width(), 4 * 8);  // "Q" and the text, 8 pixels each now
}

}  // namespace
}  // namespace zkt::testing
