/*
 * Reads and writes version resources. Blocks built by hand from little-endian fields are parsed,
 * and a built resource is parsed back for its strings and translations. Each truncation of a built
 * resource must be refused. The resource is also found inside a minimal PE image written to disk,
 * and the test program's own resource must match ZKT_VERSION.
 */
#include "platform/os/version_info.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/os/standard_folders.h"
#include "platform/os/tests/temp_dir.h"

namespace vcl {
namespace {

// Little-endian, low byte first: 92 gives 0x5C, 0x00.
void PutU16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  PutU16(out, static_cast<uint16_t>(v));
  PutU16(out, static_cast<uint16_t>(v >> 16));
}
// Widens each character to one 16-bit unit and adds a 16-bit terminator: "VS_VERSION_INFO" has 15
// characters, giving 16 units or 32 bytes.
void PutText(std::vector<uint8_t>& out, const char* text) {
  for (; *text; ++text) PutU16(out, static_cast<uint8_t>(*text));
  PutU16(out, 0);
}

TEST(VersionResource, ReadsAHandWrittenFixedBlock) {
  // 92 bytes: header, "VS_VERSION_INFO" (32 bytes with its 0), 2 bytes of padding, the fixed
  // block of 52 bytes with file version 1.2.3.4 and product version 5.6.7.8.
  std::vector<uint8_t> block;
  // Header: total length 92, then the fixed block length 52, then type 0.
  PutU16(block, 92);
  PutU16(block, 52);
  PutU16(block, 0);
  PutText(block, "VS_VERSION_INFO");
  // The 6-byte header plus 32 bytes of key ends at 38; two bytes of padding place the fixed block
  // at the 32-bit boundary 40.
  PutU16(block, 0);
  for (uint32_t field : {0xFEEF04BDu, 0x00010000u, 0x00010002u, 0x00030004u, 0x00050006u,
                         0x00070008u, 0x3Fu, 0u, 0x40004u, 1u, 0u, 0u, 0u})
    PutU32(block, field);
  ASSERT_EQ(block.size(), 92u);
  const TVersionInfo info = ParseVersionResource(block);
  ASSERT_TRUE(info.Fixed);
  EXPECT_EQ(info.FileVersionText(), u"1.2.3.4");
  EXPECT_EQ(info.ProductVersionText(), u"5.6.7.8");
  EXPECT_TRUE(info.Tables.empty());

  // Offset 40 is the first byte of the signature, so changing it must make parsing throw.
  block[40] ^= 0xFF;  // the signature
  EXPECT_THROW(ParseVersionResource(block), EVersionInfoError);
}

TVersionInfo SampleInfo() {
  TVersionInfo info;
  TFixedFileInfo fixed;
  fixed.FileVersionMS = 0x00020001;
  fixed.FileVersionLS = 0x00000007;
  info.Fixed = fixed;
  info.Tables.push_back(
      {u"040904B0", {{u"CompanyName", u"Example"}, {u"FileVersion", u"2.1.0.7"}, {u"Empty", u""}}});
  info.Tables.push_back({u"040704B0", {{u"CompanyName", u"Beispiel"}}});
  info.Translations = {{0x0409, 1200}, {0x0407, 1200}};
  return info;
}

TEST(VersionResource, StringTablesAndTranslationsRoundTrip) {
  const TVersionInfo info = ParseVersionResource(BuildVersionResource(SampleInfo()));
  EXPECT_EQ(info.FileVersionText(), u"2.1.0.7");
  ASSERT_EQ(info.Tables.size(), 2u);
  // Keys match in any case, and so do table names at the next check ("040704b0").
  EXPECT_EQ(info.Value(u"companyname"), u"Example");
  EXPECT_EQ(info.Value(u"CompanyName", u"040704b0"), u"Beispiel");
  // A key with an empty value still counts as present, unlike the missing key at the next check.
  EXPECT_EQ(info.Value(u"Empty"), u"");
  EXPECT_FALSE(info.Value(u"Missing"));
  EXPECT_EQ(info.Translations, (std::vector<TVersionTranslation>{{0x0409, 1200}, {0x0407, 1200}}));
}

TEST(VersionResource, EveryTruncationIsRefusedOrReadSafely) {
  const std::vector<uint8_t> full = BuildVersionResource(SampleInfo());
  // Every proper prefix, from empty up to one byte short, must throw rather than read past the
  // end.
  for (size_t size = 0; size < full.size(); ++size) {
    const std::vector<uint8_t> part(full.begin(), full.begin() + static_cast<ptrdiff_t>(size));
    EXPECT_THROW(ParseVersionResource(part), EVersionInfoError) << size;
  }
}

// A minimal PE32 image with one section holding the resource directory.
std::vector<uint8_t> MinimalPe(const std::vector<uint8_t>& resource) {
  // 0x200 bytes of headers. Offset 0x3C holds 0x40, where the PE signature starts.
  std::vector<uint8_t> image(0x200, 0);
  image[0] = 'M';
  image[1] = 'Z';
  image[0x3C] = 0x40;
  std::vector<uint8_t> headers;
  // The signature and the 20-byte file header take 24 bytes, so the optional header begins at 0x40
  // + 24.
  PutU32(headers, 0x00004550);  // "PE\0\0"
  PutU16(headers, 0x14C);       // machine
  PutU16(headers, 1);           // sections
  PutU32(headers, 0);
  PutU32(headers, 0);
  PutU32(headers, 0);
  PutU16(headers, 224);  // optional header size
  PutU16(headers, 0x102);
  std::vector<uint8_t> optional(224, 0);
  // Magic 0x10B, little-endian, marks a PE32 optional header of 224 bytes.
  optional[0] = 0x0B;
  optional[1] = 0x01;
  optional[92] = 16;  // data directories
  const uint32_t rsrcRva = 0x1000;
  std::vector<uint8_t> rsrc;
  // Writes one 16-byte directory header with no named entries and one id entry. This makes each
  // level 24 bytes, so the levels sit at 0, 0x18 and 0x30 and the data entry at 0x48. A target
  // with the high bit set points to a subdirectory; offsets count from the start of rsrc.
  const auto directory = [&](uint32_t id, uint32_t target) {
    for (int i = 0; i < 12; ++i) rsrc.push_back(0);
    PutU16(rsrc, 0);
    PutU16(rsrc, 1);
    PutU32(rsrc, id);
    PutU32(rsrc, target);
  };
  directory(16, 0x80000018);     // type RT_VERSION → level 2 at 0x18
  directory(1, 0x80000030);      // name 1 → level 3 at 0x30
  directory(0x409, 0x48);        // language → data entry at 0x48
  // The data entry's address is an RVA, so the resource bytes at rsrc offset 0x58 are given as
  // rsrcRva + 0x58.
  PutU32(rsrc, rsrcRva + 0x58);  // data entry: address, size, code page, reserved
  PutU32(rsrc, static_cast<uint32_t>(resource.size()));
  PutU32(rsrc, 0);
  PutU32(rsrc, 0);
  rsrc.resize(0x58, 0);
  rsrc.insert(rsrc.end(), resource.begin(), resource.end());
  // Data directories start at offset 96, with 8 bytes each; entry 2, the resource table, has its
  // RVA at 96+16 and its size at 96+20. Only the low two bytes are written, so rsrc must stay
  // under 64 KiB.
  optional[96 + 16] = static_cast<uint8_t>(rsrcRva);
  optional[96 + 17] = static_cast<uint8_t>(rsrcRva >> 8);
  optional[96 + 20] = static_cast<uint8_t>(rsrc.size());
  optional[96 + 21] = static_cast<uint8_t>(rsrc.size() >> 8);
  std::vector<uint8_t> section{'.', 'r', 's', 'r', 'c', 0, 0, 0};
  PutU32(section, static_cast<uint32_t>(rsrc.size()));
  PutU32(section, rsrcRva);
  PutU32(section, static_cast<uint32_t>(rsrc.size()));
  // Raw data at file offset 0x200, exactly where rsrc is appended below, maps RVA 0x1000 to that
  // file offset.
  PutU32(section, 0x200);
  section.resize(40, 0);
  std::copy(headers.begin(), headers.end(), image.begin() + 0x40);
  std::copy(optional.begin(), optional.end(), image.begin() + 0x40 + 24);
  // The section table follows the optional header at 0x40 + 24 + 224.
  std::copy(section.begin(), section.end(), image.begin() + 0x40 + 24 + 224);
  image.insert(image.end(), rsrc.begin(), rsrc.end());
  return image;
}

TEST(VersionResource, FoundInsideAWindowsExecutable) {
  const std::vector<uint8_t> resource = BuildVersionResource(SampleInfo());
  testing::TempDir dir;
  const std::vector<uint8_t> image = MinimalPe(resource);
  std::ofstream(dir.File("app.exe"), std::ios::binary)
      .write(reinterpret_cast<const char*>(image.data()),
             static_cast<std::streamsize>(image.size()));
  const auto info = ReadFileVersionInfo(Utf8ToString(dir.File("app.exe")));
  ASSERT_TRUE(info);
  EXPECT_EQ(info->Value(u"CompanyName"), u"Example");

  std::vector<uint8_t> broken = image;
  // 0x200 + 0x18 is the level-2 directory in the file; 20 bytes in is the low byte of its entry's
  // target offset.
  broken[0x200 + 0x18 + 20] = 0x7F;  // level 2 now points far outside the section
  EXPECT_THROW(FindVersionResourceInPE(broken), EVersionInfoError);
  // Ten zero bytes are too short to hold even the offset at 0x3C.
  EXPECT_THROW(FindVersionResourceInPE(std::vector<uint8_t>(10, 0)), EVersionInfoError);
  std::ofstream(dir.File("text.txt")) << "not an executable";
  // A file that is not an executable yields an empty result instead of an exception.
  EXPECT_FALSE(ReadFileVersionInfo(Utf8ToString(dir.File("text.txt"))));
}

TEST(VersionResource, ReadsTheSeedExecutableOfTheFuzzCorpus) {
  const char* source = std::getenv("ZKT_SOURCE_DIR");
  // The seed file is found through the source tree, so the test is skipped when its location is
  // not given.
  if (!source) GTEST_SKIP() << "ZKT_SOURCE_DIR is not set";
  const auto info = ReadFileVersionInfo(
      Utf8ToString(std::string(source) + "/platform/os/fuzz/corpus/version/minimal.exe"));
  ASSERT_TRUE(info);
  EXPECT_EQ(info->FileVersionText(), u"2.1.0.7");
  EXPECT_EQ(info->Value(u"FileVersion"), u"2.1.0.7");
  EXPECT_EQ(info->Translations, (std::vector<TVersionTranslation>{{0x0409, 1200}}));
}

TEST(VersionResource, TheProgramReportsItsOwnVersion) {
  const auto info = ReadFileVersionInfo(Utf8ToString(ExecutablePath()));
  ASSERT_TRUE(info);
  const auto [ms, ls] = ParseVersionNumber(ZKT_VERSION);
  EXPECT_EQ(info->Fixed->FileVersionMS, ms);
  EXPECT_EQ(info->Fixed->FileVersionLS, ls);
  EXPECT_EQ(info->Value(u"FileVersion"), AsciiToString(ZKT_VERSION));
  // Major and minor pack into the high word, build and revision into the low word, and a missing
  // part counts as zero: "1.2.3" gives 0x00010002 and 0x00030000.
  EXPECT_EQ(ParseVersionNumber("1.2.3"), (std::pair<uint32_t, uint32_t>{0x00010002, 0x00030000}));
}

}  // namespace
}  // namespace vcl
