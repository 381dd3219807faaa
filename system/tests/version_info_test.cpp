// Version information of the running program (its embedded version block) and of Windows
// executables built by hand: string tables with and without translations, the fixed block's
// flags, system, type and subtype, attributes and times, and files that are missing.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "platform/base/form_streaming.h"
#include "platform/os/date_format.h"
#include "platform/os/date_time.h"
#include "platform/os/tests/temp_dir.h"
#include "platform/os/version_info.h"
#include "system/zkt_language_names.h"
#include "system/zkt_version_info.h"

namespace zkt {
namespace {

using vcl::String;

// Appends the value low byte first. The casts drop bits above 16.
void PutU16(std::vector<uint8_t>& out, uint32_t value) {
  out.push_back(static_cast<uint8_t>(value));
  out.push_back(static_cast<uint8_t>(value >> 8));
}

// Low half first, giving four little-endian bytes.
void PutU32(std::vector<uint8_t>& out, uint32_t value) {
  PutU16(out, value & 0xFFFF);
  PutU16(out, value >> 16);
}

// A Windows executable reduced to what a version lookup reads: DOS stub, PE header, one
// ".rsrc" section whose directory leads (type 16, name 1, one language) to `resource`.
std::vector<uint8_t> HandBuiltExecutable(const std::vector<uint8_t>& resource) {
  constexpr uint32_t kSectionRva = 0x1000;
  constexpr uint32_t kFileAlign = 0x200;
  std::vector<uint8_t> rsrc;
  // Each level has 12 zeroed header bytes, then the named and id entry counts, then one 8-byte id
  // entry. The high bit in an offset marks a further directory.
  const auto level = [&](uint32_t id, uint32_t offset) {
    rsrc.resize(rsrc.size() + 12, 0);
    PutU16(rsrc, 0);  // named entries
    PutU16(rsrc, 1);  // id entries
    PutU32(rsrc, id);
    PutU32(rsrc, offset);
  };
  // Each level is 24 bytes long, so the levels sit at 0, 0x18 and 0x30, and each offset points at
  // the next one. The language entry points at the data entry at 0x48.
  level(16, 0x80000018);
  level(1, 0x80000030);
  level(0x0409, 0x48);
  // The data entry gives the resource's address as the section address plus 0x58, where the
  // resource bytes begin.
  PutU32(rsrc, kSectionRva + 0x58);
  PutU32(rsrc, static_cast<uint32_t>(resource.size()));
  // Zeroes the data entry's code page and reserved words, up to 0x58.
  rsrc.resize(0x58, 0);
  rsrc.insert(rsrc.end(), resource.begin(), resource.end());

  std::vector<uint8_t> image(0x40, 0);
  image[0] = 'M';
  image[1] = 'Z';
  // The PE header offset at 0x3C points just past the 64-byte DOS header.
  image[0x3C] = 0x40;
  PutU32(image, 0x00004550);  // "PE\0\0"
  PutU16(image, 0x14C);       // i386
  PutU16(image, 1);           // one section
  // Zeroes the time stamp, the symbol table pointer and the symbol count.
  image.resize(image.size() + 12, 0);
  PutU16(image, 224);  // optional header size
  PutU16(image, 0x102);
  std::vector<uint8_t> optional(224, 0);
  optional[0] = 0x0B;  // PE32
  optional[1] = 0x01;
  optional[92] = 16;  // data directories
  std::vector<uint8_t> directory;
  PutU32(directory, kSectionRva);
  PutU32(directory, static_cast<uint32_t>(rsrc.size()));
  // Data directories start at offset 96, 8 bytes each. The resource table is the third one, and it
  // covers all of the .rsrc data.
  std::copy(directory.begin(), directory.end(), optional.begin() + 96 + 16);
  image.insert(image.end(), optional.begin(), optional.end());
  const std::string name = ".rsrc";
  image.insert(image.end(), name.begin(), name.end());
  // Pads the name to 8 bytes. The virtual size, address, raw size and the 0x200 file offset
  // follow.
  image.resize(image.size() + 3, 0);
  PutU32(image, static_cast<uint32_t>(rsrc.size()));
  PutU32(image, kSectionRva);
  PutU32(image, static_cast<uint32_t>(rsrc.size()));
  PutU32(image, kFileAlign);
  // Zeroes the relocation and line number fields and the characteristics, ending the 40-byte
  // section header.
  image.resize(image.size() + 16, 0);
  // The headers end below 0x200, so this padding puts the section data at the file offset the
  // section header gives.
  image.resize(kFileAlign, 0);
  image.insert(image.end(), rsrc.begin(), rsrc.end());
  return image;
}

class VersionInfoTest : public ::testing::Test {
 protected:
  String Write(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::ofstream(folder_.File(name), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return vcl::Utf8ToString(folder_.File(name));
  }
  String WriteExecutable(const std::string& name, const vcl::TVersionInfo& info) {
    return Write(name, HandBuiltExecutable(vcl::BuildVersionResource(info)));
  }

  vcl::testing::TempDir folder_;
  // With no file name set, the component shows the running program.
  TZKTVersionInfo version_{nullptr};
};

TEST_F(VersionInfoTest, TheRunningProgramShowsItsEmbeddedVersionBlock) {
  EXPECT_EQ(version_.CompanyName(), u"ZKT-Tools");
  EXPECT_EQ(version_.ProductName(), u"System tests");
  EXPECT_EQ(version_.FileDescription(), u"Tests of the system components");
  EXPECT_EQ(version_.Comments(), u"");
  EXPECT_EQ(version_.Language(), u"English (United States)");
  EXPECT_EQ(version_.FileOs(), foNT);
  EXPECT_EQ(version_.FileTyp(), ftAPP);
  EXPECT_EQ(version_.FileSubTyp(), u"0");
  EXPECT_FALSE(version_.LastModified().empty());
  EXPECT_FALSE(version_.Directory());
  EXPECT_EQ(version_.LargeIcons()->Width(), 32);
  EXPECT_EQ(version_.SmallIcons()->Width(), 16);
}

// Read from a form file, the component reads the running program once, when it is loaded.
TEST_F(VersionInfoTest, OneReadFromAFormFileShowsTheRunningProgramWhenLoaded) {
  const std::string text =
      "object Holder: TComponent\n"
      "  object Versions: TZKTVersionInfo\n"
      "  end\n"
      "end\n";
  vcl::TComponent root(nullptr);
  vcl::ReadComponentForm(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()),
                         &root);
  const auto* read = dynamic_cast<const TZKTVersionInfo*>(root.FindComponent(u"Versions"));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->CompanyName(), u"ZKT-Tools");
  EXPECT_FALSE(read->LastModified().empty());
}

// The fixed block's OS, type, subtype and flags map to enums and flags. A subtype with no name
// comes back as its decimal number.
TEST_F(VersionInfoTest, FixedBlocksAndTablesOfHandBuiltExecutables) {
  struct Case {
    const char* name;
    uint32_t os, type, subtype, flags;
    TZKTFileOs expectedOs;
    TZKTFileTyp expectedType;
    const char16_t* expectedSubtype;
  };
  const Case cases[] = {
      {"font.exe", 0x40004, 4, 3, 0x01, foNT, ftFONT, u"TrueType"},
      {"driver.exe", 0x10001, 3, 12, 0x3F, foDOS, ftDRV, u"12"},
      {"printer.exe", 0x20000, 3, 1, 0x22, foOS216, ftDRV, u"Printer"},
      {"lib.exe", 0x30000, 7, 5, 0, foOS232, ftSTATIC_LIB, u"5"},
      {"odd.exe", 0x50000, 6, 0, 0x40, foUNKNOWN, ftUNKNOWN, u"0"},
  };
  for (const Case& c : cases) {
    vcl::TVersionInfo info;
    vcl::TFixedFileInfo fixed;
    fixed.FileOS = c.os;
    fixed.FileType = c.type;
    fixed.FileSubtype = c.subtype;
    fixed.FileFlags = c.flags;
    info.Fixed = fixed;
    // The key 040704B0 matches translation 0x0407 with code page 1200, which is 0x04B0.
    info.Tables.push_back({u"040704B0", {{u"CompanyName", u"Beispiel"}}});
    info.Translations.push_back({0x0407, 1200});
    // Setting a file name makes the component read that file.
    version_.SetRetrieveFilename(WriteExecutable(c.name, info));
    EXPECT_EQ(version_.FileOs(), c.expectedOs) << c.name;
    EXPECT_EQ(version_.FileTyp(), c.expectedType) << c.name;
    EXPECT_EQ(version_.FileSubTyp(), c.expectedSubtype) << c.name;
    EXPECT_EQ(version_.Debug(), (c.flags & 1) != 0) << c.name;
    EXPECT_EQ(version_.SpecialBuild(), (c.flags & 0x20) != 0) << c.name;
    EXPECT_EQ(version_.CompanyName(), u"Beispiel");
    EXPECT_EQ(version_.Language(), u"German (Germany)");
  }
}

// Both tables are US English, and the one with code page 04E4 is read. Comments ends at its
// embedded zero, so it reads empty.
TEST_F(VersionInfoTest, WithoutATranslationTheUsEnglishMultilingualTableIsRead) {
  vcl::TVersionInfo info;
  info.Fixed = vcl::TFixedFileInfo{};
  info.Tables.push_back({u"040904B0", {{u"CompanyName", u"Unicode table"}}});
  info.Tables.push_back(
      {u"040904E4", {{u"CompanyName", u"Multilingual"}, {u"Comments", String(u"\0tail", 5)}}});
  version_.SetRetrieveFilename(WriteExecutable("plain.exe", info));
  EXPECT_EQ(version_.CompanyName(), u"Multilingual");
  EXPECT_EQ(version_.Comments(), u"");
  EXPECT_EQ(version_.Language(), u"");
}

// The leading dot makes the file hidden. Mode 0444 makes it read-only for everyone except root,
// who is not bound by permission bits.
TEST_F(VersionInfoTest, FilesWithoutVersionsStillHaveAttributesAndTimes) {
  const String text = Write(".notes.txt", {'h', 'i'});
  chmod(folder_.File(".notes.txt").c_str(), 0444);
  version_.SetRetrieveFilename(text);
  EXPECT_EQ(version_.CompanyName(), u"");
  EXPECT_EQ(version_.FileOs(), foUNKNOWN);
  EXPECT_EQ(version_.FileTyp(), ftUNKNOWN);
  EXPECT_TRUE(version_.Hidden());
  EXPECT_EQ(version_.ReadOnly(), geteuid() != 0);
  EXPECT_FALSE(version_.AnyFile());
  EXPECT_FALSE(version_.LastModified().empty());
  EXPECT_FALSE(version_.Created().empty());

  version_.SetRetrieveFilename(vcl::Utf8ToString(folder_.Path()));
  EXPECT_TRUE(version_.Directory());

  // A missing file gives empty times and strings and clears Directory.
  version_.SetRetrieveFilename(vcl::Utf8ToString(folder_.File("missing.exe")));
  EXPECT_EQ(version_.LastModified(), u"");
  EXPECT_FALSE(version_.Directory());
  EXPECT_EQ(version_.CompanyName(), u"");
}

TEST(FileTimeTextTest, DatesOutsideTheCalendarReadAsTheFirstOf1900) {
  // Seconds scaled by a million. This value, and one about 70,000 years before time 0, both fall
  // back to 1 January 1900, while time 0 does not.
  constexpr int64_t kYear10001 = (253402300800 + 86400LL * 400) * 1'000'000;
  const String first1900 = vcl::DateTimeToStr(vcl::EncodeDate(1900, 1, 1));
  EXPECT_EQ(FileTimeText(kYear10001), first1900);
  EXPECT_EQ(FileTimeText(-70'000LL * 365 * 86400 * 1'000'000), first1900);
  EXPECT_NE(FileTimeText(0), first1900);
}

TEST(LanguageNamesTest, KnownRegionsPrimaryLanguagesAndTheRest) {
  // Unknown sublanguages fall back to the primary language, zero is neutral, and anything else
  // comes back in hex.
  EXPECT_EQ(LanguageName(0x0409), u"English (United States)");
  EXPECT_EQ(LanguageName(0x1409), u"English");
  EXPECT_EQ(LanguageName(0x0000), u"Language Neutral");
  EXPECT_EQ(LanguageName(0x0477), u"Language 0x0477");
}

}  // namespace
}  // namespace zkt
