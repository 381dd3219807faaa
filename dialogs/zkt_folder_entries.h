#pragma once
// The folders a folder tree shows, read straight from the file system: hidden names kept back
// unless asked for, unreadable folders marked so that they do not unfold, each folder's device
// and inode so that a link back up the tree unfolds only once, and names that are not UTF-8
// shown with U+FFFD and marked as not choosable. Also the free name for a new folder.

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/base/ustring.h"

namespace zkt {

struct TZKTFolderEntry {
  vcl::String Name;  // as shown: bytes that are not UTF-8 become U+FFFD
  std::string Path;  // the bytes the file system knows
  bool Folder = true;
  bool Hidden = false;
  bool Readable = true;   // false: listed with a lock, never unfolded
  bool Choosable = true;  // false for a name that is not UTF-8
  dev_t Device = 0;
  ino_t Inode = 0;
};

// The folders in folder (and its files with files), folders first, each part by name; hidden
// ones (a leading '.') only with hidden. A link counts as what it points to; a broken link is
// left out. An unreadable folder lists nothing.
std::vector<TZKTFolderEntry> ReadFolderEntries(const std::string& folder, bool hidden, bool files);

// The entry of path as ReadFolderEntries lists it; nothing when it is not there any more.
std::optional<TZKTFolderEntry> FolderEntryOf(const std::string& path);

// The nearest of path and its parents that is still a folder; "/" at worst.
std::string NearestExistingFolder(const std::string& path);

// "New folder", or the first of "New folder (2)", "New folder (3)" … not taken in folder.
std::string FreeFolderName(const std::string& folder);

// Makes the new folder under its free name; its path, or nothing when folder refuses it.
std::optional<std::string> MakeNewFolder(const std::string& folder);

}  // namespace zkt
