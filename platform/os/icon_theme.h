#pragma once
// Pictures of the desktop's icon themes, found after the freedesktop layout
// DATA/icons/THEME/SIZExSIZE/CONTEXT/NAME.png. Lookups read only the data folders given.

#include <optional>
#include <string>
#include <vector>

namespace vcl {

// The first PNG of SIZExSIZE named like one of `names` (in that order), in the Adwaita and
// hicolor themes of the data folders, among file types, places, devices and legacy icons.
std::optional<std::string> FindThemeIcon(const std::vector<std::string>& names, int size,
                                         const std::vector<std::string>& dataFolders);

}  // namespace vcl
