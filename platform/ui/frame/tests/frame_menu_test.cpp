// The window menu and the context help mode, driven by injected input.

#include "platform/ui/frame/context_help.h"
#include "platform/ui/frame/tests/frame_test_support.h"

namespace vcl::testing {
namespace {

TEST_F(FrameTest, TheIconOpensTheWindowMenuWhoseEntriesSendTheirCommands) {
  TForm* form = ShowFramedForm(bsSizeable, Bounds(100, 100, 300, 200));
  // These are window coordinates (10, 12) of the form placed at (100, 100).
  Input().Click(100 + 10, 100 + 12);  // the icon
  Input().Type('X', u'x');            // Ma&ximise
  Pump();
  EXPECT_EQ(form->WindowState(), wsMaximized);
}

TEST_F(FrameTest, AltSpaceOpensTheWindowMenu) {
  TForm* form = ShowFramedForm(bsSizeable, Bounds(100, 100, 300, 200));
  int closes = 0;
  form->OnClose = [&closes](TObject*, TCloseAction&) { ++closes; };
  // Space typed while Alt is down opens the window menu, and the later 'c' picks Close, which
  // OnClose counts once.
  Input().KeyDown(VK_MENU);
  Input().Type(VK_SPACE, u' ');
  Input().KeyUp(VK_MENU);
  Input().Type('C', u'c');  // &Close
  Pump();
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(form->Visible());
}

TEST_F(FrameTest, AltF4ClosesTheFormFromAControlInIt) {
  TForm* form = ShowFramedForm(bsSizeable, Bounds(100, 100, 300, 200));
  auto* button = new TTestButton(form, form, Bounds(10, 10, 80, 25));
  Pump();
  // Focus is on a child control, so the key goes to the button first, yet the whole form closes.
  button->SetFocus();
  Input().KeyDown(VK_MENU);
  // VK_F1 + 3 is VK_F4, because the virtual-key codes of the function keys are consecutive.
  Input().Key(VK_F1 + 3);
  Input().KeyUp(VK_MENU);
  Pump();
  EXPECT_FALSE(form->Visible());
}

TEST_F(FrameTest, ARightPressOnTheCaptionOpensTheWindowMenuAtThePointer) {
  TForm* form = ShowFramedForm(bsSizeable, Bounds(100, 100, 300, 200));
  // The form is maximised first, so (400, 10) lies on the caption of a form that fills the work
  // area.
  session_.Windows().SendMessage(form->Handle(), WM_SYSCOMMAND, SC_MAXIMIZE);
  Pump();
  ASSERT_EQ(form->WindowState(), wsMaximized);
  Input().Click(400, 10, TPointerButton::Right);
  Input().Type('R', u'r');  // &Restore
  Pump();
  EXPECT_EQ(form->WindowState(), wsNormal);
  // Restore from the menu brings back the bounds from before maximising.
  EXPECT_EQ(form->BoundsRect(), Bounds(100, 100, 300, 200));
}

TEST_F(FrameTest, TheHelpButtonAsksTheNextClickedControlForHelp) {
  // biHelp is what gives the dialog its help caption button.
  TForm* form = ShowFramedForm(bsDialog, Bounds(100, 100, 300, 200), {biSystemMenu, biHelp});
  auto* panel = new TTestPanel(form, form, Bounds(10, 10, 100, 80));
  std::vector<THelpInfo> asked;
  panel->AddWindowHook([&asked](TMessage& m, const TWndMethod& next) {
    // LParam carries a pointer to the THelpInfo, which is copied into the list here.
    if (m.Msg == WM_HELP) asked.push_back(*reinterpret_cast<const THelpInfo*>(m.LParam));
    next(m);
  });
  Pump();
  const TRect help = CaptionButtonRect(form->Handle(), HTHELP);
  // Client point (30, 30) lies inside the panel at (10, 10), and it is converted to screen
  // coordinates for the click.
  const TPoint onPanel = form->ClientToScreen({30, 30});
  Input().Click(100 + help.Left + 4, 100 + help.Top + 4);
  Input().Click(onPanel.X, onPanel.Y);
  Pump();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].ItemHandle, panel->Handle());
  // MousePos carries the screen point of the click.
  EXPECT_EQ(asked[0].MousePos, onPanel);

  // Escape leaves the mode: the click after it is an ordinary one.
  Input().Click(100 + help.Left + 4, 100 + help.Top + 4);
  Input().Key(VK_ESCAPE);
  Input().Click(onPanel.X, onPanel.Y);
  Pump();
  EXPECT_EQ(asked.size(), 1u);
}

}  // namespace
}  // namespace vcl::testing
