/*
 * Lists a folder through the POSIX calls and turns each name into an entry. ReadFolderEntries
 * opens the folder, skips "." and "..", and skips hidden names unless asked. It builds each entry
 * with FolderEntryOf, whose stat follows links, then sorts the list. NearestExistingFolder climbs
 * a path by cutting at its last slash. MakeNewFolder asks FreeFolderName for an untaken name and
 * tries mkdir with it.
 */
#include "dialogs/zkt_folder_entries.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>

namespace zkt {

namespace {

std::string Join(const std::string& folder, const std::string& name) {
  // No slash is doubled: Join("/", "usr") gives "/usr", and Join("/home", "a") gives "/home/a".
  return folder.empty() || folder.back() == '/' ? folder + name : folder + '/' + name;
}

std::string BaseName(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool Exists(const std::string& path) {
  struct stat info;
  // lstat keeps a broken link counting as a taken name, which mkdir would refuse.
  return lstat(path.c_str(), &info) == 0;
}

}  // namespace

std::optional<TZKTFolderEntry> FolderEntryOf(const std::string& path) {
  struct stat info;
  if (stat(path.c_str(), &info) != 0) return std::nullopt;
  // "/" has nothing after its slash, so it keeps the whole path as its name.
  const std::string name = path == "/" ? path : BaseName(path);
  TZKTFolderEntry entry;
  entry.Path = path;
  entry.Name = vcl::Utf8ToString(name);
  // Only a valid UTF-8 name converts back to the same bytes; one with U+FFFD in it comes back
  // different.
  entry.Choosable = vcl::StringToUtf8(entry.Name) == name;
  entry.Folder = S_ISDIR(info.st_mode);
  entry.Hidden = name.size() > 1 && name.front() == '.';
  // Unfolding needs both listing (R) and entering (X); files are always marked readable.
  entry.Readable = !entry.Folder || access(path.c_str(), R_OK | X_OK) == 0;
  entry.Device = info.st_dev;
  entry.Inode = info.st_ino;
  return entry;
}

std::vector<TZKTFolderEntry> ReadFolderEntries(const std::string& folder, bool hidden, bool files) {
  std::vector<TZKTFolderEntry> entries;
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folder.c_str()), closedir);
  if (!dir) return entries;
  while (const dirent* found = readdir(dir.get())) {
    const std::string name = found->d_name;
    if (name == "." || name == "..") continue;
    if (!hidden && name.front() == '.') continue;
    std::optional<TZKTFolderEntry> entry = FolderEntryOf(Join(folder, name));
    // A stat failure drops the name, which covers a broken link or an entry gone since readdir.
    if (!entry || (!entry->Folder && !files)) continue;
    entries.push_back(std::move(*entry));
  }
  std::sort(entries.begin(), entries.end(), [](const TZKTFolderEntry& a, const TZKTFolderEntry& b) {
    // A folder sorts before a file.
    if (a.Folder != b.Folder) return a.Folder;
    // Every path shares the folder prefix, so this orders by the name's bytes.
    return a.Path < b.Path;
  });
  return entries;
}

std::string NearestExistingFolder(const std::string& path) {
  std::string at = path;
  while (!at.empty() && at != "/") {
    struct stat info;
    if (stat(at.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return at;
    const size_t slash = at.find_last_of('/');
    // "/a/b" becomes "/a", "/a" becomes "/", and a path with no slash becomes "/", which ends the
    // loop.
    at = slash == 0 || slash == std::string::npos ? std::string("/") : at.substr(0, slash);
  }
  return "/";
}

std::string FreeFolderName(const std::string& folder) {
  const std::string base = "New folder";
  if (!Exists(Join(folder, base))) return base;
  for (int n = 2;; ++n) {
    const std::string name = base + " (" + std::to_string(n) + ")";
    if (!Exists(Join(folder, name))) return name;
  }
}

std::optional<std::string> MakeNewFolder(const std::string& folder) {
  // Another program may take the free name meanwhile: then the next one is tried.
  for (int tries = 0; tries < 100; ++tries) {
    const std::string path = Join(folder, FreeFolderName(folder));
    if (mkdir(path.c_str(), 0777) == 0) return path;
    // Any error other than a taken name, such as no permission, ends the tries at once.
    if (errno != EEXIST) return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace zkt
