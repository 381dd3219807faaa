#pragma once
// The icon a desktop shows for a file, after the freedesktop rules: the file's MIME type from
// the shared MIME database's glob patterns, the icon names for that type, and the first
// picture of that name and size in an icon theme. Every lookup reads only files of the
// system's data folders and answers nothing when they are missing.

#include <optional>
#include <string>
#include <vector>

namespace zkt {

// "inode/directory" for folders; the type of the longest matching glob of the highest weight
// in MIMEFOLDER/globs2 otherwise; when none matches, "application/x-executable" for a file its
// owner may run and "application/octet-stream" for others.
std::string FileMimeType(const std::string& path, const std::string& mimeFolder);
// "text-plain", then the type's generic icon from MIMEFOLDER/generic-icons, then the media's
// "-x-generic" icon; folders are "folder".
std::vector<std::string> MimeIconNames(const std::string& mimeType, const std::string& mimeFolder);
// The first PNG of SIZExSIZE named like one of `names`, in the Adwaita and hicolor themes of
// the data folders.
std::optional<std::string> FindThemeIcon(const std::vector<std::string>& names, int size,
                                         const std::vector<std::string>& dataFolders);
// $XDG_DATA_DIRS, or /usr/local/share and /usr/share.
std::vector<std::string> SystemDataFolders();

}  // namespace zkt
