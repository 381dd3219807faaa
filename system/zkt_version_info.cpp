/*
 * Gathers what can be learned about one file: version strings and fixed info from its version
 * resource, its type, attributes and times, and theme icons in two sizes. Refresh is the only path
 * that reads. It clears every field, then reads icons and attributes when the path exists, and
 * reads the version only for regular files. It runs on construction (unless the owner is still
 * reading a form), in Loaded, and when RetrieveFilename changes outside loading. The getters only
 * return what the last Refresh stored.
 */
#include "system/zkt_version_info.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/base/published.h"
#include "platform/base/resources.h"
#include "platform/graphics/png_image.h"
#include "platform/os/date_format.h"
#include "platform/os/date_time.h"
#include "platform/os/standard_folders.h"
#include "platform/os/version_info.h"
#include "platform/ui/frame/system_metrics.h"
#include "system/zkt_file_icons.h"
#include "system/zkt_language_names.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTVersionInfo, TZKTCustomComponent)

VCL_PUBLISH(TZKTVersionInfo, p) {
  p.Str(u"About", &TZKTVersionInfo::About, &TZKTVersionInfo::SetAbout);
  p.Str(u"RetrieveFilename", &TZKTVersionInfo::RetrieveFilename,
        &TZKTVersionInfo::SetRetrieveFilename);
}

namespace {

// The order gives the index into strings_ that each getter reads, so it must stay in step with the
// header; InternalName feeds InternalFilename.
constexpr const char16_t* kStringNames[] = {
    u"CompanyName", u"ProductVersion", u"FileVersion",    u"InternalName",    u"OriginalFilename",
    u"ProductName", u"Comments",       u"LegalCopyright", u"LegalTrademarks", u"FileDescription"};
// The string table that ReadVersion uses when the resource lists no translation.
constexpr char16_t kDefaultTable[] = u"040904E4";
constexpr uint32_t kFileTypeStaticLib = 7;

String StampText(const statx_timestamp& stamp) {
  // Seconds and nanoseconds become microseconds: tv_sec 2 and tv_nsec 1500 give 2000001.
  return FileTimeText(stamp.tv_sec * 1'000'000 + stamp.tv_nsec / 1000);
}

std::optional<vcl::TVersionInfo> ParsedOrNothing(std::span<const uint8_t> block) {
  try {
    return vcl::ParseVersionResource(block);
  } catch (const vcl::EVersionInfoError&) {
    return std::nullopt;
  }
}

}  // namespace

String FileTimeText(int64_t microseconds) {
  const vcl::TDateTime first1900 = vcl::EncodeDate(1900, 1, 1);
  vcl::TDateTime value = first1900;
  try {
    value = vcl::UnixMicrosecondsToLocalDateTime(microseconds);
    int year = 0, month = 0, day = 0;
    vcl::DecodeDate(value, year, month, day);
    // Any date outside years 1 to 9998, or one the conversion rejects, shows as 1 January 1900.
    if (year < 1 || year > 9998 || month < 1 || month > 12 || day < 1 || day > 31)
      value = first1900;
  } catch (const vcl::Exception&) {
    value = first1900;  // beyond any calendar the platform converts
  }
  return vcl::DateTimeToStr(value);
}

String FileSubtypeText(TZKTFileTyp type, uint32_t subtype) {
  static constexpr const char16_t* kDrivers[] = {
      u"UNKNWON", u"Printer", u"Keyboard",    u"Language", u"Display", u"Mouse",
      u"Network", u"System",  u"Installable", u"Sound",    u"Comm"};
  static constexpr const char16_t* kFonts[] = {u"Raster", u"Vector", u"TrueType"};
  // Driver names are indexed from subtype 0, font names from 1, so a font subtype of 3 gives
  // "TrueType" and 1 gives "Raster". Anything else is shown in decimal.
  if (type == ftDRV && subtype < std::size(kDrivers)) return kDrivers[subtype];
  if (type == ftFONT && subtype >= 1 && subtype <= std::size(kFonts)) return kFonts[subtype - 1];
  return vcl::IntToStr(subtype);
}

TZKTVersionInfo::TZKTVersionInfo(TComponent* owner)
    : TZKTCustomComponent(owner),
      large_icons_(std::make_unique<vcl::TCustomImageList>()),
      small_icons_(std::make_unique<vcl::TCustomImageList>()) {
  // One read from a form file reads everything once, when it is loaded.
  if (owner == nullptr || !owner->ComponentState().Contains(vcl::csReading)) Refresh();
}

TZKTVersionInfo::~TZKTVersionInfo() = default;

void TZKTVersionInfo::SetRetrieveFilename(const String& value) {
  if (value == retrieve_filename_) return;
  retrieve_filename_ = value;
  // During loading, Loaded refreshes once all properties are known.
  if (!ComponentState().Contains(vcl::csLoading)) Refresh();
}

void TZKTVersionInfo::Loaded() {
  TZKTCustomComponent::Loaded();
  Refresh();
}

void TZKTVersionInfo::Clear() {
  for (String& text : strings_) text.clear();
  language_.clear();
  flags_ = 0;
  file_os_ = foUNKNOWN;
  file_typ_ = ftUNKNOWN;
  file_sub_typ_.clear();
  created_.clear();
  last_access_.clear();
  last_modified_.clear();
  archive_ = read_only_ = system_ = hidden_ = any_file_ = directory_ = false;
  large_icons_->Clear();
  // Both dimensions come from the width metric, so the icons are square; ReadIcons looks icons up
  // by this width.
  large_icons_->SetSize(vcl::GetSystemMetrics(vcl::SM_CXICON),
                        vcl::GetSystemMetrics(vcl::SM_CXICON));
  small_icons_->Clear();
  small_icons_->SetSize(vcl::GetSystemMetrics(vcl::SM_CXSMICON),
                        vcl::GetSystemMetrics(vcl::SM_CXSMICON));
}

void TZKTVersionInfo::Refresh() {
  if (ComponentState().Contains(vcl::csDestroying)) return;
  const String name =
      retrieve_filename_.empty() ? vcl::Utf8ToString(vcl::ExecutablePath()) : retrieve_filename_;
  // Clearing comes before the existence check, so a missing file leaves every property empty.
  Clear();
  const std::string path = vcl::StringToUtf8(name);
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return;
  ReadIcons(path);
  ReadAttributes(path);
  // system_ covers every non-directory that is not a regular file, so only regular files are asked
  // for a version.
  if (!directory_ && !system_) ReadVersion(name);
}

void TZKTVersionInfo::ReadIcons(const std::string& path) {
  // Only the first folder that holds globs2 is used; the function returns after it even when no
  // icon was found.
  for (const char* mime_folder : {"/usr/local/share/mime", "/usr/share/mime"}) {
    if (!std::filesystem::exists(std::string(mime_folder) + "/globs2")) continue;
    const std::vector<std::string> names =
        MimeIconNames(FileMimeType(path, mime_folder), mime_folder);
    for (vcl::TCustomImageList* list : {large_icons_.get(), small_icons_.get()}) {
      const auto file = FindThemeIcon(names, list->Width(), SystemDataFolders());
      if (!file) continue;
      try {
        vcl::TPngImage picture;
        std::ifstream in(*file, std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
        picture.LoadFromBytes(bytes);
        list->Add(&picture.Bitmap(), nullptr);
      } catch (const vcl::Exception&) {
        // An unreadable theme picture leaves the list without an icon.
      }
    }
    return;
  }
}

void TZKTVersionInfo::ReadAttributes(const std::string& path) {
  struct statx info {};
  if (statx(AT_FDCWD, path.c_str(), 0, STATX_BASIC_STATS | STATX_BTIME, &info) != 0) return;
  directory_ = S_ISDIR(info.stx_mode);
  // statx follows symbolic links here, so a link is judged by its target.
  system_ = !directory_ && !S_ISREG(info.stx_mode);
  // Writability is judged for the calling process, not from the mode bits alone.
  read_only_ = access(path.c_str(), W_OK) != 0;
  hidden_ = std::filesystem::path(path).filename().string().starts_with('.');
  any_file_ = !directory_ && !system_ && !read_only_ && !hidden_;
  // The birth time is used when the filesystem reports it; otherwise the status-change time stands
  // in.
  created_ = StampText((info.stx_mask & STATX_BTIME) ? info.stx_btime : info.stx_ctime);
  last_access_ = StampText(info.stx_atime);
  last_modified_ = StampText(info.stx_mtime);
}

void TZKTVersionInfo::ReadVersion(const String& fileName) {
  std::optional<vcl::TVersionInfo> info;
  std::error_code error;
  const auto own = vcl::FindResource(kVersionResourceName);
  // The embedded block is used only when fileName names the running executable; an error from
  // equivalent counts as not equal.
  if (own && std::filesystem::equivalent(vcl::StringToUtf8(fileName), vcl::ExecutablePath(), error))
    info = ParsedOrNothing(*own);
  if (!info) {
    try {
      info = vcl::ReadFileVersionInfo(fileName);
    } catch (const vcl::Exception&) {
      return;  // unreadable: no version, like a file without one
    }
  }
  if (!info) return;

  String table = kDefaultTable;
  if (!info->Translations.empty()) {
    const vcl::TVersionTranslation first = info->Translations.front();
    // Language and code page become four hex digits each: Language 0x0407 and CodePage 0x0401 give
    // "04070401".
    table = vcl::IntToHex(first.Language, 4) + vcl::IntToHex(first.CodePage, 4);
    language_ = LanguageName(first.Language);
  }
  for (size_t i = 0; i < std::size(kStringNames); ++i) {
    String value = info->Value(kStringNames[i], table).value_or(String());
    // Values may carry a terminating NUL; the text is cut at the first one.
    const size_t end = value.find(u'\0');
    if (end != String::npos) value.resize(end);
    strings_[i] = value;
  }
  if (!info->Fixed) return;
  const vcl::TFixedFileInfo& fixed = *info->Fixed;
  // Only the six low bits that the flag getters test are kept.
  flags_ = fixed.FileFlags & 0x3F;
  const uint32_t os = fixed.FileOS >> 16;
  // The high 16 bits give the OS: 1 to 4 map onto the enum by position (FileOS 0x00040004 gives
  // foNT), and anything else gives foUNKNOWN.
  file_os_ = os >= 1 && os <= 4 ? static_cast<TZKTFileOs>(os) : foUNKNOWN;
  // Types 0 to 5 map by enum position; any other value except the static-library one keeps
  // ftUNKNOWN from Clear.
  if (fixed.FileType <= 5)
    file_typ_ = static_cast<TZKTFileTyp>(fixed.FileType);
  else if (fixed.FileType == kFileTypeStaticLib)
    file_typ_ = ftSTATIC_LIB;
  file_sub_typ_ = FileSubtypeText(file_typ_, fixed.FileSubtype);
}

}  // namespace zkt
