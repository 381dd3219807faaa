/*
 * Builds per-user folder paths from the XDG environment variables, falling back to folders under
 * home, and maps each special-folder kind to one of them, creating it when asked. Environment
 * values count only when absolute. The home folder comes from HOME, then the password database,
 * then "/".
 */
#include "platform/os/standard_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "platform/os/atomic_file.h"
#include "platform/os/user_dirs.h"

namespace vcl {
namespace {

// An unset or relative value gives an empty string, which callers treat as absent.
std::string AbsoluteEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value && value[0] == '/' ? std::string(value) : std::string();
}

std::string ParentOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  // "a" gives ".", "/prog" gives "/" and "/usr/bin/x" gives "/usr/bin"; an empty executable path
  // also gives ".".
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

std::string ExecutablePath() {
  std::vector<char> buffer(4096);
  const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
  // readlink neither adds a NUL nor reports truncation, so a result that fills the whole buffer
  // may be cut short and is treated as failure.
  if (length <= 0 || static_cast<size_t>(length) >= buffer.size()) return std::string();
  return std::string(buffer.data(), static_cast<size_t>(length));
}

std::string HomeFolder() {
  std::string home = AbsoluteEnvironment("HOME");
  if (!home.empty()) return home;
  passwd entry{};
  passwd* found = nullptr;
  std::vector<char> buffer(16384);
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found)
    return found->pw_dir;
  return "/";
}

std::string XdgConfigHome() {
  const std::string value = AbsoluteEnvironment("XDG_CONFIG_HOME");
  return value.empty() ? HomeFolder() + "/.config" : value;
}

std::string XdgDataHome() {
  const std::string value = AbsoluteEnvironment("XDG_DATA_HOME");
  return value.empty() ? HomeFolder() + "/.local/share" : value;
}

std::string ProjectConfigFolder() {
  return XdgConfigHome() + "/zkt-tools";
}

std::string GetSpecialFolder(TSpecialFolder folder, bool create) {
  std::string path;
  switch (folder) {
    case TSpecialFolder::Program:
      // Program returns before the create step, so it is never created.
      return ParentOf(ExecutablePath());
    case TSpecialFolder::AppData:
      path = XdgConfigHome();
      break;
    case TSpecialFolder::LocalAppData:
      path = XdgDataHome();
      break;
    case TSpecialFolder::Windows:
      path = ProjectConfigFolder();
      break;
    case TSpecialFolder::System:
      path = XdgDataHome() + "/zkt-tools/system";
      break;
  }
  if (create) ForceDirectories(path);
  return path;
}

String GetSpecialFolderPath(TSpecialFolder folder, bool create) {
  return Utf8ToString(GetSpecialFolder(folder, create));
}

std::string UserDocumentsFolder() {
  return ReadUserDir("XDG_DOCUMENTS_DIR").value_or(HomeFolder());
}

}  // namespace vcl
