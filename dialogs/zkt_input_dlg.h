#pragma once
// Asks for one value under a prompt: text, a whole or a decimal number, a date, a password or a
// text fitting a mask. OK stays disabled while the value is invalid, the reason shown under the
// edit; OnValidate has the last word.

#include <functional>

#include "controls/zkt_value_dialog.h"
#include "dialogs/zkt_button_dialog.h"

namespace zkt {

enum TZKTInputType { itText, itInteger, itFloat, itDate, itPassword, itMask };
VCL_ENUM_IDENTS(TZKTInputType, itText, itInteger, itFloat, itDate, itPassword, itMask)

// Valid comes in as the dialog's own verdict and Message as its reason; a handler may change
// both.
using TZKTInputValidateEvent =
    std::function<void(vcl::TObject* sender, const String& value, bool& valid, String& message)>;

class TZKTInputDlg : public TZKTButtonDialog, public IZKTValueDialog {
  VCL_DECLARE_CLASS(TZKTInputDlg)
  explicit TZKTInputDlg(TComponent* owner) : TZKTButtonDialog(owner) {}

  const String& Prompt() const { return prompt_; }
  void SetPrompt(const String& value) { prompt_ = value; }
  // The starting text; a confirmed dialog leaves the text accepted.
  const String& Value() const { return value_; }
  void SetValue(const String& value) { value_ = value; }
  TZKTInputType InputType() const { return input_type_; }
  void SetInputType(TZKTInputType value) { input_type_ = value; }
  // The range of a number; no range while MinValue is not below MaxValue.
  double MinValue() const { return min_value_; }
  void SetMinValue(double value) { min_value_ = value; }
  double MaxValue() const { return max_value_; }
  void SetMaxValue(double value) { max_value_ = value; }
  bool Required() const { return required_; }
  void SetRequired(bool value) { required_ = value; }
  // The mask of itMask, in the mask edit's notation.
  const String& Mask() const { return mask_; }
  void SetMask(const String& value) { mask_ = value; }

  // Empty when text is a valid value, else the reason it is not; OnValidate included.
  String Validate(const String& text);
  bool Execute() override;
  // Starts from value as Value.
  bool ExecuteOnValue(String& value) override;

  TZKTInputValidateEvent OnValidate;

 private:
  String OwnVerdict(const String& text) const;

  String prompt_;
  String value_;
  TZKTInputType input_type_ = itText;
  double min_value_ = 0;
  double max_value_ = 0;
  bool required_ = false;
  String mask_;
};

}  // namespace zkt
