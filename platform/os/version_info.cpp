/*
 * Reads and writes version resources in the layout used inside Windows PE files: nested blocks of
 * a 16-bit length, value length and type, a NUL-terminated UTF-16 key, then a 4-aligned value and
 * children. ParseBlock turns bytes into a Block tree through the bounds-checked Reader, and
 * ParseVersionResource maps that tree to TVersionInfo; BuildVersionResource goes the other way
 * through Writer. FindVersionResourceInPE walks an executable's headers and resource directory to
 * the version data, and ReadFileVersionInfo joins the two, answering for the running program from
 * a resource built in memory. Malformed input raises EVersionInfoError through Bad.
 */
#include "platform/os/version_info.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <filesystem>

#include "platform/os/atomic_file.h"
#include "platform/os/standard_folders.h"

namespace vcl {
namespace {

// Three little-endian 16-bit fields: length, value length and type.
constexpr size_t kBlockHeader = 6;
// Thirteen 32-bit fields, 13 * 4 = 52 bytes.
constexpr size_t kFixedSize = 52;
// Limits the recursion in ParseBlock; the root is depth 0, so nine levels are accepted.
constexpr int kMaxDepth = 8;

[[noreturn]] void Bad(const char* what) {
  throw EVersionInfoError(u"malformed version resource: " + AsciiToString(what));
}

class Reader {
 public:
  explicit Reader(std::span<const uint8_t> data) : data_(data) {}
  size_t Size() const { return data_.size(); }
  uint16_t U16(size_t at) const {
    Need(at, 2);
    return static_cast<uint16_t>(data_[at] | data_[at + 1] << 8);
  }
  uint32_t U32(size_t at) const {
    Need(at, 4);
    return static_cast<uint32_t>(data_[at]) | static_cast<uint32_t>(data_[at + 1]) << 8 |
           static_cast<uint32_t>(data_[at + 2]) << 16 | static_cast<uint32_t>(data_[at + 3]) << 24;
  }
  std::span<const uint8_t> Bytes(size_t at, size_t count) const {
    Need(at, count);
    return data_.subspan(at, count);
  }
  void Need(size_t at, size_t count) const {
    // Written as a subtraction so at + count cannot overflow; at may equal the size only with
    // count 0.
    if (at > data_.size() || count > data_.size() - at) Bad("data ends early");
  }

 private:
  std::span<const uint8_t> data_;
};

size_t Align4(size_t value) {
  // Rounds up to a multiple of 4: 13 gives 16, 16 stays 16.
  return (value + 3) & ~size_t{3};
}

struct Block {
  String Key;
  uint16_t Type = 0;
  std::span<const uint8_t> Value;
  std::vector<Block> Children;
};

// Reads the UTF-16 text at `at` up to its 0 or `end`; returns the offset after the 0.
size_t ReadText(const Reader& reader, size_t at, size_t end, String& text) {
  text.clear();
  // Bounded by end, so a key never runs into the next block; no 0 before end raises.
  while (at + 2 <= end) {
    const char16_t c = reader.U16(at);
    at += 2;
    if (c == 0) return at;
    text += c;
  }
  Bad("a name has no end");
}

Block ParseBlock(const Reader& reader, size_t at, size_t limit, int depth) {
  if (depth > kMaxDepth) Bad("blocks nest too deep");
  const size_t length = reader.U16(at);
  // The length covers header, key, value and children, and must fit inside the parent's limit.
  if (length < kBlockHeader || length > limit - at) Bad("a block length does not fit");
  const size_t end = at + length;
  Block block;
  const size_t valueLength = reader.U16(at + 2);
  block.Type = reader.U16(at + 4);
  // The value starts at the first multiple of 4 after the key's terminating 0.
  size_t cursor = Align4(ReadText(reader, at + kBlockHeader, end, block.Key));
  // Text values count UTF-16 units, binary values bytes.
  const size_t valueBytes = block.Type == 1 ? valueLength * 2 : valueLength;
  if (valueBytes > 0) {
    if (cursor > end || valueBytes > end - cursor) {
      // Some writers count the terminating 0 of a text value past the block; accept what fits.
      if (block.Type != 1 || cursor > end) Bad("a value does not fit its block");
      // The cut text value is what remains of the block, and no children are looked for.
      block.Value = reader.Bytes(cursor, end - cursor);
      return block;
    }
    block.Value = reader.Bytes(cursor, valueBytes);
  }
  // Children begin 4-aligned after the value.
  cursor = Align4(cursor + valueBytes);
  // A tail shorter than a header is padding and ends the loop.
  while (cursor + kBlockHeader <= end) {
    Block child = ParseBlock(reader, cursor, end, depth + 1);
    // The child's own length, checked in the recursive call, moves the cursor to the next sibling.
    cursor = Align4(cursor + reader.U16(cursor));
    block.Children.push_back(std::move(child));
  }
  return block;
}

String TextValue(std::span<const uint8_t> value) {
  String text;
  // Byte pairs form little-endian UTF-16 units; the text stops at the first 0, and an odd last
  // byte is passed over.
  for (size_t i = 0; i + 1 < value.size(); i += 2) {
    const char16_t c = static_cast<char16_t>(value[i] | value[i + 1] << 8);
    if (c == 0) break;
    text += c;
  }
  return text;
}

TFixedFileInfo ParseFixed(std::span<const uint8_t> value) {
  if (value.size() < kFixedSize) Bad("the fixed block is too short");
  const Reader reader(value);
  // The signature is checked before anything is copied; field i then sits at offset 4 * i.
  if (reader.U32(0) != kFixedFileInfoSignature) Bad("the fixed block has no signature");
  TFixedFileInfo fixed;
  uint32_t* fields[] = {&fixed.Signature,     &fixed.StrucVersion,     &fixed.FileVersionMS,
                        &fixed.FileVersionLS, &fixed.ProductVersionMS, &fixed.ProductVersionLS,
                        &fixed.FileFlagsMask, &fixed.FileFlags,        &fixed.FileOS,
                        &fixed.FileType,      &fixed.FileSubtype,      &fixed.FileDateMS,
                        &fixed.FileDateLS};
  for (size_t i = 0; i < std::size(fields); ++i) *fields[i] = reader.U32(i * 4);
  return fixed;
}

String VersionText(uint32_t ms, uint32_t ls) {
  return IntToStr(ms >> 16) + u"." + IntToStr(ms & 0xFFFF) + u"." + IntToStr(ls >> 16) + u"." +
         IntToStr(ls & 0xFFFF);
}

class Writer {
 public:
  std::vector<uint8_t>& Bytes() { return bytes_; }
  void U16(uint16_t value) {
    bytes_.push_back(static_cast<uint8_t>(value));
    bytes_.push_back(static_cast<uint8_t>(value >> 8));
  }
  void U32(uint32_t value) {
    U16(static_cast<uint16_t>(value));
    U16(static_cast<uint16_t>(value >> 16));
  }
  void Text(StringView text) {
    for (char16_t c : text) U16(c);
    U16(0);
  }
  void Pad() {
    while (bytes_.size() % 4 != 0) bytes_.push_back(0);
  }
  // Writes a block whose value and children `body` writes; fills in its length.
  template <typename Body>
  void BlockOf(StringView key, uint16_t valueLength, uint16_t type, Body body) {
    // Each block starts 4-aligned, as ParseBlock expects.
    Pad();
    const size_t start = bytes_.size();
    // Placeholder for the length, patched once body has written the value and children.
    U16(0);
    U16(valueLength);
    U16(type);
    Text(key);
    Pad();
    body();
    // The length leaves out padding after the body; the next block's Pad adds it.
    const size_t length = bytes_.size() - start;
    if (length > 0xFFFF) throw EVersionInfoError(u"the version resource is too large");
    bytes_[start] = static_cast<uint8_t>(length);
    bytes_[start + 1] = static_cast<uint8_t>(length >> 8);
  }

 private:
  std::vector<uint8_t> bytes_;
};

}  // namespace

std::optional<String> TVersionInfo::Value(StringView name, StringView tableKey) const {
  for (const TVersionStringTable& table : Tables) {
    // An empty tableKey searches the first table only, since the loop breaks after it.
    if (!tableKey.empty() && !SameText(table.Key, tableKey)) continue;
    for (const auto& [key, value] : table.Strings) {
      if (SameText(key, name)) return value;
    }
    if (tableKey.empty()) break;
  }
  return std::nullopt;
}

String TVersionInfo::FileVersionText() const {
  return Fixed ? VersionText(Fixed->FileVersionMS, Fixed->FileVersionLS) : String();
}

String TVersionInfo::ProductVersionText() const {
  return Fixed ? VersionText(Fixed->ProductVersionMS, Fixed->ProductVersionLS) : String();
}

TVersionInfo ParseVersionResource(std::span<const uint8_t> data) {
  const Reader reader(data);
  // The root may span the whole data; bytes after it are not read.
  const Block root = ParseBlock(reader, 0, data.size(), 0);
  if (root.Key != u"VS_VERSION_INFO") Bad("the root is not VS_VERSION_INFO");
  TVersionInfo info;
  // An empty root value means no fixed block.
  if (!root.Value.empty()) info.Fixed = ParseFixed(root.Value);
  for (const Block& child : root.Children) {
    if (child.Key == u"StringFileInfo") {
      for (const Block& table : child.Children) {
        TVersionStringTable strings{table.Key, {}};
        for (const Block& entry : table.Children)
          strings.Strings.emplace_back(entry.Key, TextValue(entry.Value));
        info.Tables.push_back(std::move(strings));
      }
    } else if (child.Key == u"VarFileInfo") {
      for (const Block& var : child.Children) {
        if (var.Key != u"Translation") continue;
        const Reader pairs(var.Value);
        // Each translation is two 16-bit values, language then code page; a tail shorter than 4
        // bytes is passed over.
        for (size_t at = 0; at + 4 <= var.Value.size(); at += 4)
          info.Translations.push_back({pairs.U16(at), pairs.U16(at + 2)});
      }
    }
  }
  return info;
}

std::vector<uint8_t> BuildVersionResource(const TVersionInfo& info) {
  Writer out;
  // The fixed block's value length counts bytes, 52, and type 0 marks a binary value; the type 1
  // used below marks text.
  out.BlockOf(u"VS_VERSION_INFO", info.Fixed ? kFixedSize : 0, 0, [&] {
    if (info.Fixed) {
      const TFixedFileInfo& f = *info.Fixed;
      for (uint32_t field : {f.Signature, f.StrucVersion, f.FileVersionMS, f.FileVersionLS,
                             f.ProductVersionMS, f.ProductVersionLS, f.FileFlagsMask, f.FileFlags,
                             f.FileOS, f.FileType, f.FileSubtype, f.FileDateMS, f.FileDateLS})
        out.U32(field);
    }
    if (!info.Tables.empty()) {
      out.BlockOf(u"StringFileInfo", 0, 1, [&] {
        for (const TVersionStringTable& table : info.Tables) {
          out.BlockOf(table.Key, 0, 1, [&] {
            for (const auto& entry : table.Strings) {
              const String& value = entry.second;
              // The value length counts units plus the terminating 0 and must fit 16 bits, so at
              // most 0xFFFE units.
              if (value.size() >= 0xFFFF) throw EVersionInfoError(u"a version string is too long");
              out.BlockOf(entry.first, static_cast<uint16_t>(value.size() + 1), 1,
                          [&] { out.Text(value); });
            }
          });
        }
      });
    }
    if (!info.Translations.empty()) {
      out.BlockOf(u"VarFileInfo", 0, 1, [&] {
        // This value length counts bytes, 4 per pair.
        out.BlockOf(u"Translation", static_cast<uint16_t>(info.Translations.size() * 4), 0, [&] {
          for (const TVersionTranslation& t : info.Translations) {
            out.U16(t.Language);
            out.U16(t.CodePage);
          }
        });
      });
    }
  });
  return out.Bytes();
}

std::optional<std::vector<uint8_t>> FindVersionResourceInPE(std::span<const uint8_t> image) {
  const Reader pe(image);
  // 0x5A4D is "MZ" read little-endian; offset 0x3C holds the offset of the PE header.
  if (image.size() < 0x40 || pe.U16(0) != 0x5A4D) Bad("not an executable (no MZ header)");
  const size_t header = pe.U32(0x3C);
  if (pe.U32(header) != 0x00004550) Bad("not a PE executable");
  const size_t coff = header + 4;
  const size_t sectionCount = pe.U16(coff + 2);
  const size_t optionalSize = pe.U16(coff + 16);
  const size_t optional = coff + 20;
  const uint16_t magic = pe.U16(optional);
  if (magic != 0x10B && magic != 0x20B) Bad("unknown optional header");
  // The data directory count and table sit at different offsets in the 32-bit (0x10B) and 64-bit
  // (0x20B) optional header.
  const size_t directoryCount = pe.U32(optional + (magic == 0x10B ? 92 : 108));
  const size_t directories = optional + (magic == 0x10B ? 96 : 112);
  // Directory 2 is the resource table and each directory takes 8 bytes of address and size, so
  // three must fit the optional header; without a resource table the answer is nothing rather than
  // an error.
  if (directoryCount < 3 || directories + 3 * 8 > optional + optionalSize) return std::nullopt;
  const uint32_t resourceRva = pe.U32(directories + 2 * 8);
  if (resourceRva == 0) return std::nullopt;
  const size_t sections = optional + optionalSize;
  // Each section header is 40 bytes, with its virtual address, raw size and raw offset at 12, 16
  // and 20.
  pe.Need(sections, sectionCount * 40);
  // File offset of an address inside a section's raw data, with `count` bytes available.
  const auto offsetOf = [&](uint32_t rva, size_t count) -> size_t {
    for (size_t i = 0; i < sectionCount; ++i) {
      const size_t s = sections + i * 40;
      const uint32_t address = pe.U32(s + 12), rawSize = pe.U32(s + 16), rawOffset = pe.U32(s + 20);
      // The address must fall inside the section's raw data; subtracting first keeps address +
      // rawSize from overflowing.
      if (rva < address || rva - address >= rawSize) continue;
      const size_t within = rva - address;
      if (count > rawSize - within) Bad("resource data runs past its section");
      pe.Need(rawOffset + within, count);
      return rawOffset + within;
    }
    Bad("an address outside every section");
  };
  const size_t root = offsetOf(resourceRva, 16);
  // Entry `index` of the directory at `offset` (relative to the resource root).
  const auto findEntry = [&](size_t directory, bool wantId,
                             uint32_t id) -> std::optional<uint32_t> {
    pe.Need(directory, 16);
    // Named and id entries are counted together, 8 bytes each after the 16-byte directory header.
    const size_t count = static_cast<size_t>(pe.U16(directory + 12)) + pe.U16(directory + 14);
    pe.Need(directory + 16, count * 8);
    for (size_t i = 0; i < count; ++i) {
      const size_t entry = directory + 16 + i * 8;
      // With wantId false the first entry is taken whatever its id.
      if (!wantId || pe.U32(entry) == id) return pe.U32(entry + 4);
    }
    return std::nullopt;
  };
  constexpr uint32_t kVersionType = 16;
  constexpr uint32_t kSubdirectory = 0x80000000;
  size_t directory = root;
  // Type, then name, then language: the first entry of each level below the version type.
  for (int level = 0; level < 3; ++level) {
    const std::optional<uint32_t> next = findEntry(directory, level == 0, kVersionType);
    if (!next) return std::nullopt;
    const bool isDirectory = (*next & kSubdirectory) != 0;
    // The first two levels must lead to subdirectories and the third to a data entry.
    if (isDirectory != (level < 2)) Bad("the resource directory has the wrong shape");
    // Offsets within the resource data are relative to its root, with the high bit marking a
    // subdirectory.
    directory = root + (*next & ~kSubdirectory);
  }
  pe.Need(directory, 16);
  // A data entry holds the data's address and size; the address is mapped through the sections
  // again.
  const uint32_t dataRva = pe.U32(directory), dataSize = pe.U32(directory + 4);
  const size_t data = offsetOf(dataRva, dataSize);
  const std::span<const uint8_t> bytes = pe.Bytes(data, dataSize);
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

std::pair<uint32_t, uint32_t> ParseVersionNumber(std::string_view text) {
  uint32_t parts[4] = {};
  for (int i = 0; i < 4 && !text.empty(); ++i) {
    const size_t dot = text.find('.');
    const std::string_view part = text.substr(0, dot);
    unsigned value = 0;
    // A part not starting with digits leaves value 0; parts above 0xFFFF are clamped.
    std::from_chars(part.data(), part.data() + part.size(), value);
    parts[i] = std::min(value, 0xFFFFu);
    text = dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1);
  }
  return {parts[0] << 16 | parts[1], parts[2] << 16 | parts[3]};
}

const std::vector<uint8_t>& OwnVersionResource() {
  // Built on first use and kept for the rest of the process.
  static const std::vector<uint8_t> resource = [] {
    TVersionInfo info;
    TFixedFileInfo fixed;
    // The build's version string fills both the file and product versions.
    const auto [ms, ls] = ParseVersionNumber(ZKT_VERSION);
    fixed.FileVersionMS = fixed.ProductVersionMS = ms;
    fixed.FileVersionLS = fixed.ProductVersionLS = ls;
    info.Fixed = fixed;
    const String version = AsciiToString(ZKT_VERSION);
    info.Tables.push_back({u"040904B0",
                           {{u"CompanyName", u""},
                            {u"FileDescription", u"ZKT-Tools for Linux"},
                            {u"FileVersion", version},
                            {u"ProductName", u"ZKT-Tools for Linux"},
                            {u"ProductVersion", version}}});
    info.Translations.push_back({0x0409, 1200});
    return BuildVersionResource(info);
  }();
  return resource;
}

std::optional<TVersionInfo> ReadFileVersionInfo(const String& fileName) {
  const std::string path = StringToUtf8(fileName);
  std::error_code ignored;
  // An error while comparing the paths counts as a different file.
  if (std::filesystem::equivalent(path, ExecutablePath(), ignored))
    return ParseVersionResource(OwnVersionResource());
  const auto image = ReadWholeFile(path);
  if (!image) return std::nullopt;
  try {
    const auto resource = FindVersionResourceInPE(*image);
    if (!resource) return std::nullopt;
    return ParseVersionResource(*resource);
  } catch (const EVersionInfoError&) {
    return std::nullopt;
  }
}

}  // namespace vcl
