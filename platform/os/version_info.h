#pragma once
// Version resources in the classic layout: a tree of blocks, each
//   u16 length (whole block with children), u16 value length, u16 type (0 binary, 1 text),
//   UTF-16 key with a terminating 0, padding to 4 bytes, the value, padding, the children.
// The root "VS_VERSION_INFO" holds the fixed block (signature $FEEF04BD); its children are
// "StringFileInfo" (string tables named by language and code page, e.g. "040904B0") and
// "VarFileInfo" ("Translation": pairs of u16 language, u16 code page).
//
// Every reader checks every length and count against the bytes present and raises
// EVersionInfoError for anything that does not fit.

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/base/exceptions.h"

namespace vcl {

VCL_DECLARE_EXCEPTION(EVersionInfoError, Exception);

constexpr uint32_t kFixedFileInfoSignature = 0xFEEF04BD;

struct TFixedFileInfo {
  uint32_t Signature = kFixedFileInfoSignature;
  uint32_t StrucVersion = 0x00010000;
  uint32_t FileVersionMS = 0, FileVersionLS = 0;
  uint32_t ProductVersionMS = 0, ProductVersionLS = 0;
  uint32_t FileFlagsMask = 0x3F, FileFlags = 0;
  uint32_t FileOS = 0x40004;  // VOS_NT_WINDOWS32
  uint32_t FileType = 1;      // VFT_APP
  uint32_t FileSubtype = 0;
  uint32_t FileDateMS = 0, FileDateLS = 0;
};

struct TVersionTranslation {
  uint16_t Language = 0;
  uint16_t CodePage = 0;
  bool operator==(const TVersionTranslation&) const = default;
};

struct TVersionStringTable {
  String Key;  // language and code page as eight hexadecimal digits
  std::vector<std::pair<String, String>> Strings;
};

struct TVersionInfo {
  std::optional<TFixedFileInfo> Fixed;
  std::vector<TVersionStringTable> Tables;
  std::vector<TVersionTranslation> Translations;

  // The value from the table of `tableKey`, or from the first table when `tableKey` is empty.
  std::optional<String> Value(StringView name, StringView tableKey = u"") const;
  // "major.minor.release.build" of the fixed block; empty without one.
  String FileVersionText() const;
  String ProductVersionText() const;
};

TVersionInfo ParseVersionResource(std::span<const uint8_t> data);
std::vector<uint8_t> BuildVersionResource(const TVersionInfo& info);

// The version resource of a Windows executable (PE32 or PE32+), found by walking its
// resource directory; nothing when it has none.
std::optional<std::vector<uint8_t>> FindVersionResourceInPE(std::span<const uint8_t> image);

// This program's own version block, made from the version it was built with.
const std::vector<uint8_t>& OwnVersionResource();
// The version of a file: this program's own block for its own executable, else the block in a
// Windows executable; nothing when the file has none.
std::optional<TVersionInfo> ReadFileVersionInfo(const String& fileName);

// "1.2.3" → most and least significant halves of 1.2.3.0; missing parts are 0.
std::pair<uint32_t, uint32_t> ParseVersionNumber(std::string_view text);

}  // namespace vcl
