#pragma once
// The published header panel.

#include "controls/zkt_custom_header_panel.h"

namespace zkt {

class TZKTHeaderPanel : public TZKTCustomHeaderPanel {
  VCL_DECLARE_CLASS(TZKTHeaderPanel)
  explicit TZKTHeaderPanel(vcl::TComponent* owner);

  // The older switch between platform theming and none.
  bool CtlXP() const { return ThemeMode() == ttmPlatform; }
  void SetCtlXP(bool value) { SetThemeMode(value ? ttmPlatform : ttmNone); }
};

}  // namespace zkt
