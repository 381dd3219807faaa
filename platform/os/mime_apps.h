#pragma once
// The desktop's default application for a MIME type, after the freedesktop MIME applications
// rules: the [Default Applications] group of the mimeapps.list files, asked in their order
// (the user's configuration, the system's configuration folders, the user's data, the system's
// data folders), and the first listed desktop entry that is installed.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vcl {

// The most of a list file that is read.
constexpr size_t kMimeAppsMaxBytes = 64 * 1024;

// The mimeapps.list files in the order they are asked.
std::vector<std::string> MimeAppsListFiles();
// The desktop file ids named for `mimeType` in the [Default Applications] group, in order.
std::vector<std::string> ParseDefaultApplications(std::string_view text, std::string_view mimeType);
// The installed file of a desktop file id: applications/ID in the user's data folder, then in
// the system's data folders. An id with '/' or a leading '.' names none.
std::optional<std::string> FindDesktopFile(const std::string& id);
// The desktop file of the type's default application; nothing when no list names an installed
// one.
std::optional<std::string> DefaultApplication(const std::string& mimeType);

}  // namespace vcl
