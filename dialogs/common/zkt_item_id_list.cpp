// Item-identifier lists and the special folders they name.

#include "dialogs/common/zkt_item_id_list.h"

#include <filesystem>
#include <system_error>

#include "platform/os/mime_type.h"
#include "platform/os/standard_folders.h"
#include "platform/os/user_dirs.h"

namespace zkt {

namespace {

// "/tmp/a" gives "a"; "/" stays "/"; a path with no slash is returned whole.
vcl::String LastPart(const vcl::String& path) {
  if (path == u"/") return path;
  const size_t slash = path.rfind(u'/');
  return slash == vcl::String::npos ? path : path.substr(slash + 1);
}

// The XDG user-dirs entry for key when one is read, else fallback under the home folder, e.g. home
// + "/Desktop".
std::string UserDir(const char* key, const char* fallback) {
  if (auto dir = vcl::ReadUserDir(key)) return *dir;
  return vcl::HomeFolder() + "/" + fallback;
}

// Appends tail to the last of the system data folders, or to "/usr/share" when there are none.
std::string FirstSystemFolder(const char* tail) {
  const std::vector<std::string> folders = vcl::SystemDataFolders();
  return (folders.empty() ? std::string("/usr/share") : folders.back()) + tail;
}

}  // namespace

// Trailing slashes are stripped but a lone "/" is kept: "/tmp/a//" gives path "/tmp/a" named "a",
// and "///" gives "/".
std::unique_ptr<TItemIdList> TItemIdList::FromPath(const vcl::String& path) {
  vcl::String clean = path;
  while (clean.size() > 1 && clean.back() == u'/') clean.pop_back();
  return std::make_unique<TItemIdList>(clean, LastPart(clean));
}

std::unique_ptr<TItemIdList> TItemIdList::Place(const vcl::String& name) {
  return std::make_unique<TItemIdList>(vcl::String(), name);
}

// Desktop and desktop-directory share one folder, as do programs and start menu; the path is only
// built here, not checked for existence.
vcl::String SpecialFolderPath(int csidl) {
  std::string path;
  switch (csidl) {
    case CSIDL_DESKTOP:
    case CSIDL_DESKTOPDIRECTORY:
      path = UserDir("XDG_DESKTOP_DIR", "Desktop");
      break;
    case CSIDL_PERSONAL:
      path = vcl::UserDocumentsFolder();
      break;
    case CSIDL_TEMPLATES:
      path = UserDir("XDG_TEMPLATES_DIR", "Templates");
      break;
    case CSIDL_PROGRAMS:
    case CSIDL_STARTMENU:
      path = vcl::XdgDataHome() + "/applications";
      break;
    case CSIDL_COMMON_PROGRAMS:
    case CSIDL_COMMON_STARTMENU:
      path = FirstSystemFolder("/applications");
      break;
    case CSIDL_STARTUP:
      path = vcl::XdgConfigHome() + "/autostart";
      break;
    case CSIDL_COMMON_STARTUP:
      path = "/etc/xdg/autostart";
      break;
    case CSIDL_BITBUCKET:
      path = vcl::XdgDataHome() + "/Trash/files";
      break;
    case CSIDL_DRIVES:
      path = "/";
      break;
    case CSIDL_FONTS:
      path = vcl::XdgDataHome() + "/fonts";
      break;
    case CSIDL_APPDATA:
      path = vcl::XdgConfigHome();
      break;
    default:
      return {};
  }
  return vcl::Utf8ToString(path);
}

long SHGetSpecialFolderLocation(int csidl, PIDLIST& list) {
  // Reset first so every failure leaves no list.
  list.reset();
  const vcl::String path = SpecialFolderPath(csidl);
  std::error_code error;
  if (path.empty() || !std::filesystem::is_directory(vcl::StringToUtf8(path), error)) return E_FAIL;
  list = TItemIdList::FromPath(path);
  return S_OK;
}

bool SHGetPathFromIDList(const TItemIdList* list, vcl::String& path) {
  // A null list counts as a place without a path.
  path = list ? list->Path() : vcl::String();
  return !path.empty();
}

}  // namespace zkt
