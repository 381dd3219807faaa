/*
 * Keeps a sample file tree in a scratch folder and decides whether it needs writing again by
 * comparing the stamps of each directory. Rewrite empties the root, calls the write callback,
 * walks the tree collecting real directories, and stamps each one. Ready rewrites only when Intact
 * finds a stamp missing or different, and Changed clears the stamps to force the next rewrite.
 */
#include "demos/system/sample_tree.h"

#include <sys/stat.h>

#include <filesystem>

namespace panoshow {

namespace fs = std::filesystem;

namespace {

bool Same(const timespec& a, const timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

}  // namespace

TSampleTree::TSampleTree(const char* prefix, TWrite write) : folder_(prefix), write_(write) {}

const std::string& TSampleTree::Ready() {
  if (!folder_.Path().empty() && !Intact()) Rewrite();
  return folder_.Path();
}

void TSampleTree::Rewrite() {
  folders_.clear();
  const std::string& root = folder_.Path();
  if (root.empty()) return;
  std::error_code error;
  // Removes every entry but keeps the root itself; errors are ignored.
  for (const auto& entry : fs::directory_iterator(root, error)) fs::remove_all(entry.path(), error);
  write_(root);
  std::vector<TFolderStamp> folders{{root}};
  for (auto walk = fs::recursive_directory_iterator(root, error);
       walk != fs::recursive_directory_iterator(); walk.increment(error)) {
    // Symlinked folders are left out, so a link to a folder outside the tree is never stamped.
    if (walk->is_directory(error) && !walk->is_symlink(error))
      folders.push_back({walk->path().string()});
  }
  // If any stamp fails, folders_ stays empty and the next Ready writes the tree again.
  for (TFolderStamp& folder : folders)
    if (!Stamp(folder)) return;
  folders_ = std::move(folders);
}

bool TSampleTree::Stamp(TFolderStamp& stamp) {
  struct stat seen {};
  // lstat rather than stat, so a symlink put in place of a folder counts as a change.
  if (lstat(stamp.Path.c_str(), &seen) != 0 || !S_ISDIR(seen.st_mode)) return false;
  stamp.Device = seen.st_dev;
  stamp.Inode = seen.st_ino;
  stamp.Modified = seen.st_mtim;
  stamp.Changed = seen.st_ctim;
  return true;
}

bool TSampleTree::Intact() const {
  if (folders_.empty()) return false;
  for (const TFolderStamp& folder : folders_) {
    TFolderStamp now{folder.Path};
    if (!Stamp(now) || now.Device != folder.Device || now.Inode != folder.Inode ||
        !Same(now.Modified, folder.Modified) || !Same(now.Changed, folder.Changed))
      return false;
  }
  return true;
}

}  // namespace panoshow
