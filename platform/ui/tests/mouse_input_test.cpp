// Mouse input injected at screen coordinates: clicks, capture, enter and leave.

#include "platform/ui/control_capture.h"
#include "platform/ui/tests/ui_test_support.h"

namespace vcl::testing {
namespace {

using MouseInputTest = UiTest;

// The form sits at screen (100, 100), so the button spans (110..160, 110..130) and the graphic
// spans (110..160, 150..170). That puts the click at (120, 115) on the button and the click at
// (120, 155) on the graphic.
TEST_F(MouseInputTest, ClickFiresOnClickOnceOnWindowedAndGraphicControls) {
  TForm* form = ShowForm(Bounds(100, 100, 200, 150));
  auto* button = new TTestButton(form, form, Bounds(10, 10, 50, 20));
  auto* graphic = new TTestGraphic(form, form, Bounds(10, 50, 50, 20));
  int graphicClicks = 0;
  graphic->OnClick = [&](TObject*) { ++graphicClicks; };
  Pump();

  Input().Click(120, 115);
  Input().Click(120, 155);
  Pump();
  EXPECT_EQ(button->Clicks, 1);
  EXPECT_EQ(graphicClicks, 1);
  // A full press and release must also drop the mouse capture taken on the press, for the windowed
  // control and the graphic control alike.
  EXPECT_EQ(GetCaptureControl(), nullptr);
}

TEST_F(MouseInputTest, ReleaseOutsideTheControlGivesNoClick) {
  TForm* form = ShowForm(Bounds(100, 100, 200, 150));
  auto* button = new TTestButton(form, form, Bounds(10, 10, 50, 20));
  Pump();
  Input().MouseMove(120, 115);
  Input().MouseDown();
  // (250, 240) is still inside the form, which ends at (300, 250), but outside the button. A
  // release there ends the press without a click.
  Input().MouseMove(250, 240);
  Input().MouseUp();
  Pump();
  EXPECT_EQ(button->Clicks, 0);
}

TEST_F(MouseInputTest, DragKeepsCaptureOutsideTheControlUntilRelease) {
  TForm* form = ShowForm(Bounds(100, 100, 200, 150));
  auto* button = new TTestButton(form, form, Bounds(10, 10, 50, 20));
  auto* graphic = new TTestGraphic(form, form, Bounds(10, 50, 50, 20));
  // The same drag is run once on a windowed control and once on a graphic control, because capture
  // must hold for both kinds.
  for (TControl* control : std::vector<TControl*>{button, graphic}) {
    std::vector<TPoint> moves;
    // The handler captures moves by reference, and moves lives only for one pass of the loop. That
    // is why the handler is cleared again at the end of each pass.
    control->OnMouseMove = [&](TObject*, TShiftState, int x, int y) { moves.push_back({x, y}); };
    // Starting five pixels inside the control's own client area keeps the press on the control
    // wherever the control sits.
    const TPoint start = control->ClientToScreen({5, 5});
    Input().MouseMove(start.X, start.Y);
    Input().MouseDown();
    Pump();
    EXPECT_TRUE(control->MouseCapture());
    // Far outside the control and even outside the form.
    Input().MouseMove(start.X + 400, start.Y + 300);
    Pump();
    EXPECT_TRUE(control->MouseCapture());
    ASSERT_FALSE(moves.empty());
    // Move coordinates stay relative to the captured control even far outside it. Here that is the
    // start point (5, 5) plus the offset (400, 300).
    EXPECT_EQ(moves.back(), (TPoint{405, 305}));
    Input().MouseUp();
    Pump();
    EXPECT_FALSE(control->MouseCapture());
    EXPECT_EQ(GetCaptureControl(), nullptr);
    control->OnMouseMove = nullptr;
  }
}

TEST_F(MouseInputTest, EnterAndLeaveStayBalancedAcrossNestedControls) {
  // The form starts away from the cursor (0, 0).
  TForm* form = ShowForm(Bounds(20, 20, 300, 200));
  // On screen the panel spans (70..270, 70..170), inner (170..250, 80..160), g1 (80..120, 80..120)
  // and g2 (180..200, 90..110). Each path point lies in exactly the control its comment names.
  auto* panel = new TTestPanel(form, form, Bounds(50, 50, 200, 100));
  auto* inner = new TTestPanel(form, panel, Bounds(100, 10, 80, 80));
  auto* graphicOnPanel = new TTestGraphic(form, panel, Bounds(10, 10, 40, 40));
  auto* graphicOnInner = new TTestGraphic(form, inner, Bounds(10, 10, 20, 20));
  EventLog log;
  LogEnterLeave(form, "form", log);
  LogEnterLeave(panel, "panel", log);
  LogEnterLeave(inner, "inner", log);
  LogEnterLeave(graphicOnPanel, "g1", log);
  LogEnterLeave(graphicOnInner, "g2", log);
  Pump();

  // Form, panel, graphic on panel, panel, inner panel, graphic on inner, inner, form, outside,
  // straight back into the inner graphic, and out to the form.
  const std::vector<TPoint> path = {{30, 30},   {75, 75},  {85, 85},   {125, 125},
                                    {175, 85},  {185, 95}, {220, 100}, {295, 100},
                                    {420, 420}, {185, 95}, {30, 30}};
  for (TPoint p : path) {
    Input().MouseMove(p.X, p.Y);
    Pump();
  }
  // Only the innermost control under the cursor counts as entered, so entering a child first
  // leaves its parent. Going straight from outside to (185, 95) enters g2 alone, with no enter for
  // the form, panel or inner.
  const EventLog expected = {"form:enter",  "form:leave",  "panel:enter", "panel:leave",
                             "g1:enter",    "g1:leave",    "panel:enter", "panel:leave",
                             "inner:enter", "inner:leave", "g2:enter",    "g2:leave",
                             "inner:enter", "inner:leave", "form:enter",  "form:leave",
                             "g2:enter",    "g2:leave",    "form:enter"};
  EXPECT_EQ(log, expected);
  // Destroying the control under the mouse leaves nothing dangling; what lies beneath is
  // entered.
  Input().MouseMove(185, 95);
  Pump();
  // The cursor is over g2 when it is destroyed. The mouse control must move to inner, which lies
  // under (185, 95), rather than keep pointing at the freed control.
  delete graphicOnInner;
  Pump();
  EXPECT_EQ(Application->MouseControl(), inner);
}

TEST_F(MouseInputTest, ModalFormOpeningUnderTheCursorSendsLeave) {
  TForm* main = ShowForm(Bounds(0, 0, 300, 200));
  auto* graphic = new TTestGraphic(main, main, Bounds(10, 10, 100, 100));
  EventLog log;
  LogEnterLeave(graphic, "g", log);
  Input().MouseMove(50, 50);
  Pump();
  // ASSERT stops the test early, since the modal part below depends on g having been entered at
  // (50, 50).
  ASSERT_EQ(log, EventLog{"g:enter"});

  TForm* dialog = CreateForm<TForm>(Application);
  dialog->SetBorderStyle(bsNone);
  // With no border the dialog's client area covers (20..120, 20..120) on screen, so the cursor at
  // (50, 50) is already over it when it opens.
  dialog->SetBoundsRect(Bounds(20, 20, 100, 100));
  LogEnterLeave(dialog, "dialog", log);
  // Moving the cursor to (60, 60) once the dialog is active gives the modal loop a mouse message
  // inside the dialog.
  dialog->OnActivate = [&](TObject*) { Input().MouseMove(60, 60); };
  int idles = 0;
  Application->OnIdle = [&](TObject*, bool&) {
    // Closing on the third idle pass gives the modal loop time to handle the move first. The
    // expected log then shows g left, the dialog entered and left, and g entered again once the
    // main form is back.
    if (++idles == 3) dialog->SetModalResult(mrOk);
  };
  EXPECT_EQ(dialog->ShowModal(), mrOk);
  // The idle handler captures locals by reference, so it must not outlive this test.
  Application->OnIdle = nullptr;
  Pump();
  EXPECT_EQ(log, (EventLog{"g:enter", "g:leave", "dialog:enter", "dialog:leave", "g:enter"}));
}

TEST_F(MouseInputTest, ALeaveNoticedWhileIdleIsPaintedAtOnce) {
  TForm* form = ShowForm(Bounds(0, 0, 300, 200));
  auto* graphic = new TTestGraphic(form, form, Bounds(10, 10, 100, 100));
  graphic->OnMouseLeave = [&](TObject*) {
    graphic->Fill = clBlue;
    graphic->Invalidate();
  };
  Input().MouseMove(50, 50);
  Pump();
  const int paints = graphic->Paints;
  // The pointer goes without a mouse message for this form, as when it moves onto another
  // window: only the idle pass notices, and then nothing else may come to trigger a paint.
  TWindowSystem::Current().SetCursorPos({250, 250});
  int paintedByIdle = -1;
  // The value is overwritten on every idle call, and stays -1 if idle never runs. A result of 1
  // means one paint had already happened when the idle handler ran.
  Application->OnIdle = [&](TObject*, bool&) { paintedByIdle = graphic->Paints - paints; };
  Application->HandleMessage();
  Application->OnIdle = nullptr;
  EXPECT_EQ(paintedByIdle, 1);
}

TEST_F(MouseInputTest, AMessagePostedWhileIdleIsHandledWithoutWaitingForInput) {
  TForm* form = ShowForm(Bounds(0, 0, 100, 100));
  constexpr uint32_t kWork = WM_USER + 7;
  int handled = 0;
  // The new window procedure counts kWork and then hands every message, kWork included, to the
  // previous procedure.
  form->SetWindowProc([&, base = form->WindowProc()](TMessage& message) {
    if (message.Msg == kWork) ++handled;
    base(message);
  });
  Pump();
  // Posted by the idle handler and by painting alike: either must not leave the loop waiting
  // for input that may never come.
  int waitsWithWorkQueued = 0;
  // Any wait before kWork is handled counts, even one in the first call. A result of 0 means the
  // loop never blocked while the posted message was pending.
  session_.Backend().OnWait = [&](int) {
    if (handled == 0) ++waitsWithWorkQueued;
  };
  Application->OnIdle = [&](TObject*, bool&) {
    // Clearing the handler makes the message be posted only once, even if idle runs again.
    Application->OnIdle = nullptr;
    TWindowSystem::Current().PostMessage(form->Handle(), kWork);
  };
  Application->HandleMessage();
  Application->HandleMessage();
  EXPECT_EQ(handled, 1);
  EXPECT_EQ(waitsWithWorkQueued, 0);
}

TEST_F(MouseInputTest, DoubleClickNeedsTheSecondPressInTimeAndPlace) {
  TForm* form = ShowForm(Bounds(0, 0, 200, 100));
  auto* button = new TTestButton(form, form, Bounds(10, 10, 80, 40));
  int doubles = 0;
  button->OnDblClick = [&](TObject*) { ++doubles; };
  Pump();
  Input().Click(20, 20);
  clock_.Advance(200);
  // The second press comes 200 ms and one pixel from the first, which is close enough in both time
  // and place to make a double click.
  Input().Click(21, 21);
  Pump();
  EXPECT_EQ(doubles, 1);
  EXPECT_EQ(button->Clicks, 1);  // the second press is the double click, not a click

  Input().Click(20, 20);
  clock_.Advance(600);  // too late
  Pump();
  // This press comes 600 ms after the previous one, so it starts a new pair. The next press comes
  // with no clock advance, so only its distance of 20 pixels on each axis keeps it from being a
  // double click.
  Input().Click(20, 20);
  Pump();
  Input().Click(40, 40);  // too far
  Pump();
  EXPECT_EQ(doubles, 1);
}

TEST_F(MouseInputTest, WheelGoesToTheControlUnderTheCursorThenItsParents) {
  TForm* form = ShowForm(Bounds(0, 0, 200, 100));
  auto* panel = new TTestPanel(form, form, Bounds(10, 10, 80, 40));
  int formDelta = 0;
  form->OnMouseWheel = [&](TObject*, TShiftState, int delta, TPoint, bool& handled) {
    formDelta += delta;
    handled = true;
  };
  Input().MouseMove(20, 20);
  // The panel has no wheel handler yet, so the two notches over it reach the form, which receives
  // the delta scaled by WHEEL_DELTA.
  Input().Wheel(-2);
  Pump();
  EXPECT_EQ(formDelta, -2 * WHEEL_DELTA);
  int panelDelta = 0;
  panel->OnMouseWheelUp = [&](TObject*, TShiftState, TPoint, bool& handled) {
    ++panelDelta;
    handled = true;
  };
  // The panel now handles the single notch up and marks it handled, so the form's total stays at
  // -2 * WHEEL_DELTA. The panel counts calls, not delta.
  Input().Wheel(1);
  Pump();
  EXPECT_EQ(panelDelta, 1);
  EXPECT_EQ(formDelta, -2 * WHEEL_DELTA);
}

}  // namespace
}  // namespace vcl::testing
