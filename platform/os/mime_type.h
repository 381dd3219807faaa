#pragma once
// A file's MIME type after the freedesktop shared MIME database's glob patterns, and the
// system's data folders that hold that database and the desktop's applications.

#include <string>
#include <vector>

namespace vcl {

// "inode/directory" for folders; the type of the longest matching glob of the highest weight
// in MIMEFOLDER/globs2 otherwise; when none matches, "application/x-executable" for a file its
// owner may run and "application/octet-stream" for others.
std::string FileMimeType(const std::string& path, const std::string& mimeFolder);
// The type from the first data folder (the user's, then the system's) whose mime/globs2 names it.
std::string FileMimeType(const std::string& path);
// $XDG_DATA_DIRS, or /usr/local/share and /usr/share; relative entries are left out.
std::vector<std::string> SystemDataFolders();
// $XDG_CONFIG_DIRS, or /etc/xdg; relative entries are left out.
std::vector<std::string> SystemConfigFolders();

}  // namespace vcl
