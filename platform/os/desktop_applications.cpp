/*
 * Collects installed applications by scanning the applications folder of the user's data folder
 * and then of each system data folder, parsing each .desktop file with ReadDesktopEntry.
 * FindDesktopApplication searches that list first by file id, then by the program of each Exec
 * line. DesktopMimeTypes splits an entry's semicolon list. Each call to DesktopApplications or
 * FindDesktopApplication rescans the folders.
 */
#include "platform/os/desktop_applications.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>

#include "platform/os/mime_type.h"
#include "platform/os/standard_folders.h"

namespace vcl {

namespace {

namespace fs = std::filesystem;

std::string BaseName(const std::string& path) {
  const size_t slash = path.rfind('/');
  // The text after the last '/', or the whole path when there is none.
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::vector<TDesktopApplication> DesktopApplications() {
  // The user's folder comes first, so its file of a given id shadows a system one.
  std::vector<std::string> folders{XdgDataHome() + "/applications"};
  for (const std::string& data : SystemDataFolders()) folders.push_back(data + "/applications");
  std::vector<TDesktopApplication> applications;
  std::set<std::string> ids;
  for (const std::string& folder : folders) {
    std::error_code error;
    // A missing or unreadable folder is skipped, and an error while iterating ends that folder
    // only.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
      const std::string id = it->path().filename().string();
      // The id is recorded before parsing, so an unreadable, hidden or non-application file still
      // shadows the same id in later folders.
      if (it->path().extension() != ".desktop" || !ids.insert(id).second) continue;
      auto entry = ReadDesktopEntry(it->path().string());
      if (!entry || entry->Type != "Application" || entry->Hidden || entry->NoDisplay) continue;
      applications.push_back({id, it->path().string(), std::move(*entry)});
    }
  }
  std::sort(applications.begin(), applications.end(), [](const auto& a, const auto& b) {
    return a.Entry.Name != b.Entry.Name ? a.Entry.Name < b.Entry.Name : a.Id < b.Id;
  });
  return applications;
}

std::optional<TDesktopApplication> FindDesktopApplication(const std::string& program) {
  if (program.empty()) return std::nullopt;
  const std::string name = BaseName(program);
  // "viewer" and "viewer.desktop" both look for the id "viewer.desktop".
  const std::string id = name.ends_with(".desktop") ? name : name + ".desktop";
  const std::vector<TDesktopApplication> applications = DesktopApplications();
  for (const TDesktopApplication& application : applications)
    if (application.Id == id) return application;
  // Tried only when no id matched: "/usr/bin/viewer" matches an Exec of "viewer %f" by base name.
  for (const TDesktopApplication& application : applications) {
    const auto argv = SplitDesktopExec(application.Entry.Exec);
    if (argv && !argv->empty() && (argv->front() == program || BaseName(argv->front()) == name))
      return application;
  }
  return std::nullopt;
}

std::vector<std::string> DesktopMimeTypes(const TDesktopEntry& entry) {
  std::vector<std::string> types;
  size_t at = 0;
  while (at < entry.MimeType.size()) {
    size_t end = entry.MimeType.find(';', at);
    if (end == std::string::npos) end = entry.MimeType.size();
    // Empty pieces are skipped: "a;;b;" gives a and b.
    if (end > at) types.push_back(entry.MimeType.substr(at, end - at));
    at = end + 1;
  }
  return types;
}

}  // namespace vcl
