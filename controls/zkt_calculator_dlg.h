#pragma once
// The calculator as a modal dialog: a small form built at run time around a calculator with
// Ok, Cancel and an optional custom button; it starts from Value and hands the result back.

#include <memory>

#include "controls/zkt_calculator_text.h"
#include "controls/zkt_value_dialog.h"
#include "core/zkt_base_dialog.h"
#include "core/zkt_button_styles.h"

namespace vcl {
class TFiler;
}

namespace zkt {

class TZKTEmbeddedObject;

class TZKTCalculatorDlg : public TZKTBaseDialog, public IZKTValueDialog {
  VCL_DECLARE_CLASS(TZKTCalculatorDlg)

  explicit TZKTCalculatorDlg(TComponent* owner);
  ~TZKTCalculatorDlg() override;

  TZKTUserButtonStyle CalcButtonStyle() const { return calc_button_style_; }
  void SetCalcButtonStyle(TZKTUserButtonStyle value) { calc_button_style_ = value; }
  bool CalcButtonCtlXP() const { return calc_button_ctl_xp_; }
  void SetCalcButtonCtlXP(bool value) { calc_button_ctl_xp_ = value; }
  int CalcDecimals() const { return calc_decimals_; }
  void SetCalcDecimals(int value) { calc_decimals_ = value; }
  // The calculator's display line; assigned by copy.
  TZKTEmbeddedObject* CalcDisplayStyle() const { return calc_display_style_.get(); }
  void SetCalcDisplayStyle(const TZKTEmbeddedObject* value);
  TZKTNumberType CalcEditType() const { return calc_edit_type_; }
  void SetCalcEditType(TZKTNumberType value) { calc_edit_type_ = value; }
  // The calculator starts from it; a confirmed dialog leaves the result, any other end 0.
  long double Value() const { return value_; }
  void SetValue(long double value) { value_ = value; }

  bool Execute() override { return ExecuteEnh(nullptr); }
  // Shows the dialog placed inside anchor (nullptr: by RelatePos); true when confirmed.
  bool ExecuteEnh(const vcl::TControl* anchor);
  // Starts from the number value reads as, else from Value; answers the result's general text.
  bool ExecuteOnValue(String& value) override;

  // Reads the older "CalcBtnStyle" into CalcButtonStyle and CalcButtonCtlXP.
  void DefineProperties(vcl::TFiler& filer) override;

 protected:
  // Every calculator on the form takes CalcButtonCtlXP before OnCustomize.
  void Customize(vcl::TCustomForm& form) override;

 private:
  TZKTUserButtonStyle calc_button_style_ = ubsExplorer;
  bool calc_button_ctl_xp_ = false;
  int calc_decimals_ = 1;
  std::unique_ptr<TZKTEmbeddedObject> calc_display_style_;
  TZKTNumberType calc_edit_type_ = ntFloat;
  long double value_ = 0;
};

}  // namespace zkt
