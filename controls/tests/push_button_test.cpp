// The windowed push button through real keys and mouse: focus, the default and cancel roles,
// modal results, lost presses, repeated clicks, its drop-down menu, glyphs and looks.

#include <map>

#include "controls/tests/buttons_test_support.h"
#include "controls/zkt_button.h"
#include "platform/base/form_streaming.h"
#include "platform/graphics/font.h"
#include "platform/graphics/image_list.h"
#include "platform/os/clock.h"

namespace zkt::testing {
namespace {

using vcl::Bounds;
using vcl::TRect;

class PushButtonTest : public ButtonsTest {
 protected:
  // Adds a button to the given parent and counts its clicks in clicks_, keyed by sender, so
  // several buttons can share one map.
  TZKTButton* Add(vcl::TWinControl* parent, const TRect& bounds, const String& caption) {
    auto* button = new TZKTButton(parent);
    button->SetParent(parent);
    button->SetBoundsRect(bounds);
    button->SetCaption(caption);
    button->OnClick = [this](vcl::TObject* sender) { ++clicks_[sender]; };
    Pump();
    return button;
  }
  std::map<vcl::TObject*, int> clicks_;
};

TEST_F(PushButtonTest, NewButtonsHaveTheDesignsDefaults) {
  // These are the values a new button has with no parent and no form file.
  TZKTButton b(nullptr);
  EXPECT_EQ(b.Width(), 75);
  EXPECT_EQ(b.Height(), 25);
  EXPECT_TRUE(b.TabStop());
  EXPECT_TRUE(b.ParentColor());
  EXPECT_EQ(b.ButtonStyle(), ubsWin40);
  EXPECT_TRUE(b.CtlXP());
  EXPECT_TRUE(b.UseCaption());
  EXPECT_EQ(b.RepeatingDelay(), 500);
  EXPECT_EQ(b.ModalResult(), vcl::mrNone);
  EXPECT_TRUE(b.ControlStyle().Contains(vcl::csReplicatable));
}

TEST_F(PushButtonTest, EnterClicksTheActiveButtonAndEscapeTheCancelButton) {
  // A tab stop that is not a button, so giving it focus leaves Enter to the default button.
  auto* field = new vcl::testing::TTestPanel(form_, form_, Bounds(10, 10, 60, 20));
  field->SetTabStop(true);
  TZKTButton* ok = Add(form_, Bounds(10, 50, 75, 25), u"OK");
  TZKTButton* cancel = Add(form_, Bounds(100, 50, 75, 25), u"Cancel");
  ok->SetDefault(true);
  ok->SetModalResult(vcl::mrOk);
  cancel->SetCancel(true);
  cancel->SetModalResult(vcl::mrCancel);
  field->SetFocus();
  Pump();
  // IsFocused reports the active button, the one Enter goes to, while the field keeps the input
  // focus.
  EXPECT_TRUE(ok->IsFocused());
  EXPECT_FALSE(cancel->IsFocused());
  Input().Key(vcl::VK_RETURN);
  Pump();
  // Clicking a button that has a ModalResult passes that result to its form.
  EXPECT_EQ(clicks_[ok], 1);
  EXPECT_EQ(form_->ModalResult(), vcl::mrOk);
  Input().Key(vcl::VK_ESCAPE);
  Pump();
  EXPECT_EQ(clicks_[cancel], 1);
  EXPECT_EQ(form_->ModalResult(), vcl::mrCancel);

  // A focused button is the active one: Enter is its own, and the default steps back.
  cancel->SetFocus();
  Pump();
  EXPECT_TRUE(cancel->IsFocused());
  EXPECT_FALSE(ok->IsFocused());
  Input().Key(vcl::VK_RETURN);
  Pump();
  EXPECT_EQ(clicks_[cancel], 2);
  EXPECT_EQ(clicks_[ok], 1);
  // The space bar clicks on its release.
  Input().KeyDown(vcl::VK_SPACE);
  Pump();
  EXPECT_EQ(clicks_[cancel], 2);
  EXPECT_EQ(cancel->State(), bsDown);
  Input().KeyUp(vcl::VK_SPACE);
  Pump();
  EXPECT_EQ(clicks_[cancel], 3);
  field->SetFocus();
  Pump();
  EXPECT_TRUE(ok->IsFocused()) << "the default button is active again";
}

TEST_F(PushButtonTest, AModalDialogEndsWithTheButtonsResult) {
  // The keys are queued before ShowModal and handled by its loop. 'y' reaches the &Yes accelerator
  // and Escape reaches the cancel button; each result ends the dialog and is returned.
  vcl::TForm* dialog = nullptr;
  vcl::Application->CreateForm(dialog);
  dialog->SetBoundsRect(Bounds(200, 200, 300, 120));
  auto* field = new vcl::testing::TTestPanel(dialog, dialog, Bounds(10, 10, 60, 20));
  field->SetTabStop(true);
  TZKTButton* yes = Add(dialog, Bounds(10, 50, 75, 25), u"&Yes");
  yes->SetModalResult(vcl::mrYes);
  TZKTButton* no = Add(dialog, Bounds(100, 50, 75, 25), u"&No");
  no->SetModalResult(vcl::mrNo);
  no->SetCancel(true);
  Input().Type('Y', u'y');
  EXPECT_EQ(dialog->ShowModal(), vcl::mrYes);
  Input().Key(vcl::VK_ESCAPE);
  EXPECT_EQ(dialog->ShowModal(), vcl::mrNo);
}

TEST_F(PushButtonTest, TheMouseClicksOnReleaseInsideAndFocusesTheButton) {
  TZKTButton* b = Add(form_, Bounds(10, 10, 75, 25), u"Go");
  // The press alone gives the button focus and the down state.
  Press(b);
  EXPECT_TRUE(b->Focused());
  EXPECT_EQ(b->State(), bsDown);
  // While the press lasts, the state follows the pointer: up outside, down again inside. Only a
  // release inside clicks.
  MoveTo(b, 100, 10);
  EXPECT_EQ(b->State(), bsUp) << "outside it shows up";
  MoveTo(b, 10, 10);
  EXPECT_EQ(b->State(), bsDown);
  Release();
  EXPECT_EQ(clicks_[b], 1);
  Press(b);
  MoveAway();
  Release();
  EXPECT_EQ(clicks_[b], 1) << "released outside: no click";
  // The second press of a double click is a press like any other.
  Wait(1000);
  ClickOn(b);
  ClickOn(b);
  EXPECT_EQ(clicks_[b], 3);
}

TEST_F(PushButtonTest, APressEndsWithoutAClickWhenItLosesTheMouseOrIsDisabled) {
  TZKTButton* b = Add(form_, Bounds(10, 10, 75, 25), u"Go");
  auto* other = new vcl::testing::TTestPanel(form_, form_, Bounds(200, 10, 40, 30));
  Press(b);
  // Another window taking the capture ends the press. The button goes back to mouse-over, and the
  // later release clicks nothing.
  session_.Windows().SetCapture(other->Handle());
  Pump();
  EXPECT_EQ(b->State(), bsMouseOver);
  session_.Windows().ReleaseCapture();
  Release();
  EXPECT_EQ(clicks_[b], 0);

  Press(b);
  // Disabling during a press shows bsDisabledUp, and enabling again does not bring the press back.
  b->SetEnabled(false);
  Pump();
  EXPECT_EQ(b->State(), bsDisabledUp);
  b->SetEnabled(true);
  Release();
  EXPECT_EQ(clicks_[b], 0);

  // Space held while the focus moves on: the button comes up, and the later release is
  // nobody's click.
  auto* field = new vcl::testing::TTestPanel(form_, form_, Bounds(10, 60, 60, 20));
  field->SetTabStop(true);
  b->SetFocus();
  Input().KeyDown(vcl::VK_SPACE);
  Pump();
  EXPECT_EQ(b->State(), bsDown);
  field->SetFocus();
  Pump();
  EXPECT_NE(b->State(), bsDown);
  b->SetFocus();
  Input().KeyUp(vcl::VK_SPACE);
  Pump();
  EXPECT_EQ(clicks_[b], 0);
}

TEST_F(PushButtonTest, RepeatedClicksRunWhileHeldOverTheButton) {
  TZKTButton* b = Add(form_, Bounds(10, 10, 75, 25), u"More");
  // The first repeat comes after RepeatingDelay, 500, and the next 100 after that, timed from the
  // press, while the pointer stays over the button.
  b->SetRepeatedClick(true);
  std::vector<uint32_t> at;
  const uint32_t start = vcl::Clock().TickCount();
  b->OnClick = [&](vcl::TObject*) { at.push_back(vcl::Clock().TickCount() - start); };
  Press(b);
  Wait(500);
  Wait(100);
  EXPECT_EQ(at, (std::vector<uint32_t>{500, 600}));
  MoveAway();
  Wait(300);
  EXPECT_EQ(at.size(), 2u) << "leaving pauses the clicks";
  MoveTo(b, 10, 10);
  Wait(100);
  EXPECT_EQ(at.size(), 3u);
  Release();
  EXPECT_EQ(at.size(), 4u) << "the release clicks as for any button";
  Wait(500);
  EXPECT_EQ(at.size(), 4u);
}

// The click runs first, then OnDropDown and the menu; Dropped is true only while the menu is open.
// The menu opens below the button, DropDownIndent 3 in, at (3, 25); with DropDownRight it opens
// beside the button at (75, 3).
TEST_F(PushButtonTest, AMenuButtonClicksAndThenOpensItsMenu) {
  std::vector<std::string> chosen;
  auto menu = MakeMenu(chosen);
  TZKTButton* b = Add(form_, Bounds(10, 10, 75, 25), u"Menu");
  b->SetDropDownMenu(menu.get());
  b->SetDropDownIndent(3);
  std::vector<std::string> log;
  b->OnClick = [&](vcl::TObject*) { log.push_back("click"); };
  b->OnDropDown = [&](vcl::TObject*) { log.push_back("drop down"); };
  int opened = 0;
  bool droppedWhileOpen = false;
  CloseMenuWhenOpen(*menu, opened, [&] { droppedWhileOpen = b->Dropped(); });
  ClickOn(b);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"click", "drop down"}));
  EXPECT_TRUE(droppedWhileOpen);
  EXPECT_FALSE(b->Dropped());
  EXPECT_EQ(menu->PopupPoint(), b->ClientToScreen({3, 25}));
  b->SetDropDownRight(true);
  ClickOn(b);
  EXPECT_EQ(menu->PopupPoint(), b->ClientToScreen({75, 3}));
  EXPECT_EQ(b->State(), bsMouseOver);
}

TEST_F(PushButtonTest, PredefinedGlyphsGiveWayToAnImageList) {
  TZKTButton* b = Add(form_, Bounds(10, 10, 75, 25), u"");
  b->SetGlyphKind(gkSearch);
  MoveAway();
  EXPECT_GT(CountColor(b->BoundsRect(), vcl::RGB(0, 255, 255)), 0)
      << "the lens of the search glyph";
  vcl::TCustomImageList list(nullptr);
  list.SetSize(8, 8);
  vcl::TBitmap green(8, 8);
  green.Fill(vcl::RGBToPixel(vcl::clLime));
  list.Add(&green, nullptr);
  // Assigning an image list switches GlyphKind to gkCustom, and only the list's image is drawn:
  // its 8 x 8 lime picture gives 64 lime pixels.
  b->SetImageList(&list);
  EXPECT_EQ(b->GlyphKind(), gkCustom);
  Pump();
  EXPECT_EQ(CountColor(b->BoundsRect(), vcl::RGB(0, 255, 255)), 0);
  EXPECT_EQ(CountColor(b->BoundsRect(), vcl::clLime), 64);
  // The list is detached before the local list goes out of scope.
  b->SetImageList(nullptr);
}

TEST_F(PushButtonTest, WithoutUseCaptionOnlyTheGlyphIsDrawn) {
  TZKTButton* b = Add(form_, Bounds(10, 10, 75, 25), u"Text");
  b->Font()->SetName(u"ZKT Box Test");
  b->Font()->SetColor(vcl::clRed);
  MoveAway();
  EXPECT_GT(CountColor(b->BoundsRect(), vcl::clRed), 0);
  // Without UseCaption, the red caption text disappears from the button's pixels.
  b->SetUseCaption(false);
  Pump();
  EXPECT_EQ(CountColor(b->BoundsRect(), vcl::clRed), 0);
}

TEST_F(PushButtonTest, TheExplorerLookShowsTheFormBackgroundBehindAHoverOnlyFrame) {
  // TTestBackground paints the form in a pattern that Expected gives per pixel. Without hover, the
  // button's corners (20, 30) and (94, 54) and a middle point show exactly that pattern; on hover,
  // only the frame covers it.
  new TTestBackground(form_, 400, 200);
  TZKTButton* b = Add(form_, Bounds(20, 30, 75, 25), u"");
  b->SetThemeMode(ttmNone);
  b->SetButtonStyle(ubsExplorer);
  MoveAway();
  auto shot = Capture(*form_);
  for (const vcl::TPoint p : {vcl::TPoint{20, 30}, vcl::TPoint{60, 40}, vcl::TPoint{94, 54}})
    EXPECT_EQ(vcl::PixelToRGB(shot->ScanLine(p.Y)[p.X]), TTestBackground::Expected(p.X, p.Y))
        << p.X << "," << p.Y;
  MoveTo(b, 30, 10);
  shot = Capture(*form_);
  EXPECT_EQ(vcl::PixelToRGB(shot->ScanLine(30)[20]), vcl::RGB(255, 255, 255)) << "hover frame";
  EXPECT_EQ(vcl::PixelToRGB(shot->ScanLine(40)[60]), TTestBackground::Expected(60, 40));
}

TEST_F(PushButtonTest, OlderFormFilesReadTheirStyleNames) {
  // Each text sets the older name Style or ExtStyle. Reading maps it to ButtonStyle and CtlXP,
  // starting from ubsIde so a change shows, and writing the button back uses neither old name.
  const struct {
    const char* Text;
    TZKTUserButtonStyle Style;
    bool CtlXP;
  } cases[] = {
      {"  Style = nbsWin31\n", ubsWin31, false},
      {"  Style = nbsAutoDetect\n", ubsWin40, false},
      {"  ExtStyle = ubsWinXPTool\n", ubsExplorer, true},
      {"  ExtStyle = ubsFlat\n  CtlXP = False\n", ubsFlat, false},
  };
  for (const auto& c : cases) {
    TZKTButton b(nullptr);
    b.SetThemeMode(ttmNone);
    b.SetButtonStyle(ubsIde);
    const std::string text = std::string("object B: TZKTButton\n") + c.Text + "end\n";
    vcl::ReadComponentForm({reinterpret_cast<const uint8_t*>(text.data()), text.size()}, &b);
    EXPECT_EQ(b.ButtonStyle(), c.Style) << c.Text;
    EXPECT_EQ(b.CtlXP(), c.CtlXP) << c.Text;
    const String written = vcl::ComponentToText(&b);
    EXPECT_EQ(written.find(u"ExtStyle"), String::npos);
    EXPECT_EQ(written.find(u" Style ="), String::npos);
  }
}

}  // namespace
}  // namespace zkt::testing
