// The calculator dialog through injected clicks and keys in its modal loop: the form it builds,
// the value it starts from and hands back, the ways it ends, and what the show routine sets up.

#include "controls/zkt_calculator_dlg.h"

#include <string>

#include "controls/tests/calculator_dlg_test_support.h"
#include "controls/zkt_browse_edit.h"
#include "controls/zkt_embedded_object.h"
#include "controls/zkt_label.h"
#include "forms/zkt_back.h"
#include "forms/zkt_form_styler.h"
#include "platform/base/form_streaming.h"
#include "platform/base/strings.h"
#include "platform/graphics/image_list.h"
#include "platform/graphics/text/text_engine.h"
#include "platform/ui/frame/window_frame.h"

namespace zkt::testing {
namespace {

using vcl::Bounds;

// The first three expectations pin the defaults of a fresh dialog. Every setter after them has to
// come before Execute, because the form and the calculator are built only when the dialog shows,
// and they are checked against these settings inside the modal loop.
TEST_F(CalculatorDlgTest, TheFormHoldsTheCalculatorAndThreeButtonsAtTheRight) {
  TZKTCalculatorDlg dialog(nullptr);
  EXPECT_EQ(dialog.CalcButtonStyle(), ubsExplorer);
  EXPECT_EQ(dialog.CalcEditType(), ntFloat);
  EXPECT_EQ(dialog.CalcDecimals(), 1);
  dialog.SetValue(12.5L);
  dialog.SetCalcButtonStyle(ubsFlat);
  dialog.SetCalcDecimals(3);
  dialog.SetCalcEditType(ntFloatFixed);
  dialog.CalcDisplayStyle()->SetColor(vcl::clNavy);
  // WhenIdle only queues the step. It runs once Execute below has shown the form, which is the
  // only time OpenForm and the calculator exist. The step has to end the dialog itself, or Execute
  // would never return.
  WhenIdle({[&] {
    vcl::TCustomForm& form = *dialog.OpenForm();
    EXPECT_EQ(form.Caption(), u"Input...");
    EXPECT_EQ(form.Width(), 247);
    EXPECT_EQ(form.BorderStyle(), vcl::bsDialog);
    TZKTCalculator* calculator = CalculatorOf(dialog);
    // Bounds take left, top, width and height, so the calculator sits 10 pixels in from the form's
    // top left corner.
    EXPECT_EQ(calculator->BoundsRect(), Bounds(10, 10, 127, 217));
    EXPECT_EQ(calculator->Value(), 12.5L);
    EXPECT_EQ(calculator->ButtonStyle(), ubsFlat);
    EXPECT_EQ(calculator->Decimals(), 3);
    EXPECT_EQ(calculator->EditType(), ntFloatFixed);
    EXPECT_EQ(calculator->DisplaySettings()->Color(), vcl::clNavy);
    // All three buttons share left 152 and width 80 and stack 29 pixels apart at 136, 165 and 194.
    // The custom button is on top and Cancel at the bottom.
    EXPECT_EQ(ButtonOf(dialog, u"Ok")->BoundsRect(), Bounds(152, 165, 80, 24));
    EXPECT_EQ(ButtonOf(dialog, u"Cancel")->BoundsRect(), Bounds(152, 194, 80, 24));
    EXPECT_EQ(ButtonOf(dialog, u"")->BoundsRect(), Bounds(152, 136, 80, 24));
    // The custom button is the one with the empty caption. ButtonOf can find it by that caption
    // only while no custom caption has been set.
    EXPECT_FALSE(ButtonOf(dialog, u"")->Visible()) << "no custom button without its caption";
    // Centred on the screen.
    EXPECT_EQ(form.Left(), (1280 - 247) / 2);
    // No key was pressed, so clicking Ok makes Execute return true with the starting 12.5 handed
    // back unchanged.
    ClickOn(*ButtonOf(dialog, u"Ok"));
  }});
  EXPECT_TRUE(dialog.Execute());
  EXPECT_EQ(dialog.Value(), 12.5L);
}

// A caption wider than the default makes the custom button as wide as its text plus 6. The form
// widens with it to 157 pixels plus that width.
TEST_F(CalculatorDlgTest, ALongCustomCaptionWidensTheButtonsAndTheForm) {
  TZKTCalculatorDlg dialog(nullptr);
  dialog.SetCustomButton(u"Take the value into the report");
  int custom_clicks = 0;
  dialog.OnCustomClick = [&](vcl::TObject*) { ++custom_clicks; };
  // There are two steps. The first clicks the custom button, which has to leave the dialog open.
  // The second then sees the handler's one call and closes with Ok.
  WhenIdle({[&] {
              TZKTButton* custom = ButtonOf(dialog, u"Take the value into the report");
              const int width = custom->Width();
              EXPECT_EQ(width, vcl::TextWidth(*custom->Font(), custom->Caption()) + 6);
              EXPECT_EQ(dialog.OpenForm()->Width(), 157 + width);
              // The button keeps 15 pixels from the form's right edge. Worked with width w: (157 +
              // w) - w - 15 = 142, so its left edge is 142 whatever the caption.
              EXPECT_EQ(custom->Left(), dialog.OpenForm()->Width() - width - 15);
              EXPECT_TRUE(custom->Visible());
              ClickOn(*custom);
            },
            [&] {
              EXPECT_EQ(custom_clicks, 1);
              ClickOn(*ButtonOf(dialog, u"Ok"));
            }});
  EXPECT_TRUE(dialog.Execute());
}

// 7 × 6 = 42. The clicks work on the starting value inside the calculator, and Ok copies the
// calculator's result into the dialog's Value.
TEST_F(CalculatorDlgTest, OkHandsBackTheResultKeyedIn) {
  TZKTCalculatorDlg dialog(nullptr);
  dialog.SetValue(7);
  WhenIdle({[&] {
    ClickKeys(*CalculatorOf(dialog), {ccMultiply, 6, ccEquals});
    ClickOn(*ButtonOf(dialog, u"Ok"));
  }});
  EXPECT_TRUE(dialog.Execute());
  EXPECT_EQ(dialog.Value(), 42.0L);
}

// Characters sent with no control clicked first still reach the calculator. Return then ends the
// dialog as Ok does, so 9 + 1 = 10 comes back.
TEST_F(CalculatorDlgTest, TypingGoesToTheCalculatorAndEnterConfirms) {
  TZKTCalculatorDlg dialog(nullptr);
  WhenIdle({[&] {
    for (const char16_t c : std::u16string(u"9+1=")) Input().Char(c);
    Input().Key(vcl::VK_RETURN);
  }});
  EXPECT_TRUE(dialog.Execute());
  EXPECT_EQ(dialog.Value(), 10.0L);
}

// Ctrl+Return in the browse edit opens its calculator dialog. The edit's text gives the starting
// number, and the confirmed result replaces that text.
TEST_F(CalculatorDlgTest, ABrowseEditOpensTheCalculatorOnItsNumberAndTakesTheResult) {
  vcl::TForm* form = ShowForm(Bounds(0, 0, 300, 60));
  auto* edit = new TZKTBrowseEdit(form);
  edit->SetParent(form);
  edit->SetBounds(10, 10, 200, 21);
  TZKTCalculatorDlg dialog(nullptr);
  edit->SetDialog(&dialog);
  // The edit takes the focus so the keys go to it, and Control is held only around Return. Each
  // WhenIdle has to be set before this call, since the modal loop runs inside it.
  const auto press_ctrl_enter = [&] {
    edit->SetFocus();
    Input().KeyDown(vcl::VK_CONTROL);
    Input().Key(vcl::VK_RETURN);
    Input().KeyUp(vcl::VK_CONTROL);
    Pump();
  };
  // The spaces around 7 still read as 7. Then *6= makes 42 and Return confirms it.
  edit->SetText(u" 7 ");
  WhenIdle({[&] {
    for (const char16_t c : std::u16string(u"*6=")) Input().Char(c);
    Input().Key(vcl::VK_RETURN);
  }});
  press_ctrl_enter();
  EXPECT_EQ(edit->Text(), u"42");

  // Text that is no number opens on Value; cancelling leaves the text.
  edit->SetText(u"lots");
  // Text that is no number leaves the dialog starting on the Value of its last run, 42. Escape
  // then cancels without touching the edit.
  WhenIdle({[&] {
    EXPECT_EQ(CalculatorOf(dialog)->Value(), 42.0L);
    Input().Key(vcl::VK_ESCAPE);
  }});
  press_ctrl_enter();
  EXPECT_EQ(edit->Text(), u"lots");
}

// Three endings are tried in turn: Cancel, Escape, and a click 3 pixels inside the close box. The
// close box rectangle is relative to the form, so the form's Left and Top are added to it.
TEST_F(CalculatorDlgTest, CancelEscapeAndTheCloseBoxReturnFalseAndZero) {
  TZKTCalculatorDlg dialog(nullptr);
  const std::function<void()> ends[] = {
      [&] { ClickOn(*ButtonOf(dialog, u"Cancel")); },
      [&] { Input().Key(vcl::VK_ESCAPE); },
      [&] {
        vcl::TCustomForm& form = *dialog.OpenForm();
        const vcl::TRect close = vcl::CaptionButtonRect(form.Handle(), vcl::HTCLOSE);
        // An empty rectangle means there is no close box to hit. ASSERT leaves only this lambda at
        // once, instead of clicking near the form's corner.
        ASSERT_FALSE(close.IsEmpty());
        Input().Click(form.Left() + close.Left + 3, form.Top() + close.Top + 3);
      },
  };
  // Value is reset to 5 each round, so every ending starts alike. 5 + 1 = 6 is computed each time,
  // yet every ending expects 0 back, neither 5 nor 6.
  for (const auto& end : ends) {
    dialog.SetValue(5);
    WhenIdle({[&] {
      ClickKeys(*CalculatorOf(dialog), {ccAdd, 1, ccEquals});
      end();
    }});
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.Value(), 0.0L);
  }
}

// Everything is set before Execute. The styler and the back are then found among the form's
// components by dynamic_cast, not by name. The three lines of Hints go to Ok, Cancel and the
// calculator in that order, and the custom button gets none.
TEST_F(CalculatorDlgTest, TheShowRoutineSetsUpFillStylerThemeAndHints) {
  vcl::TCustomImageList pictures(nullptr);
  TZKTCalculatorDlg dialog(nullptr);
  dialog.SetCaptionFill(true);
  dialog.SetColors(16);
  dialog.SetImageList(&pictures);
  dialog.SetImageIndex(2);
  dialog.SetListIndex(1);
  dialog.SetThemeMode(ttmNone);
  dialog.SetCalcButtonCtlXP(true);
  dialog.Hints()->SetText(u"Take it\nLeave it\nKey it in");
  WhenIdle({[&] {
    vcl::TCustomForm& form = *dialog.OpenForm();
    TZKTFormStyler* styler = nullptr;
    TZKTBack* back = nullptr;
    // Each component is tried against both types. If a type occurred twice, the last one found
    // would be checked.
    for (int i = 0; i < form.ComponentCount(); ++i) {
      if (auto* s = dynamic_cast<TZKTFormStyler*>(form.Components(i))) styler = s;
      if (auto* b = dynamic_cast<TZKTBack*>(form.Components(i))) back = b;
    }
    ASSERT_NE(styler, nullptr);
    EXPECT_TRUE(styler->Enabled());
    EXPECT_EQ(styler->Colors(), 16);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->Enabled());
    EXPECT_EQ(back->ImageList(), &pictures);
    EXPECT_EQ(back->ImageIndex(), 2);
    EXPECT_EQ(back->ListIndex(), 1);
    EXPECT_EQ(ButtonOf(dialog, u"Ok")->ThemeMode(), ttmNone);
    EXPECT_TRUE(CalculatorOf(dialog)->CtlXP()) << "the calculator keeps its own switch";
    EXPECT_TRUE(form.ShowHint());
    EXPECT_EQ(ButtonOf(dialog, u"Ok")->Hint(), u"Take it");
    EXPECT_EQ(ButtonOf(dialog, u"Cancel")->Hint(), u"Leave it");
    EXPECT_EQ(CalculatorOf(dialog)->Hint(), u"Key it in");
    EXPECT_EQ(ButtonOf(dialog, u"")->Hint(), u"") << "a missing line leaves the hint empty";
    ClickOn(*ButtonOf(dialog, u"Cancel"));
  }});
  EXPECT_FALSE(dialog.Execute());
}

// Form text is read straight into the dialog. The older CalcBtnStyle name maps to a style plus the
// CtlXP flag: ubsWinXPCombo becomes ubsCombo with the flag set, while ubsFlat stays itself with
// the flag clear. Writing the dialog back must never bring the older name back.
TEST_F(CalculatorDlgTest, TheOlderButtonStyleIsReadAndNeverWritten) {
  const struct {
    const char* ident;
    TZKTUserButtonStyle style;
    bool ctl_xp;
  } cases[] = {{"ubsWinXPCombo", ubsCombo, true}, {"ubsFlat", ubsFlat, false}};
  for (const auto& c : cases) {
    const std::string text =
        std::string("object Dialog: TZKTCalculatorDlg\n  CalcBtnStyle = ") + c.ident + "\nend\n";
    TZKTCalculatorDlg dialog(nullptr);
    vcl::ReadComponentForm(std::vector<uint8_t>(text.begin(), text.end()), &dialog);
    EXPECT_EQ(dialog.CalcButtonStyle(), c.style) << c.ident;
    EXPECT_EQ(dialog.CalcButtonCtlXP(), c.ctl_xp) << c.ident;
    const std::string written = vcl::StringToUtf8(vcl::ComponentToText(&dialog));
    EXPECT_EQ(written.find("CalcBtnStyle"), std::string::npos) << written;
  }
}

}  // namespace
}  // namespace zkt::testing
