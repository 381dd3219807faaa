// Services the change-icon and insert-object dialogs share.

#include "dialogs/common/zkt_ole_commdlg.h"

#include <filesystem>
#include <system_error>

#include "platform/base/exceptions.h"
#include "platform/os/icon_theme_index.h"

namespace zkt {

namespace {

// 64-bit FNV-1a over the bytes, with the starting value supplied so that two independent hashes
// can be made.
uint64_t Fnv1a(const std::string& text, uint64_t hash) {
  for (const unsigned char c : text) {
    hash ^= c;
    hash *= 0x100000001B3ULL;
  }
  return hash;
}

}  // namespace

CLSID ClassIdOfDesktopId(const std::string& id) {
  // Two hashes with different seeds and text orders; high fills Data1 (bits 32–63), Data2 (bits
  // 16–31) and Data3's low 12 bits, low fills Data4 from its top byte down, so one id always gives
  // one CLSID.
  const uint64_t high = Fnv1a("desktop application " + id, 0xCBF29CE484222325ULL);
  const uint64_t low = Fnv1a(id + " desktop application", 0x84222325CBF29CE4ULL);
  CLSID clsid;
  clsid.Data1 = static_cast<uint32_t>(high >> 32);
  clsid.Data2 = static_cast<uint16_t>(high >> 16);
  // A name-based identifier's version and variant bits.
  clsid.Data3 = static_cast<uint16_t>((high & 0x0FFF) | 0x5000);
  for (int i = 0; i < 8; ++i) clsid.Data4[i] = static_cast<uint8_t>(low >> (56 - 8 * i));
  clsid.Data4[0] = static_cast<uint8_t>((clsid.Data4[0] & 0x3F) | 0x80);
  return clsid;
}

bool IsNullClassId(const CLSID& clsid) {
  return clsid == CLSID{};
}

std::string DesktopIconFile(const std::string& icon, const std::string& theme, int size) {
  if (icon.empty()) return {};
  std::error_code error;
  // An absolute path is used as it stands when it names a regular file; other names go through the
  // theme lookup.
  if (icon.front() == '/') return std::filesystem::is_regular_file(icon, error) ? icon : "";
  const auto found = vcl::LookupThemeIcon(icon, size, theme, vcl::IconThemeFolders());
  return found ? *found : std::string();
}

bool LoadPictureFile(const std::string& path, vcl::TPicture& picture) {
  if (path.empty()) return false;
  try {
    // Read into a separate picture so a failed, throwing or empty read leaves the caller's picture
    // untouched.
    vcl::TPicture read;
    read.LoadFromFile(vcl::Utf8ToString(path));
    if (!read.Graphic() || read.Graphic()->Empty()) return false;
    picture.Assign(&read);
    return true;
  } catch (const vcl::Exception&) {
    return false;
  }
}

void SendInitToHook(LPOFNHOOKPROC hook, vcl::HWND dialog, vcl::LPARAM structure) {
  // Sent with wParam 0; nothing happens when there is no hook.
  if (hook) hook(dialog, WM_INITDIALOG, 0, structure);
}

}  // namespace zkt
