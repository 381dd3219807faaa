// The message hint: display orders, holding the mouse, the close button, links of HTML
// messages, and handlers that show, hide or free hints while the list is walked.
#include "dialogs/tests/hint_test_support.h"

#include <string>
#include <vector>

#include "dialogs/zkt_message_hint.h"
#include "platform/ui/control_capture.h"
#include "platform/ui/screen.h"

namespace zkt::testing {
namespace {

using vcl::Rect;

// Each test gets a fresh message hint in the box font, so every character is 5 by 10 pixels, and a
// shown form to host controls. The destructor frees whatever hint_ still points to, and a test
// that frees the hint itself sets hint_ to null first.
class MessageHintTest : public HintTest {
 protected:
  MessageHintTest() {
    UseBoxFont(*hint_);
    form_ = ShowForm(Rect(100, 100, 700, 500));
  }
  ~MessageHintTest() override { delete hint_; }

  std::vector<int> Orders() const {
    std::vector<int> orders;
    for (TZKTBaseHintWindow* w : hint_->Windows()) {
      // The static_cast relies on every window of a message hint being a message hint window.
      orders.push_back(static_cast<TZKTMessageHintWindow*>(w)->DisplayOrder());
    }
    return orders;
  }
  TZKTMessageHintWindow* Last() const {
    return static_cast<TZKTMessageHintWindow*>(hint_->Windows().back());
  }

  TZKTMessageHint* hint_ = new TZKTMessageHint(nullptr);
  vcl::TForm* form_ = nullptr;
};

TEST_F(MessageHintTest, NeverTakesTheApplicationsTooltips) {
  EXPECT_EQ(TZKTBaseHint::Installed(), nullptr);
  EXPECT_FALSE(hint_->IsInstalled());
  hint_->SetEnabled(false);
  hint_->SetEnabled(true);
  EXPECT_FALSE(hint_->IsInstalled());
}

TEST_F(MessageHintTest, HideMessagesClosesOnlyItsDisplayOrder) {
  hint_->SetAllowMultipleHints(true);
  // After multiple hints are allowed SetCapture reads false, while the default setup reads true.
  EXPECT_FALSE(hint_->SetCapture());
  for (int order : {1, 2, 3, 2}) {
    hint_->ShowMessage(u"m" + vcl::String(1, char16_t(u'0' + order)), 300 + order * 100, 400, u"",
                       vcl::clNone, hitInfo, order);
  }
  EXPECT_EQ(Orders(), (std::vector<int>{1, 2, 3, 2}));
  EXPECT_EQ(Last()->Tag(), 3);
  // Both windows of display order 2 close, while orders 1 and 3 stay. An order of -1 closes every
  // window.
  hint_->HideMessages(2);
  EXPECT_EQ(Orders(), (std::vector<int>{1, 3}));
  EXPECT_TRUE(hint_->IsDisplaying());
  hint_->HideMessages(-1);
  EXPECT_FALSE(hint_->IsDisplaying());
}

TEST_F(MessageHintTest, WithoutMultipleHintsANewMessageReplacesTheLast) {
  hint_->ShowMessage(u"one", 300, 400, u"Title", vcl::clYellow, hitWarning, 0);
  hint_->ShowMessage(u"two", 300, 400, u"Title", vcl::clNone, hitError, 0);
  ASSERT_EQ(hint_->Windows().size(), 1u);
  EXPECT_EQ(Last()->HintText(), u"two");
  EXPECT_EQ(Last()->IconType(), hitError);
  // clNone as the message colour falls back to the component's Color.
  EXPECT_EQ(Last()->Color(), hint_->Color());
}

TEST_F(MessageHintTest, ControlMessagesUseTheControlsCentreAndItsOwnHint) {
  auto* edit = new vcl::TCustomControl(form_);
  edit->SetParent(form_);
  edit->SetBoundsRect(Rect(20, 30, 120, 50));
  edit->SetHint(u"Enter a name");
  hint_->ShowControlMessage(u"", edit, u"Name", vcl::clNone, hitWarning, 3);
  ASSERT_EQ(hint_->Windows().size(), 1u);
  EXPECT_EQ(Last()->HintText(), u"Enter a name");
  // With empty text the control's own Hint is shown. The origin is the control's centre: bounds
  // (20, 30)-(120, 50) give (70, 40) in form client coordinates, then converted to the screen.
  EXPECT_EQ(Last()->Origin(), form_->ClientToScreen({70, 40}));
  EXPECT_EQ(Last()->Title(), u"Name");
  EXPECT_EQ(Last()->DisplayOrder(), 3);
  hint_->HideMessage();
  edit->SetVisible(false);
  hint_->ShowControlMessage(u"", edit, u"Name", vcl::clNone, hitWarning, 3);
  EXPECT_FALSE(hint_->IsDisplaying());
}

TEST_F(MessageHintTest, HandlersMayShowHideOrFreeHintsWhileMessagesHide) {
  hint_->SetAllowMultipleHints(true);
  for (int order : {1, 1, 1}) hint_->ShowMessage(u"m", 400, 400, u"", vcl::clNone, hitInfo, order);
  int hides = 0;
  hint_->OnHide = [&](TZKTBaseHintWindow*) {
    // The first hide frees every other window and shows a new one of another order.
    if (++hides == 1) {
      // Clearing OnHide before the nested HideMessages keeps the nested hides from re-entering
      // this handler while the outer walk is still running.
      hint_->OnHide = nullptr;
      hint_->HideMessages(1);
      hint_->ShowMessage(u"new", 500, 500, u"", vcl::clNone, hitInfo, 7);
    }
  };
  hint_->HideMessages(1);
  EXPECT_EQ(Orders(), (std::vector<int>{7}));

  // A close handler that frees the component itself.
  hint_->OnCloseHintWindow = [&](vcl::TObject*) {
    TZKTMessageHint* doomed = hint_;
    hint_ = nullptr;
    delete doomed;
  };
  // The call goes through a local copy because the handler frees the component and nulls hint_
  // while HideMessages is still running. The fixture's destructor then frees nothing.
  TZKTMessageHint* hint = hint_;
  hint->HideMessages(-1);
  EXPECT_EQ(hint_, nullptr);
}

TEST_F(MessageHintTest, AShowHandlerMayFreeTheWindowBeingShown) {
  int shows = 0;
  hint_->OnShow = [&](TZKTBaseHintWindow* window) {
    ++shows;
    delete window;
  };
  hint_->ShowMessage(u"Gone at once", 400, 400, u"", vcl::clNone, hitInfo, 0);
  EXPECT_EQ(shows, 1);
  // No window is left displaying, and neither the mouse capture nor the application's message hook
  // outlives the freed window.
  EXPECT_FALSE(hint_->IsDisplaying());
  EXPECT_EQ(vcl::GetCaptureControl(), nullptr);
  EXPECT_FALSE(vcl::Application->OnMessage);
}

TEST_F(MessageHintTest, AHintHoldingTheMouseHidesOnAKeyOrAClickElsewhere) {
  ASSERT_TRUE(hint_->SetCapture());
  hint_->ShowMessage(u"Hold", 400, 400, u"", vcl::clNone, hitInfo, 0);
  Pump();
  EXPECT_EQ(vcl::GetCaptureControl(), Last());
  Input().Key(vcl::VK_SPACE);
  Pump();
  EXPECT_FALSE(Last()->Visible());
  EXPECT_EQ(vcl::GetCaptureControl(), nullptr);
  EXPECT_FALSE(vcl::Application->OnMessage);

  hint_->ShowMessage(u"Hold", 400, 400, u"", vcl::clNone, hitInfo, 0);
  Pump();
  ASSERT_TRUE(Last()->Visible());
  // The click lands at (150, 450), away from the window shown at (400, 400), and it hides the
  // window just as the key did.
  Input().Click(150, 450);
  Pump();
  EXPECT_FALSE(Last()->Visible());
  EXPECT_EQ(vcl::GetCaptureControl(), nullptr);
}

TEST_F(MessageHintTest, AWindowFreedWhileShowingGivesBackCursorAndMouse) {
  vcl::Screen->SetCursor(vcl::crHourGlass);
  hint_->ShowMessage(u"Hold", 400, 400, u"", vcl::clNone, hitInfo, 0);
  Pump();
  // The cursor changes after the show, yet freeing the window restores the hourglass that was
  // current when it showed.
  vcl::Screen->SetCursor(vcl::crHandPoint);
  ASSERT_EQ(vcl::GetCaptureControl(), Last());
  delete Last();
  EXPECT_EQ(vcl::GetCaptureControl(), nullptr);
  EXPECT_EQ(vcl::Screen->Cursor(), vcl::crHourGlass);
  EXPECT_FALSE(vcl::Application->OnMessage);
}

TEST_F(MessageHintTest, TheCloseButtonGoesHotPressedAndHidesItsWindow) {
  hint_->SetSetCapture(false);
  hint_->SetOptions({hoShowCloseButton});
  hint_->SetCloseBtnType(hcbCustom);
  hint_->ShowMessage(u"Close me", 400, 400, u"", vcl::clNone, hitInfo, 0);
  Pump();
  TZKTMessageHintWindow* window = Last();
  const TRect button = window->CloseButtonRect();
  ASSERT_EQ(button.Width(), 16);
  const vcl::TPoint centre =
      window->ClientToScreen({(button.Left + button.Right) / 2, (button.Top + button.Bottom) / 2});
  // A point 6 pixels left of the button and 2 below it is off the button, so the button stays
  // normal there.
  const vcl::TPoint away = window->ClientToScreen({button.Left - 6, button.Bottom + 2});
  Input().MouseMove(away.X, away.Y);
  Pump();
  EXPECT_EQ(window->CloseButtonState(), cbsNormal);
  Input().MouseMove(centre.X, centre.Y);
  Pump();
  EXPECT_EQ(window->CloseButtonState(), cbsHot);
  Input().MouseDown();
  Pump();
  EXPECT_EQ(window->CloseButtonState(), cbsPressed);
  EXPECT_TRUE(window->Visible());
  Input().MouseUp();
  // Pressing only marks the button pressed, and the window hides on release.
  Pump();
  EXPECT_FALSE(window->Visible());
}

TEST_F(MessageHintTest, ALinkShowsTheHandAndFiresOnLinkClick) {
  hint_->SetSetCapture(false);
  std::vector<vcl::String> clicked;
  hint_->OnLinkClick = [&](TZKTBaseHintWindow*, const vcl::String& link) {
    clicked.push_back(link);
  };
  vcl::Screen->SetCursor(vcl::crDefault);
  hint_->ShowMessage(u"<html><a href=\"go\">link</a> and text", 400, 400, u"", vcl::clNone, hitInfo,
                     0);
  Pump();
  TZKTMessageHintWindow* window = Last();
  ASSERT_TRUE(window->IsHTML());
  const TRect text = window->TextRect();
  // In the 5-pixel box font, x + 3 falls in the first letter of "link", which spans the first 20
  // pixels. x + 60 falls in the thirteenth character, the final "t" of "text", which is off the
  // link. y + 4 lies within the 10-pixel line.
  const vcl::TPoint onLink = window->ClientToScreen({text.Left + 3, text.Top + 4});
  const vcl::TPoint offLink = window->ClientToScreen({text.Left + 60, text.Top + 4});
  Input().MouseMove(onLink.X, onLink.Y);
  Pump();
  EXPECT_EQ(vcl::Screen->Cursor(), vcl::crHandPoint);
  Input().MouseMove(offLink.X, offLink.Y);
  Pump();
  EXPECT_EQ(vcl::Screen->Cursor(), vcl::crDefault);
  Input().Click(offLink.X, offLink.Y);
  Pump();
  EXPECT_TRUE(clicked.empty());
  Input().Click(onLink.X, onLink.Y);
  Pump();
  // OnLinkClick receives the href value "go", not the link's text.
  EXPECT_EQ(clicked, (std::vector<vcl::String>{u"go"}));
}

}  // namespace
}  // namespace zkt::testing
