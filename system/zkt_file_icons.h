#pragma once
// The icon a desktop shows for a file, after the freedesktop rules: the file's MIME type (from
// the platform), the icon names for that type, and the first picture of that name and size in
// an icon theme. Every lookup reads only files of the
// system's data folders and answers nothing when they are missing.

#include <string>
#include <vector>

#include "platform/os/icon_theme.h"
#include "platform/os/mime_type.h"

namespace zkt {

using vcl::FileMimeType;
using vcl::FindThemeIcon;
using vcl::SystemDataFolders;

// "text-plain", then the type's generic icon from MIMEFOLDER/generic-icons, then the media's
// "-x-generic" icon; folders are "folder".
std::vector<std::string> MimeIconNames(const std::string& mimeType, const std::string& mimeFolder);

}  // namespace zkt
