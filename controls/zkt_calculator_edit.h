#pragma once
// A numeric mask edit whose drop button opens the calculator dialog on the edit's value and
// takes the confirmed result back.

#include "controls/zkt_calculator_text.h"
#include "controls/zkt_mask_edit.h"
#include "core/zkt_button_styles.h"

namespace vcl {
class TFiler;
}

namespace zkt {

class TZKTCalculatorEdit : public TZKTCustomMaskEdit {
  VCL_DECLARE_CLASS(TZKTCalculatorEdit)

  explicit TZKTCalculatorEdit(vcl::TComponent* owner);

  // Selects the mask type of the same kind of number.
  TZKTNumberType EditType() const { return edit_type_; }
  void SetEditType(TZKTNumberType value);
  TZKTUserButtonStyle CalcButtonStyle() const { return calc_button_style_; }
  void SetCalcButtonStyle(TZKTUserButtonStyle value) { calc_button_style_ = value; }
  bool CalcButtonCtlXP() const { return calc_button_ctl_xp_; }
  void SetCalcButtonCtlXP(bool value) { calc_button_ctl_xp_ = value; }

  // Opens the calculator dialog on the value and takes a confirmed result (the drop button's
  // click).
  void DropDown();

  // Reads the older "CalculatorBtnStyle" into CalcButtonStyle and CalcButtonCtlXP.
  void DefineProperties(vcl::TFiler& filer) override;

  // The dialog, before it shows and after it closed.
  vcl::TNotifyEvent OnDlgShow;
  vcl::TNotifyEvent OnDlgClose;
  // The edit, after it took a confirmed result.
  vcl::TNotifyEvent OnDlgChange;

 protected:
  void Loaded() override;

 private:
  // The edit's value as the number type reads it; false when a handler freed the edit.
  bool ReadValue(long double& value);
  void RouteDropButton();

  TZKTNumberType edit_type_ = ntFloat;
  TZKTUserButtonStyle calc_button_style_ = ubsExplorer;
  bool calc_button_ctl_xp_ = false;
};

}  // namespace zkt
