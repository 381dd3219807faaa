// Caption buttons: their place beside the frame's own buttons, presses, clicks and groups by
// injected input, delayed hints on the virtual clock, and handlers that take buttons or the
// whole form away.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/zkt_application.h"
#include "forms/zkt_caption_buttons.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/system_colors.h"
#include "platform/ui/application.h"
#include "platform/ui/frame/window_frame.h"
#include "platform/ui/hint_window.h"
#include "platform/ui/tests/ui_test_support.h"
#include "platform/ui/themes/theme_services.h"
#include "platform/ui/window_system.h"

namespace zkt {
namespace {

using vcl::TPoint;
using vcl::TRect;
using vcl::testing::EventLog;

class CaptionButtonsTest : public vcl::testing::UiTest {
 protected:
  CaptionButtonsTest() {
    vcl::Application->CreateForm(form_);
    // A dialog border with only the system menu leaves close as the frame's one button for the
    // caption buttons to line up against.
    form_->SetBorderStyle(vcl::bsDialog);
    form_->SetBorderIcons(vcl::TBorderIcons{vcl::biSystemMenu});
    form_->SetBoundsRect(vcl::Rect(50, 50, 350, 250));
    form_->Show();
    Pump();
    // The component is made after the form has shown and been pumped, then hooked to the form, and
    // it gets three buttons captioned A, B and C.
    buttons_ = new TZKTCaptionButtons(form_);
    buttons_->HookWindow();
    for (int i = 0; i < 3; ++i) {
      TZKTCaptionButton* b = buttons_->Buttons()->Add();
      b->SetCaption(vcl::String(1, static_cast<char16_t>(u'A' + i)));
    }
    Pump();
  }
  // The centre of button i on the screen.
  TPoint Centre(int i) {
    // Laying out first makes DisplayRect current; DisplayRect is relative to the form's top-left
    // corner, hence the form's Left and Top are added.
    buttons_->LayoutButtons();
    const TRect r = buttons_->Buttons()->Items(i)->DisplayRect();
    return {form_->Left() + (r.Left + r.Right) / 2, form_->Top() + (r.Top + r.Bottom) / 2};
  }
  void MoveTo(TPoint p) {
    Input().MouseMove(p.X, p.Y);
    Pump();
  }
  void ClickAt(TPoint p) {
    // Each input step is pumped so the form handles the move, the press and the release
    // separately.
    MoveTo(p);
    Input().MouseDown();
    Pump();
    Input().MouseUp();
    Pump();
  }
  void Log(TZKTCaptionButton* b, const std::string& name) {
    b->OnClick = [this, name](vcl::TObject*) { log_.push_back(name + ":click"); };
    b->OnMouseEnter = [this, name](vcl::TObject*) { log_.push_back(name + ":enter"); };
    b->OnMouseExit = [this, name](vcl::TObject*) { log_.push_back(name + ":exit"); };
  }

  vcl::TForm* form_ = nullptr;
  TZKTCaptionButtons* buttons_ = nullptr;
  EventLog log_;
};

TEST_F(CaptionButtonsTest, ButtonsLineUpLeftOfTheCloseButton) {
  buttons_->LayoutButtons();
  const vcl::HWND h = form_->Handle();
  const TRect close = vcl::CaptionButtonRect(h, vcl::HTCLOSE);
  const TRect free = vcl::FreeCaptionRect(h);
  const TRect bar = vcl::CaptionBarRect(h);
  ASSERT_FALSE(close.IsEmpty());
  const TRect first = buttons_->Buttons()->Items(0)->DisplayRect();
  const TRect second = buttons_->Buttons()->Items(1)->DisplayRect();
  // The first button sits at the free area's right end, inset 2 from the caption bar's top and
  // bottom. Its automatic width is the bar height less 4, plus 2: a 22-pixel bar would give a
  // button 18 high and 20 wide.
  EXPECT_EQ(first.Right, free.Right);
  EXPECT_LE(first.Right, close.Left);
  EXPECT_EQ(second.Right, first.Left);  // Distance 0: immediately left of the first
  EXPECT_EQ(first.Top, bar.Top + 2);
  EXPECT_EQ(first.Bottom, bar.Bottom - 2);
  EXPECT_EQ(first.Width(), bar.Height() - 4 + 2);

  TZKTCaptionButton* b = buttons_->Buttons()->Items(0);
  b->SetWidth(-7);  // below -1: automatic
  EXPECT_EQ(b->Width(), -1);
  b->SetWidth(30);
  b->SetDistance(5);
  // A hidden button gets an empty rect and takes no room, so button 2 moves up against button 0.
  buttons_->Buttons()->Items(1)->SetVisible(false);
  buttons_->LayoutButtons();
  EXPECT_EQ(b->DisplayRect().Right, free.Right - 5);
  EXPECT_EQ(b->DisplayRect().Width(), 30);
  EXPECT_TRUE(buttons_->Buttons()->Items(1)->DisplayRect().IsEmpty());
  EXPECT_EQ(buttons_->Buttons()->Items(2)->DisplayRect().Right, b->DisplayRect().Left);
  // Nothing reaches past the free area.
  b->SetWidth(5000);
  buttons_->LayoutButtons();
  EXPECT_EQ(b->DisplayRect().Left, free.Left);

  // Left alignment starts the first button at the free area's left end.
  buttons_->SetAlignment(cbLeft);
  b->SetWidth(-1);
  b->SetDistance(0);
  buttons_->LayoutButtons();
  EXPECT_EQ(b->DisplayRect().Left, free.Left);
}

TEST_F(CaptionButtonsTest, AFormWithoutCaptionBarGetsEmptyButtons) {
  // Without a border there is no caption bar, so every button's rect is empty.
  form_->SetBorderStyle(vcl::bsNone);
  Pump();
  buttons_->LayoutButtons();
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(buttons_->Buttons()->Items(i)->DisplayRect().IsEmpty());
}

TEST_F(CaptionButtonsTest, ClickFiresButtonThenComponentAndMovingOffCancels) {
  Log(buttons_->Buttons()->Items(0), "A");
  Log(buttons_->Buttons()->Items(1), "B");
  buttons_->OnClick = [this](vcl::TObject*, int i) { log_.push_back("comp:" + std::to_string(i)); };
  ClickAt(Centre(1));
  // A click reports enter, then the button's own click, then the component's click with the
  // button's index, and it leaves the button released.
  EXPECT_EQ(log_, (EventLog{"B:enter", "B:click", "comp:1"}));
  EXPECT_FALSE(buttons_->Buttons()->Items(1)->Pressed());

  log_.clear();
  MoveTo(Centre(0));
  Input().MouseDown();
  Pump();
  EXPECT_TRUE(buttons_->Buttons()->Items(0)->Pressed());
  MoveTo(Centre(1));
  Input().MouseUp();
  Pump();
  // Pressing on A and releasing over B moves the hover both ways but clicks neither, and the
  // release clears A's press.
  EXPECT_EQ(log_, (EventLog{"B:exit", "A:enter", "A:exit", "B:enter"}));
  EXPECT_FALSE(buttons_->Buttons()->Items(0)->Pressed());

  // Leaving the window from its frame ends the hover.
  log_.clear();
  // The target is 40 pixels right of the form, level with its caption.
  MoveTo({form_->Left() + form_->Width() + 40, form_->Top() + 5});
  EXPECT_EQ(log_, EventLog{"B:exit"});
  EXPECT_EQ(buttons_->MouseAbove(), -1);

  // A disabled button ignores the press.
  log_.clear();
  buttons_->Buttons()->Items(1)->SetEnabled(false);
  ClickAt(Centre(1));
  EXPECT_EQ(log_, EventLog{"B:enter"});  // hovered, never clicked
}

TEST_F(CaptionButtonsTest, GroupedButtonsStayDownUntilAnotherOfTheGroupGoesDown) {
  // Buttons 0 and 2 share group 3; button 1 stays ungrouped.
  buttons_->Buttons()->Items(0)->SetGroupIndex(3);
  buttons_->Buttons()->Items(2)->SetGroupIndex(3);
  ClickAt(Centre(0));
  EXPECT_TRUE(buttons_->Buttons()->Items(0)->Pressed());
  ClickAt(Centre(2));
  EXPECT_TRUE(buttons_->Buttons()->Items(2)->Pressed());
  EXPECT_FALSE(buttons_->Buttons()->Items(0)->Pressed());
  ClickAt(Centre(1));  // not of the group
  EXPECT_TRUE(buttons_->Buttons()->Items(2)->Pressed());
}

TEST_F(CaptionButtonsTest, HintShowsAfterThePauseAndGoesAfterTheHidePause) {
  vcl::Application->SetHintPause(500);
  vcl::Application->SetHintHidePause(2000);
  TZKTCaptionButton* b = buttons_->Buttons()->Items(0);
  b->SetHint(u"First button");
  b->SetShowHint(true);
  MoveTo(Centre(0));
  ASSERT_NE(buttons_->HintWindow(), nullptr);  // made on first use
  auto visible = [&] { return buttons_->HintWindow()->Visible(); };
  // With a 500 ms pause the hint is still hidden at 450 ms and shown at 550 ms. It appeared near
  // 500 ms, so the 2000 ms hide pause keeps it up at 2450 ms and has taken it down by 2650 ms.
  clock_.Advance(450);
  Pump();
  EXPECT_FALSE(visible());
  clock_.Advance(100);
  Pump();
  EXPECT_TRUE(visible());
  clock_.Advance(1900);
  Pump();
  EXPECT_TRUE(visible());
  clock_.Advance(200);
  Pump();
  EXPECT_FALSE(visible());
}

TEST_F(CaptionButtonsTest, WithThemesButtonsTakeTheThemesBlankTitleBarButtonInEachState) {
  // The scope sets up ZKTApplication for the theme checks and lasts for the rest of the test.
  TZKTApplicationScope pack;
  TZKTCaptionButton* b = buttons_->Buttons()->Items(0);
  b->SetCaption(u"");
  b->SetFlat(true);
  // The pixel on the middle row of the button's left side.
  const auto side = [&] {
    // Every side() call pumps first, so a press or release made just before it is painted before
    // the capture.
    Pump();
    buttons_->LayoutButtons();
    const TRect r = b->DisplayRect();
    const auto shot = session_.Backend().CaptureWindow(form_->Handle());
    return vcl::PixelToRGB(shot->ScanLine((r.Top + r.Bottom) / 2)[r.Left]);
  };
  const vcl::TColor face = vcl::ColorToRGB(b->Color());
  EXPECT_EQ(side(), face);  // flat at rest: no border without themes
  // The pack follows the theme by default; the theme is switched on for the program.
  ASSERT_TRUE(ZKTApplication->UseXPThemes() == vcl::ThemeServices().Enabled());
  vcl::ThemeServices().SetEnabled(true);
  // The destructor turns themes off again even when an assertion below ends the test early.
  struct Restore {
    ~Restore() { vcl::ThemeServices().SetEnabled(false); }
  } restore;
  ASSERT_TRUE(ZKTApplication->UseXPThemes());
  // The theme's outline at rest, its hot face's border while hovered, the pushed one pressed.
  EXPECT_EQ(side(), vcl::RGB(128, 136, 144));
  MoveTo(Centre(0));
  EXPECT_EQ(side(), vcl::RGB(46, 139, 87));
  Input().MouseDown();
  EXPECT_EQ(side(), vcl::RGB(30, 100, 60));
  Input().MouseUp();
  EXPECT_EQ(side(), vcl::RGB(46, 139, 87));
}

TEST_F(CaptionButtonsTest, HandlersMayDeleteButtonsOrFreeTheForm) {
  TZKTCaptionButton* b = buttons_->Buttons()->Items(1);
  // Clearing every button from a button's own click must not crash, and the component's click is
  // then not reported.
  b->OnClick = [this](vcl::TObject*) { buttons_->Buttons()->Clear(); };
  int componentClicks = 0;
  buttons_->OnClick = [&](vcl::TObject*, int) { ++componentClicks; };
  ClickAt(Centre(1));
  EXPECT_EQ(buttons_->Buttons()->Count(), 0);
  EXPECT_EQ(componentClicks, 0);

  // After Clear the new button is item 0.
  TZKTCaptionButton* c = buttons_->Buttons()->Add();
  c->SetCaption(u"X");
  // Deleting the form from the component's click also frees the caption buttons created with it as
  // owner, and the pumping that remains in ClickAt must cope.
  buttons_->OnClick = [this](vcl::TObject*, int) {
    delete form_;
    form_ = nullptr;
  };
  ClickAt(Centre(0));
  EXPECT_EQ(form_, nullptr);
}

}  // namespace
}  // namespace zkt
