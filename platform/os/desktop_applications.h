#pragma once
// The desktop's installed applications: the desktop entries of type Application in the
// applications folders of the user's data folder and then the system's, each file id once
// (the first found wins), hidden ones left out.

#include <optional>
#include <string>
#include <vector>

#include "platform/os/desktop_entry.h"

namespace vcl {

struct TDesktopApplication {
  std::string Id;    // the file's name, "org.example.Viewer.desktop"
  std::string Path;  // the file read
  TDesktopEntry Entry;
};

// Sorted by name, then id.
std::vector<TDesktopApplication> DesktopApplications();
// The application a program is known by: a desktop file id (with or without ".desktop"), or a
// program whose Exec line starts with that program's name or path.
std::optional<TDesktopApplication> FindDesktopApplication(const std::string& program);
// The MIME types of an entry's MimeType list.
std::vector<std::string> DesktopMimeTypes(const TDesktopEntry& entry);

}  // namespace vcl
