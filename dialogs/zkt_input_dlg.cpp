/*
 * Builds and runs the input dialog and judges its value. Validate combines OwnVerdict's empty,
 * type and range checks with the OnValidate handler. Execute lays out the prompt, an edit chosen
 * by InputType and a reason label, then reruns Validate on each edit change to set the label and
 * enable or disable OK. Value takes the edit's text only when the form closes with OK.
 */
#include "dialogs/zkt_input_dlg.h"

#include "controls/zkt_button.h"
#include "controls/zkt_edit.h"
#include "controls/zkt_mask_edit.h"
#include "controls/zkt_mask_language.h"
#include "dialogs/common/zkt_dlg_parts.h"
#include "platform/base/published.h"
#include "platform/base/ustring.h"
#include "platform/graphics/font.h"
#include "platform/os/date_format.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTInputDlg, TZKTButtonDialog)

VCL_PUBLISH(TZKTInputDlg, p) {
  using D = TZKTInputDlg;
  p.Str(u"Prompt", &D::Prompt, &D::SetPrompt);
  p.Str(u"Value", &D::Value, &D::SetValue);
  p.Enum(u"InputType", &D::InputType, &D::SetInputType).Default(itText);
  p.Float(u"MinValue", &D::MinValue, &D::SetMinValue).Default(0.0L);
  p.Float(u"MaxValue", &D::MaxValue, &D::SetMaxValue).Default(0.0L);
  p.Bool(u"Required", &D::Required, &D::SetRequired).Default(false);
  p.Str(u"Mask", &D::Mask, &D::SetMask);
}

namespace {

// The body is 300 wide and 32+22+4+18 = 76 tall, and the reason label starts 58 below the top
// margin.
constexpr int kBodyWidth = 300;
constexpr int kPromptHeight = 32;
constexpr int kEditHeight = 22;
constexpr int kReasonHeight = 18;
// What stands in the mask's open places.
constexpr char16_t kMaskBlank = u'_';

}  // namespace

// Empty text fails only when Required is set, so an optional empty number passes. Text that is not
// empty is checked for its type and range.
String TZKTInputDlg::OwnVerdict(const String& text) const {
  // A mask's literals and blanks are no value: "(___) ___" is as empty as "".
  const String trimmed = vcl::Trim(
      input_type_ == itMask ? UnMaskedText(MaskTemplate(ParseMask(mask_), kMaskBlank), text)
                            : text);
  if (trimmed.empty()) return required_ ? String(u"A value is required.") : String();
  // The range applies only when MinValue < MaxValue. With the defaults 0 and 0 any number passes;
  // with 1 and 10, "12" gets "Enter a number from 1 to 10.".
  const bool ranged = min_value_ < max_value_;
  const auto outside = [&](double number) {
    return ranged && (number < min_value_ || number > max_value_);
  };
  const String range = u"Enter a number from " + vcl::FloatToStr(min_value_) + u" to " +
                       vcl::FloatToStr(max_value_) + u".";
  switch (input_type_) {
    case itInteger: {
      int64_t number = 0;
      if (!vcl::TryStrToInt(trimmed, number)) return u"Enter a whole number.";
      return outside(static_cast<double>(number)) ? range : String();
    }
    case itFloat: {
      double number = 0;
      if (!vcl::TryStrToFloat(trimmed, number)) return u"Enter a number.";
      return outside(number) ? range : String();
    }
    case itDate: {
      vcl::TDateTime date = 0;
      if (!vcl::TryStrToDate(trimmed, date)) return u"Enter a date.";
      // A date is compared as its TDateTime number, so MinValue and MaxValue hold date values, and
      // DateToStr prints them in the message.
      return outside(date) ? u"Enter a date from " + vcl::DateToStr(min_value_) + u" to " +
                                 vcl::DateToStr(max_value_) + u"."
                           : String();
    }
    // These types have no check beyond Required.
    case itText:
    case itPassword:
    case itMask:
      return String();
  }
  return String();
}

// OnValidate starts with valid set from the dialog's verdict and may overrule it either way.
// Setting it true accepts text the dialog rejected, and setting it false without a reason gives
// the generic message.
String TZKTInputDlg::Validate(const String& text) {
  String reason = OwnVerdict(text);
  if (OnValidate) {
    bool valid = reason.empty();
    OnValidate(this, text, valid, reason);
    if (valid) return String();
    if (reason.empty()) reason = u"The value is not accepted.";
  }
  return reason;
}

bool TZKTInputDlg::Execute() {
  TDialogForm dialog = NewDialogForm(kBodyWidth, kPromptHeight + kEditHeight + 4 + kReasonHeight);
  vcl::TForm& form = *dialog.Form;
  auto* prompt = new TZKTDlgText(&form);
  prompt->SetParent(&form);
  prompt->SetBounds(kMargin, kMargin, kBodyWidth, kPromptHeight - 4);
  prompt->SetWordWrap(true);
  prompt->SetCaption(prompt_);

  TZKTCustomEdit* edit = nullptr;
  if (input_type_ == itMask) {
    auto* masked = new TZKTMaskEdit(&form);
    masked->SetMaskType(meMask);
    masked->SetBlankChar(kMaskBlank);
    masked->SetMask(mask_);
    edit = masked;
  } else {
    edit = new TZKTEdit(&form);
    if (input_type_ == itPassword) edit->SetPasswordChar(u'\u2022');
  }
  edit->SetParent(&form);
  edit->SetBounds(kMargin, kMargin + kPromptHeight, kBodyWidth, kEditHeight);
  edit->SetTabOrder(0);
  // An empty value leaves a mask its open places to type into.
  if (input_type_ != itMask || !value_.empty()) edit->SetText(value_);

  auto* reason = new TZKTDlgText(&form);
  reason->SetParent(&form);
  reason->SetBounds(kMargin, kMargin + kPromptHeight + kEditHeight + 4, kBodyWidth, kReasonHeight);
  reason->SetParentFont(false);
  reason->Font()->SetColor(vcl::TColor(0x000000C0));

  TZKTButton* const ok = dialog.Ok;
  const vcl::TLiveness::TWatch alive = Watch();
  // Validate may run a handler that frees the component. alive is tested before reason and ok are
  // touched, and both belong to the form.
  const auto check = [this, edit, reason, ok, &alive](vcl::TObject*) {
    const String verdict = Validate(edit->Text());
    if (!alive) return;
    reason->SetCaption(verdict);
    ok->SetEnabled(verdict.empty());
  };
  edit->OnChange = check;
  // Runs once before the form shows, so OK starts in the right state; for example, a required
  // empty value opens with OK disabled.
  check(edit);
  if (!alive) return false;
  // Typing replaces the starting value.
  form.OnShow = [edit](vcl::TObject*) { edit->SelectAll(); };
  const vcl::TModalResult result = Run(dialog, u"Input");
  // value_ changes only on OK; after Cancel or a freed component it keeps the starting text.
  if (!alive || result != vcl::mrOk) return false;
  value_ = edit->Text();
  return true;
}

// value is written back only on OK. On cancel it is left as passed, though Value has already taken
// it.
bool TZKTInputDlg::ExecuteOnValue(String& value) {
  value_ = value;
  if (!Execute()) return false;
  value = value_;
  return true;
}

}  // namespace zkt
