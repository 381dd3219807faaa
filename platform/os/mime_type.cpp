/*
 * Works out a file's MIME type. Directories answer inode/directory, other file names are looked up
 * in a folder's globs2 patterns, and a file no pattern names falls back on its owner's execute
 * bit. Parsed patterns are kept per folder in a process-wide cache guarded by a mutex and checked
 * with stat on every call, so an edited database is picked up while running. It also lists the XDG
 * data and configuration folders from the environment, keeping only absolute entries.
 */
#include "platform/os/mime_type.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>

#include "platform/os/mime_globs.h"
#include "platform/os/standard_folders.h"

namespace vcl {

namespace {

std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// What tells one version of a file from another without reading it.
struct FileStamp {
  dev_t device;
  ino_t inode;
  off_t size;
  timespec modified;
  bool operator==(const FileStamp& other) const {
    return device == other.device && inode == other.inode && size == other.size &&
           modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
  }
};

// The patterns of MIMEFOLDER/globs2, read again only when the file has changed since the last
// call for that folder; none when it cannot be read.
std::shared_ptr<const TMimeGlobs> CurrentGlobs(const std::string& mimeFolder) {
  struct Entry {
    FileStamp stamp;
    std::shared_ptr<const TMimeGlobs> globs;
  };
  static std::mutex mutex;
  // Maps each folder to the stamp and patterns last read. A shared_ptr already handed out stays
  // valid when a newer read replaces the entry.
  static std::map<std::string, Entry> read;
  const std::string file = mimeFolder + "/globs2";
  struct stat facts {};
  // A missing or unreadable globs2 drops the folder's cached patterns, so the file is read afresh
  // once it appears.
  if (stat(file.c_str(), &facts) != 0) {
    const std::lock_guard<std::mutex> guard(mutex);
    read.erase(mimeFolder);
    return nullptr;
  }
  const FileStamp stamp{facts.st_dev, facts.st_ino, facts.st_size, facts.st_mtim};
  {
    const std::lock_guard<std::mutex> guard(mutex);
    const auto found = read.find(mimeFolder);
    if (found != read.end() && found->second.stamp == stamp) return found->second.globs;
  }
  // Parsed without holding the lock. Two threads that see the same change both parse, and the
  // later store wins.
  auto globs = std::make_shared<const TMimeGlobs>(ReadWholeFile(file));
  const std::lock_guard<std::mutex> guard(mutex);
  read[mimeFolder] = {stamp, globs};
  return globs;
}

// The glob type for `name`, empty when no pattern of MIMEFOLDER/globs2 matches.
std::string GlobType(const std::string& name, const std::string& mimeFolder) {
  const auto globs = CurrentGlobs(mimeFolder);
  return globs == nullptr ? std::string() : std::string(globs->TypeOf(name));
}

std::string UntypedFileType(const std::string& path) {
  // No pattern names it: a program the user may run is an executable, anything else data.
  std::error_code error;
  // status follows symbolic links. A failed status, for example for a missing file, gives
  // octet-stream, and only the owner's execute bit is checked.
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
  // Empty and relative entries are dropped: "/a::b:/c" gives /a and /c.
  while (std::getline(list, folder, ':'))
    if (!folder.empty() && folder[0] == '/') folders.push_back(folder);
  return folders;
}

}  // namespace

std::string FileMimeType(const std::string& path, const std::string& mimeFolder) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return "inode/directory";
  // Only the last path component is matched; the folders above it play no part.
  const std::string type = GlobType(std::filesystem::path(path).filename().string(), mimeFolder);
  return type.empty() ? UntypedFileType(path) : type;
}

std::string FileMimeType(const std::string& path) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return "inode/directory";
  const std::string name = std::filesystem::path(path).filename().string();
  std::vector<std::string> folders = {XdgDataHome()};
  for (const std::string& folder : SystemDataFolders()) folders.push_back(folder);
  // The first folder with any match wins, even if a later folder holds a heavier pattern for the
  // name.
  for (const std::string& folder : folders) {
    const std::string type = GlobType(name, folder + "/mime");
    if (!type.empty()) return type;
  }
  return UntypedFileType(path);
}

std::vector<std::string> SystemDataFolders() {
  std::vector<std::string> folders = AbsoluteList("XDG_DATA_DIRS");
  // An unset variable, or one with no absolute entry, falls back to the defaults.
  if (folders.empty()) folders = {"/usr/local/share", "/usr/share"};
  return folders;
}

std::vector<std::string> SystemConfigFolders() {
  std::vector<std::string> folders = AbsoluteList("XDG_CONFIG_DIRS");
  if (folders.empty()) folders = {"/etc/xdg"};
  return folders;
}

}  // namespace vcl
