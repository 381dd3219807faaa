/*
 * Implements the calculator edit: a mask edit whose mask type follows EditType, with a drop button
 * that calls DropDown. DropDown reads the text as a number of that type and fills a calculator
 * dialog with the edit's theme, style, type, decimals and value. It then writes a confirmed result
 * back through SetValue. Around each step that runs handlers or a modal loop it checks a liveness
 * watch and stops once the edit is gone.
 */
#include "controls/zkt_calculator_edit.h"

#include <memory>

#include "controls/zkt_calculator_dlg.h"
#include "controls/zkt_predefined_glyphs.h"
#include "controls/zkt_special_buttons.h"
#include "core/zkt_bevel.h"
#include "core/zkt_caption.h"
#include "platform/base/filer.h"
#include "platform/base/published.h"
#include "platform/base/reader.h"
#include "platform/ui/application.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTCalculatorEdit, TZKTCustomMaskEdit)

VCL_PUBLISH(TZKTCalculatorEdit, p) {
  using P = TZKTCalculatorEdit;
  p.Str(u"About", &P::About, &P::SetAbout);
  p.Enum(u"Alignment", &P::Alignment, &P::SetAlignment).Default(vcl::taLeftJustify);
  p.Bool(u"AutoSelect", &P::AutoSelect, &P::SetAutoSelect).Default(false);
  p.Bool(u"AutoSize", &P::AutoSize, &P::SetAutoSize).Default(false);
  p.Object(u"Bevel", &P::Bevel);
  p.Enum(u"CalcButtonStyle", &P::CalcButtonStyle, &P::SetCalcButtonStyle).Default(ubsExplorer);
  p.Bool(u"CalcButtonCtlXP", &P::CalcButtonCtlXP, &P::SetCalcButtonCtlXP).Default(false);
  p.Object(u"Caret", &P::Caret);
  p.Object(u"CurrencySettings", &P::CurrencySettings);
  p.Int(u"Cursor", &P::Cursor, &P::SetCursor).Default(vcl::crIBeam);
  p.Int(u"Decimals", &P::Decimals, &P::SetDecimals).Default(1);
  p.Enum(u"EditType", &P::EditType, &P::SetEditType).Default(ntFloat);
  p.Bool(u"Flat", &P::Flat, &P::SetFlat).Default(false);
  p.Bool(u"FocusOnMouseAbove", &P::FocusOnMouseAbove, &P::SetFocusOnMouseAbove).Default(false);
  p.Object(u"Font3D", &P::Font3D);
  p.Bool(u"HideSelection", &P::HideSelection, &P::SetHideSelection).Default(true);
  p.Color(u"HighlightBack", &P::HighlightBack, &P::SetHighlightBack).Default(vcl::clHighlight);
  p.Color(u"HighlightText", &P::HighlightText, &P::SetHighlightText).Default(vcl::clHighlightText);
  p.Int(u"MaxLength", &P::MaxLength, &P::SetMaxLength).Default(0);
  p.SetOf(u"Options", &P::Options, &P::SetOptions).Default(kDefaultEditOptions);
  p.Bool(u"ReadOnly", &P::ReadOnly, &P::SetReadOnly).Default(false);
  p.Str(u"Suffix", &P::Suffix, &P::SetSuffix);
  p.Bool(u"TabOnEnter", &P::TabOnEnter, &P::SetTabOnEnter).Default(false);
  p.Bool(u"TabStop", &P::TabStop, &P::SetTabStop).Default(true);
  p.Bool(u"Transparent", &P::Transparent, &P::SetTransparent).Default(false);
  p.Float(u"Value", &P::StoredValue, &P::SetStoredValue).Default(0.0);
  p.Event<vcl::TNotifyEvent>(u"OnAfterEnter", &P::OnAfterEnter);
  p.Event<vcl::TNotifyEvent>(u"OnAfterExit", &P::OnAfterExit);
  p.Event<vcl::TNotifyEvent>(u"OnChange", &P::OnChange);
  p.Event<vcl::TNotifyEvent>(u"OnDlgChange", &P::OnDlgChange);
  p.Event<vcl::TNotifyEvent>(u"OnDlgClose", &P::OnDlgClose);
  p.Event<vcl::TNotifyEvent>(u"OnDlgShow", &P::OnDlgShow);
  p.Event<vcl::TNotifyEvent>(u"OnModified", &P::OnModified);
}

namespace {

// ntFloat and any value outside the listed enumerators select meFloat.
TZKTMaskType MaskTypeOf(TZKTNumberType type) {
  switch (type) {
    case ntInteger:
      return meInteger;
    case ntFloatFixed:
      return meFloatFixed;
    case ntFloatNumber:
      return meFloatNumber;
    case ntCurrency:
      return meCurrency;
    case ntFloat:
      break;
  }
  return meFloat;
}

constexpr int kDropButtonWidth = 18;

}  // namespace

// Starts as meFloat, the mask type of the default ntFloat.
TZKTCalculatorEdit::TZKTCalculatorEdit(vcl::TComponent* owner) : TZKTCustomMaskEdit(owner) {
  SetMaskType(meFloat);
  SetCustomButtonWidth(kDropButtonWidth);
  // The drop button is the first custom button, index 0, which RouteDropButton relies on.
  TZKTSpecialButton* drop = CustomButtons()->Add();
  drop->SetCtlXP(false);
  // The glyph is set only when the special button has a speed button.
  if (TZKTSpeedButton* button = drop->Btn()) button->SetGlyphKind(gkCalculator);
  RouteDropButton();
}

void TZKTCalculatorEdit::SetEditType(TZKTNumberType value) {
  edit_type_ = value;
  SetMaskType(MaskTypeOf(value));
}

// Runs after the base class's Loaded and reapplies the mask type EditType selects, so the loaded
// component ends with the two in step.
void TZKTCalculatorEdit::Loaded() {
  TZKTCustomMaskEdit::Loaded();
  SetMaskType(MaskTypeOf(edit_type_));
}

void TZKTCalculatorEdit::RouteDropButton() {
  CustomButtons()->Items(0)->OnClick = [this](vcl::TObject*, int) { DropDown(); };
}

bool TZKTCalculatorEdit::ReadValue(long double& value) {
  // A text that does not read reports through OnError, whose handler may free the edit.
  return Survives([&] {
    // Whole numbers and currency read through their own getters; ntFloat, ntFloatFixed and
    // ntFloatNumber all read as floats.
    switch (edit_type_) {
      case ntInteger:
        value = static_cast<long double>(GetAsInt64());
        break;
      case ntCurrency:
        value = GetAsCurrency();
        break;
      default:
        value = GetAsFloat();
        break;
    }
  });
}

void TZKTCalculatorEdit::DropDown() {
  const vcl::TLiveness::TWatch alive = Watch();
  // Focus comes first; its handlers can free the edit, so the watch is checked right after.
  if (!Focused() && CanFocus()) {
    SetFocus();
    if (!alive) return;
  }
  long double value = 0;
  // Stops before any dialog exists when reading freed the edit.
  if (!ReadValue(value)) return;
  const std::unique_ptr<TZKTCalculatorDlg> dialog =
      std::make_unique<TZKTCalculatorDlg>(vcl::Application);
  dialog->SetThemeMode(ThemeMode());
  dialog->SetCalcButtonCtlXP(calc_button_ctl_xp_);
  dialog->SetCalcEditType(edit_type_);
  dialog->SetCalcDecimals(Decimals());
  dialog->SetCalcButtonStyle(calc_button_style_);
  dialog->SetValue(value);
  // OnDlgShow receives the dialog, so a handler can change it before it shows; a false answer ends
  // here with no dialog shown.
  if (!FireEvent(OnDlgShow, dialog.get())) return;
  // The edit may go away while the dialog shows; the dialog belongs to the application and
  // is freed here either way.
  if (!dialog->Execute() || !alive) {
    // On cancel OnDlgClose still fires, but not once the edit is gone.
    if (alive) FireEvent(OnDlgClose, dialog.get());
    return;
  }
  try {
    // Through the value, so the result takes the edit's type: 3.5 shows as 3 in a whole-number
    // edit, where its text "3.5" would not read.
    SetValue(static_cast<double>(dialog->Value()));
    // OnDlgChange fires with the edit; a false answer, or the edit gone after SetValue, ends
    // without OnDlgClose.
    if (!alive || !FireEvent(OnDlgChange, this)) return;
  } catch (const vcl::Exception&) {
    if (!alive) return;
  }
  FireEvent(OnDlgClose, dialog.get());
}

void TZKTCalculatorEdit::DefineProperties(vcl::TFiler& filer) {
  TZKTCustomMaskEdit::DefineProperties(filer);
  // Both fields come from the one stored value of the older property.
  DefineReadOnlyButtonStyleProperty(filer, u"CalculatorBtnStyle",
                                    [this](TZKTStoredButtonStyle stored) {
                                      calc_button_style_ = stored.Style;
                                      calc_button_ctl_xp_ = stored.PlatformTheme;
                                    });
}

}  // namespace zkt
