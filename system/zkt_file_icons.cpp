#include "system/zkt_file_icons.h"

#include <filesystem>
#include <fstream>

namespace zkt {

namespace {

constexpr size_t kMaxDatabaseLine = 4096;

std::string IconNameOf(const std::string& mimeType) {
  std::string name = mimeType;
  for (char& c : name)
    if (c == '/') c = '-';
  return name;
}

}  // namespace

std::vector<std::string> MimeIconNames(const std::string& mimeType, const std::string& mimeFolder) {
  if (mimeType == "inode/directory") return {"folder", "inode-directory"};
  std::vector<std::string> names = {IconNameOf(mimeType)};
  std::ifstream generic(mimeFolder + "/generic-icons");
  std::string line;
  const std::string prefix = mimeType + ":";
  while (std::getline(generic, line)) {
    if (line.size() <= kMaxDatabaseLine && line.starts_with(prefix)) {
      names.push_back(line.substr(prefix.size()));
      break;
    }
  }
  names.push_back(mimeType.substr(0, mimeType.find('/')) + "-x-generic");
  return names;
}

std::optional<std::string> FindThemeIcon(const std::vector<std::string>& names, int size,
                                         const std::vector<std::string>& dataFolders) {
  const std::string dimension = std::to_string(size) + "x" + std::to_string(size);
  for (const std::string& name : names) {
    for (const std::string& folder : dataFolders) {
      for (const char* theme : {"Adwaita", "hicolor"}) {
        for (const char* context : {"mimetypes", "places", "legacy"}) {
          const std::string file =
              folder + "/icons/" + theme + "/" + dimension + "/" + context + "/" + name + ".png";
          std::error_code error;
          if (std::filesystem::is_regular_file(file, error)) return file;
        }
      }
    }
  }
  return std::nullopt;
}

}  // namespace zkt
