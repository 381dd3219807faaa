/*
 * Finds the desktop file of a MIME type's default application. MimeAppsListFiles gives the list
 * files in order, and each is read up to kMimeAppsMaxBytes. ParseDefaultApplications then takes
 * the ids its [Default Applications] group names for the type, and the first id that
 * FindDesktopFile locates wins. A list that cannot be read yields empty text, so it gives no ids
 * and the search goes on with the next file.
 */
#include "platform/os/mime_apps.h"

#include <filesystem>
#include <fstream>

#include "platform/os/mime_type.h"
#include "platform/os/standard_folders.h"

namespace vcl {

namespace {

// Strips spaces and tabs at the start, and spaces, tabs and carriage returns at the end, so CRLF
// lines compare like LF lines.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
    text.remove_suffix(1);
  return text;
}

std::string ReadBounded(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return {};
  // At most kMimeAppsMaxBytes are read and the string shrinks to what arrived; a larger file is
  // cut there, possibly inside a line.
  std::string text(kMimeAppsMaxBytes, '\0');
  file.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<size_t>(file.gcount()));
  return text;
}

}  // namespace

std::vector<std::string> MimeAppsListFiles() {
  std::vector<std::string> files = {XdgConfigHome() + "/mimeapps.list"};
  for (const std::string& folder : SystemConfigFolders())
    files.push_back(folder + "/mimeapps.list");
  files.push_back(XdgDataHome() + "/applications/mimeapps.list");
  for (const std::string& folder : SystemDataFolders())
    files.push_back(folder + "/applications/mimeapps.list");
  return files;
}

std::vector<std::string> ParseDefaultApplications(std::string_view text,
                                                  std::string_view mimeType) {
  std::vector<std::string> ids;
  bool inDefaults = false;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view line = Trim(text.substr(0, end));
    // A last line without a newline is consumed whole, which empties text and ends the loop.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.empty() || line.front() == '#') continue;
    if (line.front() == '[') {
      // Any other header leaves the group, and a repeated [Default Applications] header enters it
      // again, so the ids of every such group add up in order.
      inDefaults = line == "[Default Applications]";
      continue;
    }
    const size_t equals = line.find('=');
    // The key is trimmed and compared exactly, so case matters.
    if (!inDefaults || equals == std::string_view::npos || Trim(line.substr(0, equals)) != mimeType)
      continue;
    std::string_view list = Trim(line.substr(equals + 1));
    // Empty pieces are dropped: "a.desktop;;b.desktop;" gives a.desktop and b.desktop.
    while (!list.empty()) {
      const size_t semicolon = list.find(';');
      const std::string_view id = Trim(list.substr(0, semicolon));
      if (!id.empty()) ids.emplace_back(id);
      list.remove_prefix(semicolon == std::string_view::npos ? list.size() : semicolon + 1);
    }
  }
  return ids;
}

std::optional<std::string> FindDesktopFile(const std::string& id) {
  if (id.empty() || id.front() == '.' || id.find('/') != std::string::npos) return std::nullopt;
  std::vector<std::string> folders = {XdgDataHome()};
  for (const std::string& folder : SystemDataFolders()) folders.push_back(folder);
  for (const std::string& folder : folders) {
    const std::string path = folder + "/applications/" + id;
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error)) return path;
  }
  return std::nullopt;
}

std::optional<std::string> DefaultApplication(const std::string& mimeType) {
  for (const std::string& list : MimeAppsListFiles()) {
    for (const std::string& id : ParseDefaultApplications(ReadBounded(list), mimeType))
      if (auto path = FindDesktopFile(id)) return path;
  }
  return std::nullopt;
}

}  // namespace vcl
