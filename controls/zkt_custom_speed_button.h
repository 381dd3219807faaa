#pragma once
// The speed button's looks: fourteen button styles (classic edges, flat, explorer, office) or
// the platform's themed element, a split arrow part, and the rules that tie the style to
// transparency and to the uncoloured glyph.

#include "controls/zkt_base_graphic_button.h"

namespace zkt {

class TZKTCustomSpeedButton : public TZKTBaseGraphicButton {
  VCL_DECLARE_CLASS(TZKTCustomSpeedButton)
  explicit TZKTCustomSpeedButton(vcl::TComponent* owner);

  // The stored look; Style is the same value.
  TZKTUserButtonStyle ButtonStyle() const { return button_style_; }
  void SetButtonStyle(TZKTUserButtonStyle value);
  TZKTUserButtonStyle Style() const { return button_style_; }
  void SetStyle(TZKTUserButtonStyle value) { SetButtonStyle(value); }
  // The uncoloured glyph of the flat-uncoloured, navigator and explorer styles.
  bool UnColorMain() const { return un_color_main_; }
  void SetUnColorMain(bool value);
  // True exactly when ThemeMode is ttmPlatform.
  bool CtlXP() const { return ThemeMode() == ttmPlatform; }
  void SetCtlXP(bool value) { SetThemeMode(value ? ttmPlatform : ttmNone); }
  // The theme mode in effect: the parent's, the application's or the button's own.
  TZKTThemeMode UsedThemeMode() const;

  void DefineProperties(vcl::TFiler& filer) override;

 protected:
  bool HoverShowsPressed() const override;
  bool HasHoverFrame() const override;
  void Paint() override;

 private:
  void UpdateStyleRules();
  void PaintSplit(vcl::TCanvas& canvas, unsigned flags, vcl::TRect& content);

  TZKTUserButtonStyle button_style_ = ubsWin40;
  bool un_color_main_ = true;
};

}  // namespace zkt
