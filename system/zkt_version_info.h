#pragma once
// TZKTVersionInfo: the version resource (fixed block and string table), attributes and times
// of one file, by default the running program, whose version block Panoshow embeds as its
// resource "VS_VERSION_INFO". Everything is read again when RetrieveFilename changes; the
// other properties only show what was read.

#include <memory>

#include "core/zkt_custom_component.h"
#include "platform/base/enum_info.h"
#include "platform/graphics/image_list.h"

namespace zkt {

enum TZKTFileOs { foUNKNOWN, foDOS, foOS216, foOS232, foNT };
VCL_ENUM_IDENTS(TZKTFileOs, foUNKNOWN, foDOS, foOS216, foOS232, foNT)

enum TZKTFileTyp { ftUNKNOWN, ftAPP, ftDLL, ftDRV, ftFONT, ftVXD, ftSTATIC_LIB };
VCL_ENUM_IDENTS(TZKTFileTyp, ftUNKNOWN, ftAPP, ftDLL, ftDRV, ftFONT, ftVXD, ftSTATIC_LIB)

// The name under which a program embeds its own version block.
inline constexpr char16_t kVersionResourceName[] = u"VS_VERSION_INFO";

class TZKTVersionInfo : public TZKTCustomComponent {
  VCL_DECLARE_CLASS(TZKTVersionInfo)

  explicit TZKTVersionInfo(TComponent* owner);
  ~TZKTVersionInfo() override;

  const String& RetrieveFilename() const { return retrieve_filename_; }
  void SetRetrieveFilename(const String& value);
  // Reads everything again (the running program when RetrieveFilename is empty).
  void Refresh();

  const String& CompanyName() const { return strings_[0]; }
  const String& ProductVersion() const { return strings_[1]; }
  const String& FileVersion() const { return strings_[2]; }
  const String& InternalFilename() const { return strings_[3]; }
  const String& OriginalFilename() const { return strings_[4]; }
  const String& ProductName() const { return strings_[5]; }
  const String& Comments() const { return strings_[6]; }
  const String& LegalCopyright() const { return strings_[7]; }
  const String& LegalTrademarks() const { return strings_[8]; }
  const String& FileDescription() const { return strings_[9]; }
  const String& Language() const { return language_; }
  bool Debug() const { return flags_ & 0x01; }
  bool PreRelease() const { return flags_ & 0x02; }
  bool Patched() const { return flags_ & 0x04; }
  bool PrivateBuild() const { return flags_ & 0x08; }
  bool InfoInferred() const { return flags_ & 0x10; }
  bool SpecialBuild() const { return flags_ & 0x20; }
  TZKTFileOs FileOs() const { return file_os_; }
  TZKTFileTyp FileTyp() const { return file_typ_; }
  const String& FileSubTyp() const { return file_sub_typ_; }
  const String& Created() const { return created_; }
  const String& LastAccess() const { return last_access_; }
  const String& LastModified() const { return last_modified_; }
  bool Archive() const { return archive_; }
  bool ReadOnly() const { return read_only_; }
  bool System() const { return system_; }
  bool Hidden() const { return hidden_; }
  bool VolumeId() const { return false; }
  bool AnyFile() const { return any_file_; }
  bool Directory() const { return directory_; }
  bool Compressed() const { return false; }

  vcl::TCustomImageList* LargeIcons() const { return large_icons_.get(); }
  vcl::TCustomImageList* SmallIcons() const { return small_icons_.get(); }

  void Loaded() override;

 private:
  void Clear();
  // The desktop's icon for the file's type, from the icon theme, in both sizes.
  void ReadIcons(const std::string& path);
  void ReadAttributes(const std::string& path);
  void ReadVersion(const String& fileName);

  String retrieve_filename_;
  String strings_[10];
  String language_;
  uint32_t flags_ = 0;
  TZKTFileOs file_os_ = foUNKNOWN;
  TZKTFileTyp file_typ_ = ftUNKNOWN;
  String file_sub_typ_;
  String created_, last_access_, last_modified_;
  bool archive_ = false, read_only_ = false, system_ = false, hidden_ = false;
  bool any_file_ = false, directory_ = false;
  std::unique_ptr<vcl::TCustomImageList> large_icons_;
  std::unique_ptr<vcl::TCustomImageList> small_icons_;
};

// A file time (microseconds since 1970, UTC) as local text; a time whose date has no place in
// the calendar the component shows (years 1 to 9998) reads as 1 January 1900.
String FileTimeText(int64_t microseconds);

// The file subtype as the component shows it: a name for drivers and fonts, else decimal.
String FileSubtypeText(TZKTFileTyp type, uint32_t subtype);

}  // namespace zkt
