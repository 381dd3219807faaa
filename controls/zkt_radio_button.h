#pragma once
// The pack's radio button: checking one turns off the other radio buttons of the same parent;
// focus moving onto it (by mouse, arrow keys or accelerator) checks it.

#include "controls/zkt_button_control.h"

namespace zkt {

class TZKTCustomRadioButton : public TZKTButtonControl {
  VCL_DECLARE_CLASS(TZKTCustomRadioButton)

  explicit TZKTCustomRadioButton(vcl::TComponent* owner);

  bool Checked() const { return checked_; }
  bool GetChecked() const override { return checked_; }
  // Checking turns the siblings off and clicks (unless clicks are suppressed); both fire
  // OnChange.
  void SetChecked(bool value) override;
  // Another radio button of the same parent.
  virtual bool IsSibling(const vcl::TControl* control) const;
  void LoadGlyphs() override;
  // A checked button moved to another parent turns its new siblings off.
  void SetParent(vcl::TWinControl* parent) override;

 protected:
  void UserClick() override;
  void Accelerator() override;
  void DoEnter() override;
  void MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;
  void DrawItems(vcl::TCanvas& canvas, bool paint, vcl::TRect& glyphRect, const vcl::TRect& area,
                 TZKTDrawTextStyles extFlags, unsigned format) override;
  vcl::TRect FocusFrameRect(const vcl::TRect& result) const override;
  void PaintGlyph(vcl::TCanvas& canvas, int state) override;
  int GlyphIndex(int state) const override;
  vcl::TRect LayoutArea() const override;

 private:
  void TurnSiblingsOff();

  bool checked_ = false;
  // The press that is under way found the button unchecked.
  bool unchecked_at_press_ = false;
};

class TZKTRadioButton : public TZKTCustomRadioButton {
  VCL_DECLARE_CLASS(TZKTRadioButton)

  explicit TZKTRadioButton(vcl::TComponent* owner) : TZKTCustomRadioButton(owner) {}
};

// The themed element of a radio button glyph index; false for an index that draws none.
bool RadioButtonThemedElement(int index, vcl::TThemedElementDetails& details);

}  // namespace zkt
