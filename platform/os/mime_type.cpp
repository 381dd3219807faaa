#include "platform/os/mime_type.h"

#include <fnmatch.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string_view>

#include "platform/os/standard_folders.h"

namespace vcl {

namespace {

constexpr size_t kMaxDatabaseLine = 4096;

std::string ToLower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Most patterns are "*.extension", matched by comparing the end of the name; the others go to
// fnmatch. subject is the name as it stands for a case-sensitive pattern, else in lower case.
bool GlobMatches(std::string_view glob, const std::string& subject, bool caseSensitive) {
  const bool plain_suffix =
      glob.size() > 1 && glob[0] == '*' && glob.find_first_of("*?[\\", 1) == glob.npos;
  if (!plain_suffix) {
    const std::string pattern(glob);
    return fnmatch((caseSensitive ? pattern : ToLower(pattern)).c_str(), subject.c_str(), 0) == 0;
  }
  const std::string_view suffix = glob.substr(1);
  if (subject.size() < suffix.size()) return false;
  const std::string_view end = std::string_view(subject).substr(subject.size() - suffix.size());
  return caseSensitive ? end == suffix : end == ToLower(std::string(suffix));
}

// The glob type for `name`, empty when no pattern of MIMEFOLDER/globs2 matches.
std::string GlobType(const std::string& name, const std::string& mimeFolder) {
  const std::string database = ReadWholeFile(mimeFolder + "/globs2");
  const std::string lower_name = ToLower(name);
  std::string_view best;
  int best_weight = -1;
  size_t best_length = 0;
  for (size_t start = 0, end = 0; start < database.size(); start = end + 1) {
    end = std::min(database.find('\n', start), database.size());
    const std::string_view line = std::string_view(database).substr(start, end - start);
    if (line.empty() || line[0] == '#' || line.size() > kMaxDatabaseLine) continue;
    // weight:type:glob[:flags]
    const size_t type_at = line.find(':');
    const size_t glob_at = type_at == line.npos ? line.npos : line.find(':', type_at + 1);
    if (glob_at == line.npos) continue;
    const size_t flags_at = line.find(':', glob_at + 1);
    const std::string_view glob =
        line.substr(glob_at + 1, flags_at == line.npos ? line.npos : flags_at - glob_at - 1);
    const bool case_sensitive =
        flags_at != line.npos && line.substr(flags_at + 1).find("cs") != line.npos;
    if (!GlobMatches(glob, case_sensitive ? name : lower_name, case_sensitive)) continue;
    const int weight = std::atoi(std::string(line.substr(0, type_at)).c_str());
    if (weight > best_weight || (weight == best_weight && glob.size() > best_length)) {
      best = line.substr(type_at + 1, glob_at - type_at - 1);
      best_weight = weight;
      best_length = glob.size();
    }
  }
  return std::string(best);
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
