#pragma once
// The simple label: a 3D caption that can act as a link to a web or mail address or start a
// program, with link colours, a click counter and an optional menu to open or copy the link.

#include <memory>

#include "controls/zkt_base_label.h"
#include "core/zkt_caption.h"

namespace zkt {

enum TZKTJumpModes { jmInternet, jmApplication, jmNone, jmCustom };
VCL_ENUM_IDENTS(TZKTJumpModes, jmInternet, jmApplication, jmNone, jmCustom)

class TZKTCustomSimpleLabel : public TZKTBaseLabel {
  VCL_DECLARE_CLASS(TZKTCustomSimpleLabel)
  explicit TZKTCustomSimpleLabel(vcl::TComponent* owner);
  ~TZKTCustomSimpleLabel() override;

  TZKT3DCaption* Font3D() const { return font_3d_.get(); }
  void SetFont3D(const TZKT3DCaption* value) { font_3d_->Assign(value); }
  const String& Jump() const { return jump_; }
  void SetJump(const String& value);
  TZKTJumpModes JumpMode() const { return jump_mode_; }
  void SetJumpMode(TZKTJumpModes value);
  vcl::TColor ActiveColor() const { return active_color_; }
  void SetActiveColor(vcl::TColor value) { active_color_ = value; }
  vcl::TColor InActiveColor() const { return inactive_color_; }
  void SetInActiveColor(vcl::TColor value);
  bool JumpUnderline() const { return jump_underline_; }
  void SetJumpUnderline(bool value) { jump_underline_ = value; }
  bool ShowURLInHint() const { return show_url_in_hint_; }
  void SetShowURLInHint(bool value) { show_url_in_hint_ = value; }
  bool ShowURLMenu() const { return show_url_menu_; }
  void SetShowURLMenu(bool value) { show_url_menu_ = value; }
  int Counter() const { return counter_; }

  // Counts a click and, in a link mode, colours the font ActiveColor; then clicks.
  void Execute();
  void ResetCounter();
  // The trimmed Jump text, or the caption when it is blank, goes to the clipboard.
  void CopyURL();
  // What a click opens: the trimmed Jump text, or the caption when it is blank.
  String LinkTarget() const;
  bool IsLinkMode() const { return jump_mode_ != jmNone; }

  void Click() override;
  void CorrectBounds() override;
  void DefineProperties(vcl::TFiler& filer) override;

 protected:
  void Loaded() override;
  void Paint() override;
  void MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;
  void MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;
  void DoContextPopup(vcl::TPoint mousePos, bool& handled) override;
  String HintText() const override;
  // Brush, font and colour for the caption; false in a hidden twinkle phase without colour.
  bool PrepareCaptionCanvas(vcl::TCanvas& canvas, const vcl::TFont& font);

 private:
  // The link look of JumpMode: counter, colour, underline and cursor.
  void ApplyJumpMode();
  // Opens the target; false when it could not be opened.
  bool OpenTarget();
  void ShowLinkMenu(vcl::TPoint screen);
  void CountClick();

  std::unique_ptr<TZKT3DCaption> font_3d_;
  String jump_;
  TZKTJumpModes jump_mode_ = jmNone;
  vcl::TColor active_color_ = vcl::clPurple;
  vcl::TColor inactive_color_ = vcl::clBlue;
  bool jump_underline_ = true;
  bool show_url_in_hint_ = false;
  bool show_url_menu_ = false;
  int counter_ = 0;
  bool use_as_jump_ = false;  // the legacy stream flag
};

class TZKTSimpleLabel : public TZKTCustomSimpleLabel {
  VCL_DECLARE_CLASS(TZKTSimpleLabel)
  explicit TZKTSimpleLabel(vcl::TComponent* owner) : TZKTCustomSimpleLabel(owner) {}
};

}  // namespace zkt
