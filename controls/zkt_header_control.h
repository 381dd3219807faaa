#pragma once
// TZKTHeaderControl: the platform's column header with the pack's theme modes, hot tracking of
// the section under the mouse, and section widths set by index (which report the resize).

#include "controls/zkt_theme_mode.h"
#include "platform/ui/header_control.h"

namespace zkt {

class TZKTHeaderControl : public vcl::THeaderControl, public IZKTThemeModeSource {
  VCL_DECLARE_CLASS(TZKTHeaderControl)

  explicit TZKTHeaderControl(vcl::TComponent* owner);

  TZKTThemeMode ThemeMode() const override { return theme_mode_; }
  void SetThemeMode(TZKTThemeMode value);
  bool ThemeGlobalMode() const { return theme_global_mode_; }
  void SetThemeGlobalMode(bool value);
  bool ParentThemeMode() const { return parent_theme_mode_; }
  void SetParentThemeMode(bool value);
  bool IsThemed() const;

  // 0 for an index outside the sections.
  int GetSectionWidth(int index) const;
  // Sets the width and fires the section-resize event; an index outside does nothing.
  void SetSectionWidth(int index, int width);

 protected:
  void DrawSection(vcl::THeaderSection* section, const vcl::TRect& rect, bool pressed) override;

 private:
  TZKTThemeMode theme_mode_ = ttmPlatform;
  bool theme_global_mode_ = false;
  bool parent_theme_mode_ = true;
};

}  // namespace zkt
