/*
 * Probes fixed paths for an icon's PNG at one square size and returns the first regular file
 * found. The name order outranks everything else: every data folder, both themes and all four
 * contexts are tried for one name before the next name. For size 48 and name "folder", the first
 * path tried is DATA/icons/Adwaita/48x48/mimetypes/folder.png.
 */
#include "platform/os/icon_theme.h"

#include <filesystem>

namespace vcl {

std::optional<std::string> FindThemeIcon(const std::vector<std::string>& names, int size,
                                         const std::vector<std::string>& dataFolders) {
  const std::string dimension = std::to_string(size) + "x" + std::to_string(size);
  for (const std::string& name : names) {
    for (const std::string& folder : dataFolders) {
      for (const char* theme : {"Adwaita", "hicolor"}) {
        for (const char* context : {"mimetypes", "places", "devices", "legacy"}) {
          const std::string file =
              folder + "/icons/" + theme + "/" + dimension + "/" + context + "/" + name + ".png";
          std::error_code error;
          // An error only means this path is not taken; the search goes on.
          if (std::filesystem::is_regular_file(file, error)) return file;
        }
      }
    }
  }
  return std::nullopt;
}

}  // namespace vcl
