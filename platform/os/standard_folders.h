#pragma once
// Where files belong on a Linux desktop, after the XDG base-directory rules.
//
// The design's folders map as follows:
//   program folder           the folder of the running executable
//   roaming application data $XDG_CONFIG_HOME (default ~/.config)
//   local application data   $XDG_DATA_HOME (default ~/.local/share)
//   Windows folder           stand-in: $XDG_CONFIG_HOME/zkt-tools, the per-user place for the
//                            profile files that programs used to keep in the Windows folder
//   system folder            stand-in: $XDG_DATA_HOME/zkt-tools/system
// Relative XDG values are ignored, as the XDG rules require. Paths have no trailing '/'.

#include <string>

#include "platform/base/ustring.h"

namespace vcl {

enum class TSpecialFolder { Program, AppData, LocalAppData, Windows, System };

std::string ExecutablePath();
std::string HomeFolder();
std::string XdgConfigHome();
std::string XdgDataHome();
// The folder for a special folder; with `create`, made (mode 0700) when missing.
std::string GetSpecialFolder(TSpecialFolder folder, bool create = false);
String GetSpecialFolderPath(TSpecialFolder folder, bool create = false);

// The user's documents folder: XDG_DOCUMENTS_DIR of user-dirs.dirs, else the home folder (the
// XDG rule for a missing entry).
std::string UserDocumentsFolder();

// The project's own folder under the XDG configuration home.
std::string ProjectConfigFolder();

}  // namespace vcl
