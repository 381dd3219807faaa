// The run-time dialogs' base: where a dialog goes on the screen and how its form is set up,
// shown and ended, through a small dialog of three buttons driven by injected input.

#include "core/zkt_base_dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "core/zkt_application.h"
#include "platform/graphics/font.h"
#include "platform/graphics/image_list.h"
#include "platform/ui/frame/window_frame.h"
#include "platform/ui/screen.h"
#include "platform/ui/tests/ui_test_support.h"
#include "platform/ui/window_system.h"
#include "testing/modal_steps.h"

namespace zkt {
namespace {

using vcl::Bounds;
using vcl::Rect;
using vcl::TPoint;
using vcl::TRect;

TEST(DialogPlacement, EachPositionInsideTheReferenceRectangle) {
  // The 200 by 100 window lands at 100 + (601 - 200) / 2 = 300 across and 50 + (400 - 100) / 2 =
  // 200 down. Right and bottom give 100 + 601 - 200 = 501 and 50 + 400 - 100 = 350. bpCustom
  // starts at the top-left corner.
  const TRect reference = Bounds(100, 50, 601, 400);  // odd width: halves truncate
  const TRect desktop = Rect(0, 0, 1280, 1024);
  const struct {
    TZKTDlgPosition position;
    TPoint at;
  } cases[] = {
      {bpCustom, {100, 50}},       {bpTopLeft, {100, 50}},     {bpTopCenter, {300, 50}},
      {bpTopRight, {501, 50}},     {bpCenterLeft, {100, 200}}, {bpCenter, {300, 200}},
      {bpCenterRight, {501, 200}}, {bpBottomLeft, {100, 350}}, {bpBottomCenter, {300, 350}},
      {bpBottomRight, {501, 350}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DialogPlacement(c.position, reference, {200, 100}, desktop), c.at) << c.position;
}

TEST(DialogPlacement, KeepsTheWindowOnTheDesktop) {
  const TRect desktop = Rect(0, 0, 1280, 1024);
  const struct {
    TZKTDlgPosition position;
    TRect reference;
    vcl::TSize size;
    TRect on_desktop;
    TPoint at;
  } cases[] = {
      // Past the right and the bottom edge: pushed back.
      {bpBottomRight, Rect(1200, 1000, 1400, 1100), {200, 100}, desktop, {1080, 924}},
      // Above and left of the desktop: raised to its edges.
      {bpTopLeft, Rect(-300, -200, -100, -50), {200, 100}, desktop, {0, 0}},
      // Larger than the desktop: its top-left corner stays on it.
      {bpCenter, desktop, {1400, 1100}, desktop, {0, 0}},
      // A desktop that starts left of the primary screen.
      {bpTopLeft, Rect(-1500, 10, -1400, 60), {200, 100}, Rect(-1280, 0, 1280, 1024), {-1280, 10}},
      {bpTopRight, Rect(0, 0, 2000, 50), {200, 100}, Rect(-1280, 0, 1280, 1024), {1080, 0}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DialogPlacement(c.position, c.reference, c.size, c.on_desktop), c.at)
        << c.reference.Left << "," << c.reference.Top;
}

class BaseDialogTest : public vcl::testing::UiTest {
 protected:
  // Runs the steps one at a time whenever the dialog's modal loop waits for input.
  void WhenIdle(std::vector<std::function<void()>> steps) {
    modal_steps_.WhenIdle(std::move(steps));
  }
  void ClickOn(const vcl::TControl& control) {
    // Clicks 5 pixels inside the control's top-left corner, turned into screen coordinates for the
    // injected input.
    const TPoint p = control.ClientToScreen({5, 5});
    Input().Click(p.X, p.Y);
  }

  TZKTApplicationScope application_;
  vcl::testing::TModalSteps modal_steps_{session_.Backend()};
};

// A 240 x 120 dialog form with an Ok, a Cancel and a custom button, placed by the base.
class TTestDialog : public TZKTBaseDialog {
 public:
  using TZKTBaseDialog::TZKTBaseDialog;

  // Each call builds a new form, which the unique_ptr frees when Execute returns. Form is set
  // first, so the handlers below can reach it during the call. Cancel's Cancel flag makes Escape
  // press it. The custom button sets no modal result, so its clicks only reach OnCustomClick.
  bool Execute() override {
    const auto form = std::make_unique<vcl::TForm>(nullptr);
    form->SetBorderStyle(vcl::bsDialog);
    form->SetBounds(0, 0, 240, 120);
    Form = form.get();
    Ok = AddButton(*form, 10, vcl::mrOk);
    Cancel = AddButton(*form, 90, vcl::mrCancel);
    Cancel->Cancel = true;
    Custom = AddButton(*form, 170, vcl::mrNone);
    // The parts give the base the form, the anchor, the default caption "Test..." and the custom
    // button. It places and shows the form, and Execute is true only for mrOk.
    const TZKTDialogParts parts{form.get(), Anchor, u"Test...", nullptr, nullptr, Custom};
    return ShowDialog(parts) == vcl::mrOk;
  }

  const vcl::TControl* Anchor = nullptr;
  vcl::TForm* Form = nullptr;
  vcl::testing::TTestButton* Ok = nullptr;
  vcl::testing::TTestButton* Cancel = nullptr;
  vcl::testing::TTestButton* Custom = nullptr;

 private:
  // Each button is 60 by 24 at height 40, owned and parented by the form, so it is freed with the
  // form. Only buttons with a result get a click handler that ends the modal loop.
  static vcl::testing::TTestButton* AddButton(vcl::TForm& form, int left,
                                              vcl::TModalResult result) {
    auto* button = new vcl::testing::TTestButton(&form, &form, Bounds(left, 40, 60, 24));
    if (result != vcl::mrNone)
      button->OnClick = [&form, result](vcl::TObject*) { form.SetModalResult(result); };
    return button;
  }
};

TEST_F(BaseDialogTest, ThePropertiesStartAsDesigned) {
  TTestDialog dialog(nullptr);
  EXPECT_FALSE(dialog.CaptionFill());
  EXPECT_EQ(dialog.Colors(), 32);
  EXPECT_EQ(dialog.Effect(), deNone);
  EXPECT_EQ(dialog.Position(), bpCenter);
  EXPECT_EQ(dialog.RelatePos(), brScreen);
  EXPECT_TRUE(dialog.ShowHints());
  EXPECT_EQ(dialog.ThemeMode(), ttmPlatform);
  EXPECT_EQ(dialog.ImageIndex(), 0);
  EXPECT_EQ(dialog.ListIndex(), 0);
  // The base class's own Execute shows nothing and reports false.
  EXPECT_FALSE(TZKTBaseDialog(nullptr).Execute());
}

TEST_F(BaseDialogTest, TheReferenceRectangleOfEachRelationAndOfAnAnchor) {
  const TRect screen = Rect(0, 0, 1280, 1024);
  EXPECT_EQ(DialogReferenceRect(brScreen, nullptr), screen);
  EXPECT_EQ(DialogReferenceRect(brScreenWorkArea, nullptr), vcl::Screen->WorkAreaRect());
  // When there is no main form or active form, those relations fall back to the whole screen.
  EXPECT_EQ(DialogReferenceRect(brMainForm, nullptr), screen) << "no main form yet";
  EXPECT_EQ(DialogReferenceRect(brActiveWindow, nullptr), screen) << "no active form yet";

  vcl::TForm* main = ShowForm(Bounds(100, 80, 400, 300));
  vcl::TForm* other = ShowForm(Bounds(600, 500, 300, 200));
  ASSERT_EQ(vcl::Application->MainForm(), main);
  EXPECT_EQ(DialogReferenceRect(brMainForm, nullptr), Bounds(100, 80, 400, 300));
  EXPECT_EQ(DialogReferenceRect(brActiveWindow, nullptr), Bounds(600, 500, 300, 200));
  EXPECT_EQ(DialogReferenceRect(brScreen, other), Bounds(600, 500, 300, 200)) << "the anchor wins";
  // A control inside a form: its bounds on the screen, not in its parent.
  auto* field = new vcl::testing::TTestPanel(other, other, Bounds(20, 30, 50, 40));
  // The panel sits at 20, 30 inside a form at 600, 500, so its rectangle on the screen starts at
  // 620, 530.
  EXPECT_EQ(DialogReferenceRect(brScreen, field), Bounds(620, 530, 50, 40));
}

// The main form spans 100 to 500 across and 80 to 380 down, so bottom-right places the 240 by 120
// form at 260, 260. OnCustomize sees the placed form before it shows. OpenForm is that form only
// while Execute runs.
TEST_F(BaseDialogTest, OkEndsTheDialogPlacedInTheMainFormWithItsDefaultCaption) {
  ShowForm(Bounds(100, 80, 400, 300));
  TTestDialog dialog(nullptr);
  dialog.SetRelatePos(brMainForm);
  dialog.SetPosition(bpBottomRight);
  TRect placed;
  vcl::String caption;
  dialog.OnCustomize = [&](vcl::TObject* sender) {
    EXPECT_EQ(sender, dialog.Form);
    EXPECT_EQ(dialog.OpenForm(), dialog.Form);
    placed = dialog.Form->BoundsRect();
    caption = dialog.Form->Caption();
    EXPECT_FALSE(dialog.Custom->Visible()) << "no custom button without its caption";
  };
  WhenIdle({[&] { ClickOn(*dialog.Ok); }});
  EXPECT_TRUE(dialog.Execute());
  EXPECT_EQ(placed, Bounds(500 - 240, 380 - 120, 240, 120));
  EXPECT_EQ(caption, u"Test...");
  EXPECT_EQ(dialog.OpenForm(), nullptr);
}

TEST_F(BaseDialogTest, CancelEscapeAndTheCloseBoxEndItUnconfirmed) {
  TTestDialog dialog(nullptr);
  const std::function<void()> ends[] = {
      [&] { ClickOn(*dialog.Cancel); },
      [&] { Input().Key(vcl::VK_ESCAPE); },
      [&] {
        // The close box's rectangle is relative to the window, so the click adds the form's
        // position and goes 3 pixels inside it.
        const TRect close = vcl::CaptionButtonRect(dialog.Form->Handle(), vcl::HTCLOSE);
        ASSERT_FALSE(close.IsEmpty());
        Input().Click(dialog.Form->Left() + close.Left + 3, dialog.Form->Top() + close.Top + 3);
      },
  };
  // Each pass runs Execute again on a new form, so all three endings are tried on the same dialog
  // object.
  for (const auto& end : ends) {
    WhenIdle({end});
    EXPECT_FALSE(dialog.Execute());
  }
}

// The custom caption, title and font are copied onto the form before it shows. A title set while
// the form is open is applied to it at once, and after the form closes the title is only stored.
TEST_F(BaseDialogTest, TheCustomButtonTitlesAndFontComeFromTheDialog) {
  TTestDialog dialog(nullptr);
  dialog.SetCustomButton(u"More");
  dialog.SetCaptionTitle(u"Pick one");
  dialog.Font()->SetName(u"Sans");
  dialog.Font()->SetSize(13);
  int custom_clicks = 0;
  dialog.OnCustomClick = [&](vcl::TObject*) { ++custom_clicks; };
  WhenIdle({
      [&] {
        EXPECT_TRUE(dialog.Custom->Visible());
        EXPECT_EQ(dialog.Custom->Caption(), u"More");
        EXPECT_EQ(dialog.Form->Caption(), u"Pick one");
        EXPECT_EQ(dialog.Form->Font()->Size(), 13);
        ClickOn(*dialog.Custom);
      },
      // Set while the dialog shows, a title reaches the open form at once.
      [&] {
        EXPECT_EQ(custom_clicks, 1);
        dialog.SetCaptionTitle(u"Renamed");
        EXPECT_EQ(dialog.Form->Caption(), u"Renamed");
        ClickOn(*dialog.Ok);
      },
  });
  EXPECT_TRUE(dialog.Execute());
  dialog.SetCaptionTitle(u"Closed");
  EXPECT_EQ(dialog.CaptionTitle(), u"Closed");
}

TEST_F(BaseDialogTest, TheExplodeEffectRunsToTheWindowBeforeItShows) {
  ZKTApplication->SetDlgEffectDelay(1);
  vcl::TWindowSystem& system = vcl::TWindowSystem::Current();
  for (const TZKTDlgEffect effect : {deExplode, deExplodeExt}) {
    TTestDialog dialog(nullptr);
    dialog.SetEffect(effect);
    std::vector<TRect> frames;
    bool form_visible_during_effect = false;
    // Each wait moves the clock by its timeout, at least 1 ms, and gives up after 10000 waits. A
    // visible window in front that is not a control's counts as an effect frame. Once the real
    // form shows, Ok ends the dialog.
    session_.Backend().OnWait = [&](int timeout) {
      if (++waits_ > 10000) throw vcl::EInvalidOperation(u"The dialog never ended");
      clock_.Advance(static_cast<uint32_t>(timeout > 0 ? timeout : 1));
      const vcl::TWindow* top = system.TopLevels().front();
      if (top->Visible() && top->Control() == nullptr) {
        frames.push_back(top->Bounds());
        form_visible_during_effect |= dialog.Form->Visible();
      } else if (dialog.Form != nullptr && dialog.Form->Visible()) {
        ClickOn(*dialog.Ok);
      }
    };
    EXPECT_TRUE(dialog.Execute());
    ASSERT_GE(frames.size(), 40u) << effect;
    // The last frame matches the centred form: (1280 - 240) / 2 = 520 and (1024 - 120) / 2 = 452.
    EXPECT_EQ(frames.back(), Bounds((1280 - 240) / 2, (1024 - 120) / 2, 240, 120)) << effect;
    EXPECT_FALSE(form_visible_during_effect) << effect;
  }
}

TEST_F(BaseDialogTest, ADialogFreedWhileItShowsIsNotTouchedAgain) {
  auto* dialog = new TTestDialog(nullptr);
  dialog->SetCustomButton(u"Drop");
  vcl::TForm* form = nullptr;
  dialog->OnCustomize = [&](vcl::TObject*) { form = dialog->Form; };
  // The dialog is deleted inside its own click handler, and only then does the form get mrOk.
  // Execute must return false rather than read the freed object.
  dialog->OnCustomClick = [&](vcl::TObject*) {
    delete dialog;
    form->SetModalResult(vcl::mrOk);
  };
  WhenIdle({[&] { ClickOn(*dialog->Custom); }});
  EXPECT_FALSE(dialog->Execute()) << "the freed dialog reports nothing confirmed";
}

TEST_F(BaseDialogTest, AFreedImageListIsForgotten) {
  TTestDialog dialog(nullptr);
  auto* list = new vcl::TCustomImageList(nullptr);
  dialog.SetImageList(list);
  EXPECT_EQ(dialog.ImageList(), list);
  // Deleting the list elsewhere clears the dialog's reference to it, so ImageList gives nullptr.
  delete list;
  EXPECT_EQ(dialog.ImageList(), nullptr);
}

}  // namespace
}  // namespace zkt
