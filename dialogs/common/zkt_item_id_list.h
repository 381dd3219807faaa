#pragma once
// Item-identifier lists: a list names one place the folder dialog can show, a file-system
// folder (its path) or a place with no path, such as the desktop's top. A list is owned; the
// shell allocator's release is the owner letting it go.

#include <memory>

#include "platform/base/ustring.h"

namespace zkt {

class TItemIdList {
 public:
  // A file-system folder.
  static std::unique_ptr<TItemIdList> FromPath(const vcl::String& path);
  // A place without a path, shown under its name.
  static std::unique_ptr<TItemIdList> Place(const vcl::String& name);

  // Empty for a place without a path.
  const vcl::String& Path() const { return path_; }
  // The last part of the path ("/" for the root), or the place's name.
  const vcl::String& DisplayName() const { return name_; }
  std::unique_ptr<TItemIdList> Clone() const { return std::make_unique<TItemIdList>(*this); }

  TItemIdList(vcl::String path, vcl::String name)
      : path_(std::move(path)), name_(std::move(name)) {}

 private:
  vcl::String path_;
  vcl::String name_;
};

using PIDLIST = std::unique_ptr<TItemIdList>;

constexpr long S_OK = 0;
constexpr long E_FAIL = static_cast<long>(0x80004005L);
constexpr long E_INVALIDARG = static_cast<long>(0x80070057L);

// The special folders' numbers.
constexpr int CSIDL_DESKTOP = 0;
constexpr int CSIDL_PROGRAMS = 2;
constexpr int CSIDL_CONTROLS = 3;
constexpr int CSIDL_PRINTERS = 4;
constexpr int CSIDL_PERSONAL = 5;
constexpr int CSIDL_FAVORITES = 6;
constexpr int CSIDL_STARTUP = 7;
constexpr int CSIDL_RECENT = 8;
constexpr int CSIDL_SENDTO = 9;
constexpr int CSIDL_BITBUCKET = 10;
constexpr int CSIDL_STARTMENU = 11;
constexpr int CSIDL_DESKTOPDIRECTORY = 16;
constexpr int CSIDL_DRIVES = 17;
constexpr int CSIDL_NETWORK = 18;
constexpr int CSIDL_NETHOOD = 19;
constexpr int CSIDL_FONTS = 20;
constexpr int CSIDL_TEMPLATES = 21;
constexpr int CSIDL_COMMON_STARTMENU = 22;
constexpr int CSIDL_COMMON_PROGRAMS = 23;
constexpr int CSIDL_COMMON_STARTUP = 24;
constexpr int CSIDL_COMMON_DESKTOPDIRECTORY = 25;
constexpr int CSIDL_APPDATA = 26;
constexpr int CSIDL_PRINTHOOD = 27;

// The folder of a special-folder number on this desktop: the XDG user folders, the desktop
// entries' folders, the trash, the file system's root. Empty for a number with no counterpart
// here (control panel, printers, network, favourites …).
vcl::String SpecialFolderPath(int csidl);
// The list of an existing special folder into `list`; E_FAIL (and no list) for a number with
// no counterpart or a folder that does not exist.
long SHGetSpecialFolderLocation(int csidl, PIDLIST& list);
// The list's file-system path, whole; false (and an empty path) for a place without one.
bool SHGetPathFromIDList(const TItemIdList* list, vcl::String& path);

}  // namespace zkt
