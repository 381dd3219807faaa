#pragma once
// The pack's three-state check box: unchecked, checked and grayed, toggled by the mouse, the
// space bar and its caption's accelerator.

#include "controls/zkt_button_control.h"

namespace zkt {

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };
VCL_ENUM_IDENTS(TCheckBoxState, cbUnchecked, cbChecked, cbGrayed)

class TZKTCustomCheckBox : public TZKTButtonControl {
  VCL_DECLARE_CLASS(TZKTCustomCheckBox)

  explicit TZKTCustomCheckBox(vcl::TComponent* owner);

  bool AllowGrayed() const { return allow_grayed_; }
  void SetAllowGrayed(bool value) { allow_grayed_ = value; }
  TCheckBoxState State() const { return state_; }
  // Fires OnChange after a change (not while loading).
  void SetState(TCheckBoxState value);
  bool Checked() const { return state_ == cbChecked; }
  // States in a user strip; 0 counts as 1.
  int GlyphNumber() const { return num_glyphs_; }
  void SetGlyphNumber(int value);

  bool GetChecked() const override { return Checked(); }
  void SetChecked(bool value) override;
  // Toggles (unless ReadOnly) and fires OnClick.
  void Click() override;
  // Unchecked -> grayed (with AllowGrayed) or checked; checked -> unchecked; grayed -> checked.
  virtual void Toggle();
  // The state to show.
  virtual TCheckBoxState DisplayState() const { return state_; }
  void LoadGlyphs() override;

 protected:
  void UserClick() override { Click(); }
  void Accelerator() override;
  vcl::TRect FocusFrameRect(const vcl::TRect& result) const override;
  void PaintGlyph(vcl::TCanvas& canvas, int state) override;
  int GlyphIndex(int state) const override;
  void MouseEnter() override;

 private:
  bool allow_grayed_ = false;
  TCheckBoxState state_ = cbUnchecked;
  int int_num_glyphs_ = 3;
  int num_glyphs_ = 3;
};

class TZKTCheckBox : public TZKTCustomCheckBox {
  VCL_DECLARE_CLASS(TZKTCheckBox)

  explicit TZKTCheckBox(vcl::TComponent* owner) : TZKTCustomCheckBox(owner) {}
};

// The themed element of a check box glyph index; false for an index that draws none.
bool CheckBoxThemedElement(int index, vcl::TThemedElementDetails& details);

}  // namespace zkt
