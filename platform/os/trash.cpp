/*
 * Moves files, folders and links into a freedesktop Trash folder and back. Put builds the absolute
 * path and makes the Trash folders; Describe then reserves a unique name by creating its info file
 * exclusively before Transfer moves the item into files/, and a failed move removes that info file
 * again. Restore reads and parses the info file, refuses when something occupies the original
 * path, moves the item back and deletes the description.
 */
#include "platform/os/trash.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>

#include <cerrno>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "platform/os/file_transfer.h"
#include "platform/os/trash_info.h"
#include "platform/os/unique_fd.h"

namespace vcl {
namespace {

// The default argument reads errno at the call, so a caller that may change errno first passes it
// explicitly.
[[noreturn]] void Fail(const std::string& path, int error = errno) {
  throw std::system_error(error, std::generic_category(), path);
}

void MakeFolder(const std::string& path) {
  if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) Fail(path);
}

std::string LocalTimeNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
  return text;
}

// Moves `from` to the free name `to`: a rename on one file system, else a copy and a removal.
void Transfer(const std::string& from, const std::string& to) {
  // RENAME_NOREPLACE refuses an existing target instead of overwriting it; only EXDEV, a move
  // across file systems, falls back to copying.
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return;
  if (errno != EXDEV) Fail(from);
  try {
    CopyTree(from, to);
  } catch (...) {
    // A partial copy is removed so no half item stays behind; the source is removed only after the
    // whole copy succeeded.
    if (Exists(to)) RemoveTree(to);
    throw;
  }
  RemoveTree(from);
}

}  // namespace

TTrash TTrash::Home() {
  const char* data = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is passed over.
  if (data != nullptr && data[0] == '/') return TTrash(std::string(data) + "/Trash");
  const char* home = std::getenv("HOME");
  return TTrash(std::string(home != nullptr ? home : "") + "/.local/share/Trash");
}

std::string TTrash::Describe(const std::string& path) const {
  const std::string base = std::filesystem::path(path).filename().string();
  const std::string text = FormatTrashInfo({path, LocalTimeNow()});
  for (int number = 1;; ++number) {
    // Names run base, base.2, base.3 and so on: trashing "a.txt" twice gives "a.txt" and then
    // "a.txt.2".
    const std::string name = number == 1 ? base : base + "." + std::to_string(number);
    const std::string info = InfoFile(name);
    // The description is made first and exclusively: it reserves the name in files/ too.
    UniqueFd fd(open(info.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (!fd.Valid()) {
      if (errno == EEXIST) continue;
      Fail(info);
    }
    // An item in files/ without a description still holds the name, so the fresh description is
    // dropped and the next number tried.
    if (Exists(FilesFolder() + "/" + name)) {
      unlink(info.c_str());
      continue;
    }
    if (write(fd.Get(), text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
      // Saved before unlink, which may overwrite errno.
      const int error = errno;
      unlink(info.c_str());
      Fail(info, error);
    }
    return name;
  }
}

std::string TTrash::Put(const std::string& path) const {
  // Made absolute without resolving links, so a link is trashed as itself.
  const std::string absolute = std::filesystem::absolute(path).lexically_normal().string();
  // Called before any Trash folder is made.
  LinkStatus(absolute);
  const size_t slash = root_.rfind('/');
  // Folders above the root come from create_directories; the root and its two subfolders get mode
  // 0700 from MakeFolder. slash > 0 skips a root lying directly under '/'.
  if (slash != std::string::npos && slash > 0)
    std::filesystem::create_directories(root_.substr(0, slash));
  MakeFolder(root_);
  MakeFolder(FilesFolder());
  MakeFolder(root_ + "/info");
  const std::string name = Describe(absolute);
  try {
    Transfer(absolute, FilesFolder() + "/" + name);
  } catch (...) {
    unlink(InfoFile(name).c_str());
    throw;
  }
  return name;
}

std::string TTrash::Restore(const std::string& name) const {
  std::ifstream in(InfoFile(name), std::ios::binary);
  if (!in) Fail(InfoFile(name));
  std::ostringstream text;
  text << in.rdbuf();
  const std::optional<TTrashInfo> info = ParseTrashInfo(text.str());
  if (!info) throw std::runtime_error("The Trash's description of " + name + " cannot be read");
  // Restoring never overwrites an item that appeared at the original path in the meantime.
  if (Exists(info->Path)) Fail(info->Path, EEXIST);
  std::filesystem::create_directories(std::filesystem::path(info->Path).parent_path());
  Transfer(FilesFolder() + "/" + name, info->Path);
  // Removed only after the item is back, so a failed Transfer leaves it restorable.
  unlink(InfoFile(name).c_str());
  return info->Path;
}

}  // namespace vcl
