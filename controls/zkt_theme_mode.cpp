/*
 * Resolves which theme mode a control follows: its parent's first, then the application's, then
 * its own. It also decides whether that mode draws themed, from the platform's theme services or
 * the application's setting.
 */
#include "controls/zkt_theme_mode.h"

#include "core/zkt_application.h"
#include "platform/ui/themes/theme_services.h"
#include "platform/ui/win_control.h"

namespace zkt {

TZKTThemeMode EffectiveThemeMode(const vcl::TControl& control, TZKTThemeMode own, bool globalMode,
                                 bool parentMode) {
  if (parentMode) {
    // A parent that is not an IZKTThemeModeSource falls through to the global and own modes.
    if (const auto* source = dynamic_cast<const IZKTThemeModeSource*>(control.Parent()))
      return source->ThemeMode();
  }
  if (globalMode && ZKTApplication != nullptr) return ZKTApplication->ThemeGlobalMode();
  return own;
}

bool ThemeModeThemes(TZKTThemeMode mode) {
  switch (mode) {
    case ttmNone:
      return false;
    case ttmNative:
      return vcl::ThemeServices().Available() && vcl::ThemeServices().Enabled();
    case ttmPlatform:
      return ZKTApplication != nullptr && ZKTApplication->UseXPThemes();
  }
  return false;
}

}  // namespace zkt
