// Timers on the virtual clock, hints, the screen and its monitors.

#include "platform/ui/hint_window.h"
#include "platform/ui/tests/ui_test_support.h"
#include "platform/ui/timer.h"

namespace vcl::testing {
namespace {

using ServicesTest = UiTest;

// The interval is 100 and time moves only through clock_, so 99 ms gives no tick and the 100th
// millisecond gives one. A jump of 350 ms, three and a half intervals, still yields only one tick
// at the next Pump.
TEST_F(ServicesTest, TimersFireOnTheClockAsMessagesOfTheLoop) {
  // Owned by Application but deleted explicitly below. After that delete, a further 1000 ms must
  // reach no handler, since the lambda refers to the local ticks.
  auto* timer = new TTimer(Application);
  timer->SetInterval(100);
  int ticks = 0;
  timer->OnTimer = [&](TObject*) { ++ticks; };
  Pump();
  EXPECT_EQ(ticks, 0);
  clock_.Advance(99);
  Pump();
  EXPECT_EQ(ticks, 0);
  clock_.Advance(1);
  Pump();
  EXPECT_EQ(ticks, 1);
  clock_.Advance(350);  // behind by several intervals: one tick, not a burst
  Pump();
  EXPECT_EQ(ticks, 2);
  // While disabled, even 1000 ms, ten intervals, produces nothing. After re-enabling, 100 ms more
  // gives exactly one tick.
  timer->SetEnabled(false);
  clock_.Advance(1000);
  Pump();
  EXPECT_EQ(ticks, 2);
  timer->SetEnabled(true);
  clock_.Advance(100);
  Pump();
  EXPECT_EQ(ticks, 3);
  delete timer;
  clock_.Advance(1000);
  Pump();
  EXPECT_EQ(ticks, 3);
}

// A hint window that counts every ActivateHint call in a static counter and then runs the base
// behaviour, so the test can see when the application actually shows a hint.
class TRecordingHint : public THintWindow {
 public:
  using THintWindow::THintWindow;
  // Static because the application builds the window itself through the factory below. The test
  // resets it to 0 before use.
  static inline int Activations = 0;
  void ActivateHint(const TRect& rect, const String& hint) override {
    ++Activations;
    THintWindow::ActivateHint(rect, hint);
  }
};

TEST_F(ServicesTest, HintsShowAfterThePauseAndGoWhenTheMouseLeaves) {
  TForm* form = ShowForm(Bounds(0, 0, 300, 200));
  auto* button = new TTestButton(form, form, Bounds(10, 10, 80, 30));
  button->SetHint(u"Save|Writes the file");
  button->SetShowHint(true);
  TRecordingHint::Activations = 0;
  // Installed before the mouse reaches the button, so the first hint window the application
  // creates is a TRecordingHint.
  Application->SetHintWindowClass([](TComponent* owner) { return new TRecordingHint(owner); });
  Input().MouseMove(20, 20);
  Pump();
  // Application->Hint holds the whole string, both parts, as soon as the mouse is over the button,
  // before any pause has passed.
  EXPECT_EQ(Application->Hint(), u"Save|Writes the file");
  // With the pause at 500 ms, 499 ms shows nothing and the next millisecond activates the hint
  // once.
  clock_.Advance(499);
  Pump();
  EXPECT_EQ(TRecordingHint::Activations, 0);
  clock_.Advance(1);
  Pump();
  ASSERT_EQ(TRecordingHint::Activations, 1);
  THintWindow* hint = Application->HintWindow();
  ASSERT_NE(hint, nullptr);
  EXPECT_TRUE(hint->Visible());
  // The caption keeps only the text before '|'. The window sits at x 20, the mouse's x, and 20 px
  // below the mouse's y of 20.
  EXPECT_EQ(hint->Caption(), u"Save");
  EXPECT_EQ(hint->Left(), 20);
  EXPECT_EQ(hint->Top(), 40);
  // The hint does not take the mouse from the control below it.
  EXPECT_EQ(session_.Windows().WindowFromPoint({hint->Left() + 1, hint->Top() + 1}),
            form->Handle());
  // (200, 150) lies outside the button's screen rectangle (10, 10)-(90, 40), so the hint hides.
  Input().MouseMove(200, 150);
  Pump();
  EXPECT_FALSE(hint->Visible());
}

// The hint shows after the 500 ms pause, then hides 1000 ms later while the mouse has not moved,
// because the hide pause is 1000.
TEST_F(ServicesTest, HintsHideAfterTheHidePause) {
  TForm* form = ShowForm(Bounds(0, 0, 300, 200));
  auto* button = new TTestButton(form, form, Bounds(10, 10, 80, 30));
  button->SetHint(u"Open");
  button->SetShowHint(true);
  Application->SetHintHidePause(1000);
  Input().MouseMove(20, 20);
  Pump();
  clock_.Advance(500);
  Pump();
  ASSERT_NE(Application->HintWindow(), nullptr);
  EXPECT_TRUE(Application->HintWindow()->Visible());
  clock_.Advance(1000);
  Pump();
  EXPECT_FALSE(Application->HintWindow()->Visible());
}

// The headless session offers one 1280 x 1024 monitor at 96 pixels per inch, whose work area is
// the whole screen. A point far off the screen still resolves to monitor 0.
TEST_F(ServicesTest, TheScreenKnowsMonitorsFormsAndTheActiveForm) {
  EXPECT_EQ(Screen->MonitorCount(), 1);
  EXPECT_EQ(Screen->PrimaryMonitor().BoundsRect(), Rect(0, 0, 1280, 1024));
  EXPECT_EQ(Screen->WorkAreaRect(), Rect(0, 0, 1280, 1024));
  EXPECT_EQ(Screen->Width(), 1280);
  EXPECT_EQ(Screen->Height(), 1024);
  EXPECT_EQ(Screen->MonitorFromPoint({5000, 5000}).MonitorNum(), 0);
  EXPECT_EQ(Screen->PixelsPerInch(), 96);

  TForm* first = ShowForm(Bounds(0, 0, 100, 100));
  TForm* second = ShowForm(Bounds(200, 0, 100, 100));
  EXPECT_EQ(Screen->FormCount(), 2);
  // The form shown last is active and comes first in Forms. MainForm stays the first form created.
  EXPECT_EQ(Screen->ActiveForm(), second);
  EXPECT_EQ(Screen->Forms(0), second);
  // (50, 50) lies only in the first form, since the second starts at x 200. The click activates
  // the first form and deactivates the second.
  Input().Click(50, 50);
  Pump();
  EXPECT_EQ(Screen->ActiveForm(), first);
  EXPECT_TRUE(first->Active());
  EXPECT_FALSE(second->Active());
  EXPECT_EQ(Application->MainForm(), first);
}

TEST_F(ServicesTest, TheCursorComesFromTheControlUnderTheMouse) {
  TForm* form = ShowForm(Bounds(0, 0, 300, 200));
  auto* button = new TTestButton(form, form, Bounds(10, 10, 80, 30));
  button->SetCursor(crHandPoint);
  Input().MouseMove(20, 20);
  Pump();
  EXPECT_EQ(session_.Backend().CursorShape(), crHandPoint);
  Input().MouseMove(200, 150);
  Pump();
  EXPECT_EQ(session_.Backend().CursorShape(), crDefault);
  // Screen->SetCursor reaches the backend at once, without a Pump, and overrides the shape of the
  // control under the mouse.
  Screen->SetCursor(crHourGlass);
  EXPECT_EQ(session_.Backend().CursorShape(), crHourGlass);
}

TEST_F(ServicesTest, SizingBordersShowTheSizingCursorOfTheirEdge) {
  TForm* form = ShowForm(Bounds(0, 0, 300, 200));
  // Pump after changing the style so the sizeable frame is in place before the edges are probed.
  form->SetBorderStyle(bsSizeable);
  Pump();
  // Points on the form's first and last columns (0, 299) and rows (0, 199) give the sizing cursor
  // of that edge or corner. The centre (150, 100) gives the default.
  const struct {
    TPoint at;
    TCursor shape;
  } cases[] = {{{299, 100}, crSizeWE},   {{0, 100}, crSizeWE},   {{150, 199}, crSizeNS},
               {{299, 199}, crSizeNWSE}, {{0, 199}, crSizeNESW}, {{150, 100}, crDefault},
               {{150, 0}, crSizeNS},     {{299, 0}, crSizeNESW}};
  for (const auto& c : cases) {
    Input().MouseMove(c.at.X, c.at.Y);
    Pump();
    // The point is streamed out so a failure names its case.
    EXPECT_EQ(session_.Backend().CursorShape(), c.shape) << c.at.X << "," << c.at.Y;
  }
}

// The main form spans (100, 100) with size 400 x 300, so its centre is (300, 250). A 100 x 50 form
// centred there starts at (300 - 50, 250 - 25) = (250, 225).
TEST_F(ServicesTest, FormsCenterWhereTheirPositionSays) {
  TForm* main = ShowForm(Bounds(100, 100, 400, 300));
  TForm* form = CreateForm<TForm>(Application);
  form->SetBounds(0, 0, 100, 50);
  form->SetPosition(poMainFormCenter);
  form->Show();
  EXPECT_EQ(form->BoundsRect(), Bounds(250, 225, 100, 50));
  (void)main;
}

}  // namespace
}  // namespace vcl::testing
