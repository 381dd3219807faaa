#include "platform/os/mime_type.h"

#include <fnmatch.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/os/standard_folders.h"

namespace vcl {

namespace {

constexpr size_t kMaxDatabaseLine = 4096;

std::string ToLower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// The glob type for `name`, empty when no pattern of MIMEFOLDER/globs2 matches.
std::string GlobType(const std::string& name, const std::string& mimeFolder) {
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
  return best;
}

std::string UntypedFileType(const std::string& path) {
  // No pattern names it: a program the user may run is an executable, anything else data.
  std::error_code error;
  const auto permissions = std::filesystem::status(path, error).permissions();
  if (!error && (permissions & std::filesystem::perms::owner_exec) != std::filesystem::perms::none)
    return "application/x-executable";
  return "application/octet-stream";
}

std::vector<std::string> AbsoluteList(const char* variable) {
  std::vector<std::string> folders;
  const char* value = std::getenv(variable);
  if (value == nullptr) return folders;
  std::istringstream list(value);
  std::string folder;
  while (std::getline(list, folder, ':'))
    if (!folder.empty() && folder[0] == '/') folders.push_back(folder);
  return folders;
}

}  // namespace

std::string FileMimeType(const std::string& path, const std::string& mimeFolder) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return "inode/directory";
  const std::string type = GlobType(std::filesystem::path(path).filename().string(), mimeFolder);
  return type.empty() ? UntypedFileType(path) : type;
}

std::string FileMimeType(const std::string& path) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return "inode/directory";
  const std::string name = std::filesystem::path(path).filename().string();
  std::vector<std::string> folders = {XdgDataHome()};
  for (const std::string& folder : SystemDataFolders()) folders.push_back(folder);
  for (const std::string& folder : folders) {
    const std::string type = GlobType(name, folder + "/mime");
    if (!type.empty()) return type;
  }
  return UntypedFileType(path);
}

std::vector<std::string> SystemDataFolders() {
  std::vector<std::string> folders = AbsoluteList("XDG_DATA_DIRS");
  if (folders.empty()) folders = {"/usr/local/share", "/usr/share"};
  return folders;
}

std::vector<std::string> SystemConfigFolders() {
  std::vector<std::string> folders = AbsoluteList("XDG_CONFIG_DIRS");
  if (folders.empty()) folders = {"/etc/xdg"};
  return folders;
}

}  // namespace vcl
