#include "system/zkt_file_icons.h"

#include <fnmatch.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace zkt {

namespace {

constexpr size_t kMaxDatabaseLine = 4096;

std::string ToLower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

std::string IconNameOf(const std::string& mimeType) {
  std::string name = mimeType;
  for (char& c : name)
    if (c == '/') c = '-';
  return name;
}

}  // namespace

std::string FileMimeType(const std::string& path, const std::string& mimeFolder) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return "inode/directory";
  const std::string name = std::filesystem::path(path).filename().string();
  std::ifstream globs(mimeFolder + "/globs2");
  std::string line, best;
  int best_weight = -1;
  size_t best_length = 0;
  while (std::getline(globs, line)) {
    if (line.empty() || line[0] == '#' || line.size() > kMaxDatabaseLine) continue;
    // weight:type:glob[:flags]
    std::istringstream fields(line);
    std::string weight_text, type, glob, flags;
    if (!std::getline(fields, weight_text, ':') || !std::getline(fields, type, ':') ||
        !std::getline(fields, glob, ':'))
      continue;
    std::getline(fields, flags);
    const bool case_sensitive = flags.find("cs") != std::string::npos;
    const std::string subject = case_sensitive ? name : ToLower(name);
    if (fnmatch((case_sensitive ? glob : ToLower(glob)).c_str(), subject.c_str(), 0) != 0) continue;
    const int weight = std::atoi(weight_text.c_str());
    if (weight > best_weight || (weight == best_weight && glob.size() > best_length)) {
      best = type;
      best_weight = weight;
      best_length = glob.size();
    }
  }
  if (!best.empty()) return best;
  // No pattern names it: a program the user may run is an executable, anything else data.
  const auto permissions = std::filesystem::status(path, error).permissions();
  if (!error && (permissions & std::filesystem::perms::owner_exec) != std::filesystem::perms::none)
    return "application/x-executable";
  return "application/octet-stream";
}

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

std::vector<std::string> SystemDataFolders() {
  const char* variable = std::getenv("XDG_DATA_DIRS");
  std::vector<std::string> folders;
  if (variable != nullptr && *variable != '\0') {
    std::istringstream list(variable);
    std::string folder;
    while (std::getline(list, folder, ':'))
      if (!folder.empty() && folder[0] == '/') folders.push_back(folder);
  }
  if (folders.empty()) folders = {"/usr/local/share", "/usr/share"};
  return folders;
}

}  // namespace zkt
