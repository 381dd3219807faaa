// Moving, sizing, the caption buttons and double clicks, driven by injected input.

#include "platform/ui/frame/frame_tracking.h"
#include "platform/ui/frame/tests/frame_test_support.h"

namespace vcl::testing {
namespace {

// Drag moves the mouse twice, first to the midpoint (230, 130) and then to (260, 150), which gives
// the two WM_MOVE entries. The offset (60, 40) takes the origin from (100, 100) to (160, 140).
TEST_F(FrameTest, DraggingTheCaptionMovesTheFormBetweenEnterAndExitSizeMove) {
  TForm* form = ShowFramedForm(bsSizeable, Bounds(100, 100, 300, 200));
  std::vector<UINT> seen;
  // The hook records only the listed messages and still passes every message on to next.
  form->AddWindowHook([&seen](TMessage& m, const TWndMethod& next) {
    if (m.Msg == WM_ENTERSIZEMOVE || m.Msg == WM_EXITSIZEMOVE || m.Msg == WM_MOVE ||
        m.Msg == WM_LBUTTONUP || m.Msg == WM_MOUSEMOVE)
      seen.push_back(m.Msg);
    next(m);
  });
  Drag({200, 110}, {260, 150});
  EXPECT_EQ(form->BoundsRect(), Bounds(160, 140, 300, 200));
  // The loop takes the mouse messages itself: the form's client sees none of them.
  EXPECT_EQ(seen, (std::vector<UINT>{WM_ENTERSIZEMOVE, WM_MOVE, WM_MOVE, WM_EXITSIZEMOVE}));
  // Once the release is taken, the loop has let go of the capture.
  EXPECT_EQ(session_.Windows().Capture(), 0u);
}

TEST_F(FrameTest, EscapePutsTheFormBackWhereTheDragStarted) {
  TForm* form = ShowFramedForm(bsSizeable, Bounds(100, 100, 300, 200));
  Input().MouseMove(200, 110);
  Input().MouseDown();
  Input().MouseMove(400, 300);
  // Escape arrives while the button is still down, midway through a drag to (400, 300), so the
  // later release must not commit that position.
  Input().Key(VK_ESCAPE);
  Input().MouseUp();
  Pump();
  EXPECT_EQ(form->BoundsRect(), Bounds(100, 100, 300, 200));
}

TEST_F(FrameTest, MovingTheMouseWithoutPressingMovesNothing) {
  TForm* form = ShowFramedForm(bsSizeable, Bounds(100, 100, 300, 200));
  Input().MouseMove(200, 110);
  Input().MouseMove(260, 150);
  Pump();
  EXPECT_EQ(form->BoundsRect(), Bounds(100, 100, 300, 200));
}

struct SizeCase {
  const char* Border;
  TPoint From;
  TPoint To;
  TRect Expected;
};

// The form spans (100, 100)-(400, 300); Constraints keep its width within 200..350 and its
// height at least 120. The edge opposite the dragged one stays put.
TEST_F(FrameTest, DraggingABorderSizesTheFormWithinConstraints) {
  // Worked numbers for the 300 x 200 form. "Right, past the maximum" would put the right edge at
  // 500, giving width 400, so it stops at width 350 and right 450. "Left, past the minimum" would
  // leave width 99, so it stops at width 200 and left 200. "Top, past the minimum" would leave
  // height 9, raised to 120, so top is 180.
  const std::vector<SizeCase> cases = {
      {"right, within", {398, 200}, {428, 200}, Rect(100, 100, 430, 300)},
      {"right, past the maximum", {398, 200}, {498, 200}, Rect(100, 100, 450, 300)},
      {"left, past the minimum", {101, 200}, {301, 200}, Rect(200, 100, 400, 300)},
      {"left, outwards", {101, 200}, {51, 200}, Rect(50, 100, 400, 300)},
      {"top, past the minimum", {250, 101}, {250, 291}, Rect(100, 180, 400, 300)},
      {"bottom-right", {399, 299}, {419, 329}, Rect(100, 100, 420, 330)},
      {"top-left", {100, 100}, {80, 90}, Rect(80, 90, 400, 300)},
  };
  for (const SizeCase& c : cases) {
    // Each case gets a fresh form, and the Hide at the end keeps only one of these forms showing
    // at a time.
    TForm* form = ShowFramedForm(bsSizeable, Rect(100, 100, 400, 300));
    form->Constraints()->SetMinWidth(200);
    form->Constraints()->SetMaxWidth(350);
    form->Constraints()->SetMinHeight(120);
    Drag(c.From, c.To);
    EXPECT_EQ(form->BoundsRect(), c.Expected) << c.Border;
    // The client is 8 narrower than the bounds, for example 330 - 8 = 322 in the first case.
    EXPECT_EQ(form->ClientWidth(), c.Expected.Width() - 8) << c.Border;
    form->Hide();
  }
}

TEST_F(FrameTest, ADialogFrameDoesNotSize) {
  TForm* form = ShowFramedForm(bsDialog, Bounds(100, 100, 300, 200));
  // x 399 is the last column of a form whose right edge is at 400, and a dialog frame leaves the
  // form unchanged there.
  Drag({399, 200}, {450, 200});
  EXPECT_EQ(form->BoundsRect(), Bounds(100, 100, 300, 200));
}

TEST_F(FrameTest, TheCloseButtonClosesOnlyWhenReleasedOnIt) {
  TForm* form = ShowFramedForm(bsSizeable, Bounds(100, 100, 300, 200));
  int closes = 0;
  form->OnClose = [&closes](TObject*, TCloseAction&) { ++closes; };
  const TRect close = CaptionButtonRect(form->Handle(), HTCLOSE);
  // CaptionButtonRect answers in window coordinates, so the form's screen origin (100, 100) is
  // added, and the extra 4 lands inside the button.
  const TPoint onClose{100 + close.Left + 4, 100 + close.Top + 4};

  Drag(onClose, {onClose.X - 40, onClose.Y});  // pressed, then left before the release
  EXPECT_EQ(closes, 0);
  EXPECT_TRUE(form->Visible());

  // Drag advanced the clock, so this click counts as a single click.
  Input().Click(onClose.X, onClose.Y);
  Pump();
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(form->Visible());
}

TEST_F(FrameTest, ACaptionButtonIsDrawnPressedWhileHeld) {
  TForm* form = ShowFramedForm(bsSizeable, Bounds(100, 100, 300, 200));
  const HWND h = form->Handle();
  const TRect max = CaptionButtonRect(h, HTMAXBUTTON);
  const TPoint onMax{100 + max.Left + 5, 100 + max.Top + 5};
  // This is the button's top-left pixel while it is not pressed, the reference for the held state.
  const TPixel resting = session_.Backend().CaptureWindow(h)->ScanLine(max.Top)[max.Left];

  std::vector<LRESULT> pressed;
  std::vector<TPixel> corner;
  int step = 0;
  // OnWait runs whenever the tracking loop finds no message. Each call injects the next input, so
  // the release injected in the second call ends the loop.
  session_.Backend().OnWait = [&](int) {
    // The loop waits with the button held: once on it, once moved off it.
    pressed.push_back(PressedCaptionButton(h));
    corner.push_back(session_.Backend().CaptureWindow(h)->ScanLine(max.Top)[max.Left]);
    if (step++ == 0)
      Input().MouseMove(onMax.X, onMax.Y + 40);
    else
      Input().MouseUp();
  };
  Input().MouseMove(onMax.X, onMax.Y);
  Input().MouseDown();
  Pump();
  ASSERT_EQ(pressed.size(), 2u);
  EXPECT_EQ(pressed[0], HTMAXBUTTON);
  EXPECT_NE(corner[0], resting);
  EXPECT_EQ(pressed[1], HTNOWHERE);
  EXPECT_EQ(corner[1], resting);
  // Released off the button, the press changes nothing.
  EXPECT_EQ(form->WindowState(), wsNormal);
}

TEST_F(FrameTest, MaximiseAndRestoreFromTheButtonsAndTheCaption) {
  TForm* form = ShowFramedForm(bsSizeable, Bounds(100, 100, 300, 200));
  const HWND h = form->Handle();
  // The maximised bounds must fill the work area of the monitor that holds the form.
  const TRect workArea = Screen->MonitorFromPoint({200, 200}).WorkareaRect();
  const TRect max = CaptionButtonRect(h, HTMAXBUTTON);
  Input().Click(100 + max.Left + 4, 100 + max.Top + 4);
  Pump();
  EXPECT_EQ(form->WindowState(), wsMaximized);
  EXPECT_EQ(form->BoundsRect(), workArea);
  EXPECT_TRUE(session_.Windows().Find(h)->Style() & WS_MAXIMIZE);
  // Maximised, the borders no longer size and the caption no longer moves.
  EXPECT_EQ(HitAt({workArea.Right - 1, workArea.Top + 200}), HTBORDER);
  Drag({workArea.Left + 200, workArea.Top + 10}, {workArea.Left + 300, workArea.Top + 100});
  EXPECT_EQ(form->BoundsRect(), workArea);

  // A double click on the caption restores.
  Input().Click(workArea.Left + 200, workArea.Top + 10);
  // The clock is not advanced between the two clicks, so the second one makes a double click on
  // the caption.
  Input().Click(workArea.Left + 200, workArea.Top + 10);
  Pump();
  EXPECT_EQ(form->WindowState(), wsNormal);
  // Restoring brings back the bounds from before maximising.
  EXPECT_EQ(form->BoundsRect(), Bounds(100, 100, 300, 200));
  EXPECT_FALSE(session_.Windows().Find(h)->Style() & WS_MAXIMIZE);

  // (250, 110) lies on the restored form's caption, so a second double click maximises it again.
  Input().Click(250, 110);
  Input().Click(250, 110);
  Pump();
  EXPECT_EQ(form->WindowState(), wsMaximized);
}

TEST_F(FrameTest, TheMinimiseButtonMinimisesAndRestoreShowsAgain) {
  TForm* form = ShowFramedForm(bsSizeable, Bounds(100, 100, 300, 200));
  const TRect min = CaptionButtonRect(form->Handle(), HTMINBUTTON);
  Input().Click(100 + min.Left + 4, 100 + min.Top + 4);
  Pump();
  EXPECT_EQ(form->WindowState(), wsMinimized);
  EXPECT_FALSE(form->Showing());
  // The restore is sent as a system command because the minimised form is not showing and cannot
  // be clicked.
  session_.Windows().SendMessage(form->Handle(), WM_SYSCOMMAND, SC_RESTORE);
  Pump();
  EXPECT_EQ(form->WindowState(), wsNormal);
  EXPECT_TRUE(form->Showing());
}

// A panel that answers a hit test of its own for its whole area.
TTestPanel* PanelAnswering(TForm* form, const TRect& bounds, LRESULT answer) {
  // The hook answers WM_NCHITTEST and returns without calling next. The panel's own hit test
  // therefore never runs, and the given code holds for every point of it.
  auto* panel = new TTestPanel(form, form, bounds);
  panel->AddWindowHook([answer](TMessage& m, const TWndMethod& next) {
    if (m.Msg == WM_NCHITTEST) {
      m.Result = answer;
      return;
    }
    next(m);
  });
  return panel;
}

TEST_F(FrameTest, AChildAnsweringCaptionMovesAndOneAnsweringACornerSizes) {
  // The form is borderless, so its client origin is its screen origin, and panel coordinates plus
  // 100 give screen points.
  TForm* form = ShowForm(Bounds(100, 100, 400, 300));  // borderless: client at (100, 100)
  TTestPanel* mover = PanelAnswering(form, Bounds(10, 10, 80, 60), HTCAPTION);
  TTestPanel* sizer = PanelAnswering(form, Bounds(200, 100, 80, 60), HTBOTTOMRIGHT);
  sizer->Constraints()->SetMaxWidth(100);
  Pump();

  // (130, 130) falls in the mover, which spans screen 110..190 by 110..170. The drag of (30, 20)
  // takes it from (10, 10) to (40, 30).
  Drag({130, 130}, {160, 150});
  EXPECT_EQ(mover->BoundsRect(), Bounds(40, 30, 80, 60));

  // The sizer spans screen 300..380 by 200..260. Dragging its corner by (40, 20) would make it 120
  // x 80, but MaxWidth holds the width at 100. The form itself stays where it is.
  Drag({310, 210}, {350, 230});
  EXPECT_EQ(sizer->BoundsRect(), Bounds(200, 100, 100, 80));
  EXPECT_EQ(form->BoundsRect(), Bounds(100, 100, 400, 300));
}

TEST_F(FrameTest, TheMoveCommandFollowsArrowKeysUntilEnter) {
  TForm* form = ShowFramedForm(bsSizeable, Bounds(100, 100, 300, 200));
  // The command is posted, so the key input injected next is already waiting when the move command
  // starts under Pump.
  session_.Windows().PostMessage(form->Handle(), WM_SYSCOMMAND, SC_MOVE);
  Input().KeyDown(VK_RIGHT);
  Input().KeyDown(VK_RIGHT);
  Input().KeyDown(VK_DOWN);
  Input().Key(VK_RETURN);
  Pump();
  // Each arrow press moves the form by 8: two rights give 100 + 16 = 116, and one down gives 100 +
  // 8 = 108.
  EXPECT_EQ(form->BoundsRect(), Bounds(116, 108, 300, 200));
}

}  // namespace
}  // namespace vcl::testing
