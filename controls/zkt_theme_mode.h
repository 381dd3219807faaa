#pragma once
// Which theme mode a control uses and whether that mode draws themed.

#include "core/zkt_application_types.h"

namespace vcl {
class TControl;
}

namespace zkt {

// A control whose published ThemeMode its children may follow.
class IZKTThemeModeSource {
 public:
  virtual ~IZKTThemeModeSource() = default;
  virtual TZKTThemeMode ThemeMode() const = 0;
};

// The parent's mode when parentMode is set and the parent has one; else the application's
// global mode when globalMode is set; else the control's own.
TZKTThemeMode EffectiveThemeMode(const vcl::TControl& control, TZKTThemeMode own, bool globalMode,
                                 bool parentMode);

// ttmNone never themes; the other modes theme when themes are switched on.
bool ThemeModeThemes(TZKTThemeMode mode);

}  // namespace zkt
