// The desktop's icon for a file: MIME types from glob patterns by weight, length and case,
// icon names with their generic fallbacks, and theme pictures by size, on a hand-made MIME
// database and icon theme.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/png_image.h"
#include "platform/os/tests/temp_dir.h"
#include "system/zkt_file_icons.h"
#include "system/zkt_version_info.h"

namespace zkt {
namespace {

class FileIconsTest : public ::testing::Test {
 protected:
  // Builds a small MIME database and two icon themes under the test folder, so no system file
  // takes part.
  FileIconsTest() {
    std::filesystem::create_directories(Mime());
    // Each line is weight:type:glob, with ":cs" marking a case-sensitive glob; the line without
    // fields must be skipped.
    std::ofstream(Mime() + "/globs2") << "# weight:type:glob\n"
                                         "50:text/plain:*.txt\n"
                                         "50:text/x-csrc:*.c\n"
                                         "50:text/x-c++src:*.c++\n"
                                         "60:text/x-makefile:Makefile:cs\n"
                                         "40:text/x-readme:read*\n"
                                         "broken line\n";
    // Maps text/x-csrc to the generic icon name text-x-script.
    std::ofstream(Mime() + "/generic-icons") << "text/x-csrc:text-x-script\n";
    Picture("hicolor", 16, "text-x-script");
    Picture("Adwaita", 32, "text-x-generic");
  }
  std::string Mime() const { return folder_.File("mime"); }
  // Writes an empty PNG of size by size pixels at
  // icons/<theme>/<size>x<size>/mimetypes/<name>.png.
  void Picture(const std::string& theme, int size, const std::string& name) {
    const std::string dir = folder_.Path() + "/icons/" + theme + "/" + std::to_string(size) + "x" +
                            std::to_string(size) + "/mimetypes";
    std::filesystem::create_directories(dir);
    vcl::TPngImage png;
    png.Bitmap().SetSize(size, size);
    const std::vector<uint8_t> bytes = png.SaveToBytes();
    std::ofstream(dir + "/" + name + ".png", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }

  vcl::testing::TempDir folder_;
};

TEST_F(FileIconsTest, MimeTypesFollowWeightLengthAndCase) {
  struct Case {
    const char* file;
    const char* type;
  };
  // readme.txt matches both *.txt (weight 50) and read* (40), and the heavier one wins; makefile
  // misses the case-sensitive Makefile glob; notes.TXT still matches *.txt.
  const Case cases[] = {{"notes.TXT", "text/plain"},
                        {"main.c", "text/x-csrc"},
                        {"main.c++", "text/x-c++src"},
                        {"Makefile", "text/x-makefile"},
                        {"makefile", "application/octet-stream"},
                        {"readme.txt", "text/plain"},
                        {"readme", "text/x-readme"},
                        {"picture.xyz", "application/octet-stream"}};
  for (const Case& c : cases)
    EXPECT_EQ(FileMimeType(folder_.File(c.file), Mime()), c.type) << c.file;
  // A folder gets inode/directory without any glob.
  EXPECT_EQ(FileMimeType(folder_.Path(), Mime()), "inode/directory");
  std::ofstream(folder_.File("tool")) << "#!/bin/sh\n";
  // An executable file that matches no glob gets application/x-executable.
  std::filesystem::permissions(folder_.File("tool"), std::filesystem::perms::owner_all);
  EXPECT_EQ(FileMimeType(folder_.File("tool"), Mime()), "application/x-executable");
  // A missing database folder gives the fallback type instead of an error.
  EXPECT_EQ(FileMimeType("x.txt", folder_.File("no-such-folder")), "application/octet-stream");
}

TEST_F(FileIconsTest, IconNamesFallBackToGenericOnesAndThemesBySize) {
  // The type's own name first, then its generic-icons entry, then text-x-generic for a text type.
  EXPECT_EQ(MimeIconNames("text/x-csrc", Mime()),
            (std::vector<std::string>{"text-x-csrc", "text-x-script", "text-x-generic"}));
  EXPECT_EQ(MimeIconNames("inode/directory", Mime()).front(), "folder");
  // The first data folder does not exist and must be skipped.
  const std::vector<std::string> data = {folder_.File("missing"), folder_.Path()};
  const auto small = FindThemeIcon(MimeIconNames("text/x-csrc", Mime()), 16, data);
  ASSERT_TRUE(small);
  EXPECT_EQ(*small, folder_.Path() + "/icons/hicolor/16x16/mimetypes/text-x-script.png");
  // At 32 pixels only Adwaita's text-x-generic exists, so the size passes over the earlier names.
  const auto large = FindThemeIcon(MimeIconNames("text/x-csrc", Mime()), 32, data);
  ASSERT_TRUE(large);
  EXPECT_EQ(*large, folder_.Path() + "/icons/Adwaita/32x32/mimetypes/text-x-generic.png");
  EXPECT_FALSE(FindThemeIcon({"nothing"}, 32, data));
}

TEST(VersionInfoIconsTest, AFileGetsTheSystemThemesIconForItsType) {
  const auto expected =
      FindThemeIcon(MimeIconNames("text/plain", "/usr/share/mime"), 32, SystemDataFolders());
  // Depends on the system's MIME database and theme, so the test is skipped where either is
  // missing.
  if (!std::filesystem::exists("/usr/share/mime/globs2") || !expected)
    GTEST_SKIP() << "no MIME database or icon theme installed";
  vcl::testing::TempDir folder;
  std::ofstream(folder.File("notes.txt")) << "notes";
  TZKTVersionInfo info(nullptr);
  info.SetRetrieveFilename(vcl::Utf8ToString(folder.File("notes.txt")));
  EXPECT_EQ(info.LargeIcons()->Count(), 1);
}

}  // namespace
}  // namespace zkt
