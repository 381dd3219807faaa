/*
 * Builds and runs the calculator dialog. ExecuteEnh makes a temporary form and puts Ok, Cancel and
 * a custom button at its right edge. It adds a calculator set from this dialog's fields and Value,
 * and sends key presses from the form and the buttons into that calculator. After ShowDialog
 * returns, a liveness watch decides whether the result may be stored at all. ExecuteOnValue wraps
 * Execute with conversion between text and number.
 */
#include "controls/zkt_calculator_dlg.h"

#include <algorithm>

#include "controls/zkt_button.h"
#include "controls/zkt_calculator.h"
#include "controls/zkt_embedded_object.h"
#include "core/zkt_bevel.h"
#include "platform/base/filer.h"
#include "platform/base/published.h"
#include "platform/base/reader.h"
#include "platform/base/strings.h"
#include "platform/graphics/font.h"
#include "platform/graphics/text/text_engine.h"
#include "platform/ui/frame/system_metrics.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTCalculatorDlg, TZKTBaseDialog)

VCL_PUBLISH(TZKTCalculatorDlg, p) {
  using D = TZKTCalculatorDlg;
  p.Enum(u"CalcButtonStyle", &D::CalcButtonStyle, &D::SetCalcButtonStyle).Default(ubsExplorer);
  p.Bool(u"CalcButtonCtlXP", &D::CalcButtonCtlXP, &D::SetCalcButtonCtlXP).Default(false);
  p.Int(u"CalcDecimals", &D::CalcDecimals, &D::SetCalcDecimals).Default(1);
  p.Object(u"CalcDisplayStyle", &D::CalcDisplayStyle);
  p.Enum(u"CalcEditType", &D::CalcEditType, &D::SetCalcEditType).Default(ntFloat);
  p.Float(u"Value", &D::Value, &D::SetValue).Default(0.0L);
}

namespace {

constexpr int kButtonHeight = 24;
constexpr int kButtonGap = 5;
// Cancel goes one button height plus gap below Ok, at 194, and the custom button the same distance
// above, at 136.
constexpr int kOkTop = 165;

// The three buttons at the form's right edge.
struct TDialogButtons {
  TZKTButton* Ok;
  TZKTButton* Cancel;
  TZKTButton* Custom;
};

// Right-aligns the button 15 pixels inside the form's current width, so the form must be sized
// first; width 247 and a button width of 80 put the left edge at 152.
TZKTButton* AddButton(vcl::TForm& form, int width, int top, const String& caption, int tabOrder) {
  auto* button = new TZKTButton(&form);
  button->SetParent(&form);
  button->SetBounds(form.Width() - width - 15, top, width, kButtonHeight);
  button->SetCaption(caption);
  button->SetTabOrder(tabOrder);
  return button;
}

TDialogButtons AddButtons(vcl::TForm& form, int width) {
  TZKTButton* ok = AddButton(form, width, kOkTop, u"Ok", 0);
  ok->SetModalResult(vcl::mrOk);
  ok->SetDefault(true);
  // Escape cancels: Ok is the default button only, so Escape never confirms the value.
  TZKTButton* cancel = AddButton(form, width, kOkTop + kButtonHeight + kButtonGap, u"Cancel", 1);
  cancel->SetModalResult(vcl::mrCancel);
  cancel->SetCancel(true);
  // Made with no caption and handed to ShowDialog as parts.CustomButton.
  TZKTButton* custom = AddButton(form, width, kOkTop - kButtonHeight - kButtonGap, String(), 2);
  return {ok, cancel, custom};
}

// Hint lines go in the order Ok, Cancel, calculator, custom button: two lines hint only Ok and
// Cancel, and lines past the fourth are ignored.
void GiveHints(const vcl::TStrings& hints, vcl::TForm& form, const TDialogButtons& buttons,
               TZKTCalculator& calculator) {
  form.SetShowHint(true);
  vcl::TControl* const targets[] = {buttons.Ok, buttons.Cancel, &calculator, buttons.Custom};
  const int count = std::min<int>(hints.Count(), std::size(targets));
  for (int i = 0; i < count; ++i) targets[i]->SetHint(hints.Strings(i));
}

}  // namespace

TZKTCalculatorDlg::TZKTCalculatorDlg(TComponent* owner)
    : TZKTBaseDialog(owner), calc_display_style_(std::make_unique<TZKTEmbeddedObject>()) {}

TZKTCalculatorDlg::~TZKTCalculatorDlg() = default;

void TZKTCalculatorDlg::SetCalcDisplayStyle(const TZKTEmbeddedObject* value) {
  calc_display_style_->Assign(value);
}

bool TZKTCalculatorDlg::ExecuteOnValue(String& value) {
  // Only a readable number replaces value_; on cancel the caller's text stays as it was, while
  // ExecuteEnh has set value_ to 0.
  if (long double typed = 0; CalcEntryValue(vcl::Trim(value), typed)) value_ = typed;
  if (!Execute()) return false;
  value = CalcGeneralText(value_);
  return true;
}

bool TZKTCalculatorDlg::ExecuteEnh(const vcl::TControl* anchor) {
  const auto form = std::make_unique<vcl::TForm>(nullptr);
  form->SetBorderStyle(vcl::bsDialog);
  form->Font()->SetName(u"MS Sans Serif");
  form->Font()->SetHeight(-11);
  form->Font()->SetColor(vcl::clWindowText);
  // Adds the system caption height so a taller caption does not take room from the content below
  // it.
  form->SetHeight(vcl::GetSystemMetrics(vcl::SM_CYCAPTION) + 237);
  // Buttons are at least 80 wide and widen to fit "Cancel" or the custom caption with 6 pixels to
  // spare.
  const int button_width = std::max({80, vcl::TextWidth(*form->Font(), u"Cancel") + 6,
                                     vcl::TextWidth(*form->Font(), CustomButton()) + 6});
  // Width stays 247 until the buttons need more: an 80-wide button gives 227, so 247; a 101-wide
  // one gives 248, so 258.
  form->SetWidth(147 + button_width > 247 ? 157 + button_width : 247);
  const TDialogButtons buttons = AddButtons(*form, button_width);

  auto* calculator = new TZKTCalculator(form.get());
  calculator->SetParent(form.get());
  calculator->SetBounds(10, 10, 127, 217);
  calculator->SetTabOrder(0);
  calculator->SetTransparent(true);
  calculator->Bevel()->SetMode(bmStandard);
  calculator->Bevel()->SetStandardStyle(lsSingleRaised);
  calculator->SetButtonStyle(calc_button_style_);
  calculator->SetDisplaySettings(calc_display_style_.get());
  calculator->SetEditType(calc_edit_type_);
  calculator->SetDecimals(calc_decimals_);
  calculator->SetValue(value_);
  calculator->SetCtlXP(calc_button_ctl_xp_);

  // Typing anywhere on the dialog but Enter goes to the calculator.
  const vcl::TKeyPressEvent to_calculator = [calculator](vcl::TObject*, char16_t& key) {
    // Enter is left out so the default Ok button can take it.
    if (key != u'\r') calculator->DoKey(key);
  };
  form->OnKeyPress = to_calculator;
  for (TZKTButton* button : {buttons.Ok, buttons.Cancel, buttons.Custom})
    button->OnKeyPress = to_calculator;
  if (ShowHints() && Hints()->Count() > 0) GiveHints(*Hints(), *form, buttons, *calculator);

  TZKTDialogParts parts;
  parts.Form = form.get();
  parts.Anchor = anchor;
  parts.DefaultCaption = u"Input...";
  parts.BackFill = CreateDisabledPart(*form, u"TZKTBack");
  parts.FrameStyler = CreateDisabledPart(*form, u"TZKTFormStyler");
  parts.CustomButton = buttons.Custom;
  // The modal loop can run handlers that free this dialog; the watch is taken first so no member
  // is read after that.
  const vcl::TLiveness::TWatch alive = Watch();
  const vcl::TModalResult result = ShowDialog(parts);
  if (!alive) return false;
  // The calculator is read here, while the form it sits on still exists.
  value_ = result == vcl::mrOk ? calculator->Value() : 0;
  return result == vcl::mrOk;
}

// Tests for the custom-calculator base type, so descendants count too, and looks only at the
// form's own components.
void TZKTCalculatorDlg::Customize(vcl::TCustomForm& form) {
  for (int i = 0; i < form.ComponentCount(); ++i)
    if (auto* calculator = dynamic_cast<TZKTCustomCalculator*>(form.Components(i)))
      calculator->SetCtlXP(calc_button_ctl_xp_);
  TZKTBaseDialog::Customize(form);
}

void TZKTCalculatorDlg::DefineProperties(vcl::TFiler& filer) {
  TZKTBaseDialog::DefineProperties(filer);
  DefineReadOnlyButtonStyleProperty(filer, u"CalcBtnStyle", [this](TZKTStoredButtonStyle stored) {
    calc_button_style_ = stored.Style;
    calc_button_ctl_xp_ = stored.PlatformTheme;
  });
}

}  // namespace zkt
