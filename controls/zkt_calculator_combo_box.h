#pragma once
// TZKTCalculatorComboBox: a combo whose drop-down is the pack's calculator. The edit part shows
// Value as the calculator's display writes it. The calculator opens on the value; "=" (a click
// or the key) and Enter take its result and close, Escape leaves the value as it was, and the
// keys typed while it shows go to it; a calculation that fails leaves the value as it was.
// Text typed into the closed combo is read as a number when Enter is pressed or the focus
// leaves; text that is no number is refused through OnError and the value's text comes back.

#include "controls/zkt_calculator_text.h"
#include "controls/zkt_custom_combo_box.h"
#include "controls/zkt_mask_edit.h"

namespace zkt {

class TZKTCustomCalculator;

class TZKTCalculatorComboBox : public TZKTCustomComboBox {
  VCL_DECLARE_CLASS(TZKTCalculatorComboBox)

  explicit TZKTCalculatorComboBox(vcl::TComponent* owner);

  // NaN and infinities are refused; a whole-number type keeps the whole part.
  long double Value() const { return value_; }
  void SetValue(long double value);
  // How the value is written, as in the calculator's display.
  TZKTNumberType EditType() const { return format_.EditType; }
  void SetEditType(TZKTNumberType value);
  int Decimals() const { return format_.Decimals; }
  void SetDecimals(int value);
  int Precision() const { return format_.Precision; }
  void SetPrecision(int value);
  // The value as the edit part shows it.
  String ValueText() const;

  // Takes the typed text as the value. False when it reads as no number (reported through
  // OnError, the value's text shown again) or a handler freed the combo.
  bool ReadTypedText();

  // The calculator shows "error": its last calculation has no result to take.
  bool CalculationFailed() const;

  // The calculator that drops, for its looks (ButtonStyle, DisplaySettings, BtnFont).
  TZKTCustomCalculator* Calculator() const { return calculator_; }

  TZKTMaskErrorEvent OnError;

  void Dispatch(vcl::TMessage& message) override;

 protected:
  vcl::TControl* DropContent() const override;
  vcl::TSize DropContentSize() override;
  void PrepareDropContent() override;
  bool DropContentKey(uint16_t key, vcl::TShiftState shift) override;
  bool DropContentChar(char16_t key) override;
  bool AcceptDropContent() override;
  void DoExit() override;

 private:
  // Shows the value's text when the edit part shows other text.
  void ShowValue();

  TZKTCalcFormat format_;
  long double value_ = 0;
  TZKTCustomCalculator* calculator_ = nullptr;
  // Enter finishes a pending calculation before taking it: its "=" must not close again.
  bool finishing_ = false;
};

}  // namespace zkt
