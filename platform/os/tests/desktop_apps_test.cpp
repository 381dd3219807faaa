// Desktop entries, their Exec lines and the default application of a MIME type, read from a
// private set of XDG folders.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/desktop_entry.h"
#include "platform/os/mime_apps.h"
#include "platform/os/mime_type.h"
#include "platform/os/tests/temp_dir.h"

namespace vcl {
namespace {

using Args = std::vector<std::string>;

TEST(DesktopExecTest, SplitsByTheQuotingRulesAndDropsFieldCodes) {
  const struct {
    const char* exec;
    std::optional<Args> argv;
  } cases[] = {
      {"gedit %U", Args{"gedit"}},
      {"  viewer   --new-window  %f ", Args{"viewer", "--new-window"}},
      {R"("/opt/My App/run" "a b" c)", Args{"/opt/My App/run", "a b", "c"}},
      {R"(sh -c "echo \"\$HOME\" \\ \`x\`")", Args{"sh", "-c", R"(echo "$HOME" \ `x`)"}},
      {R"(tool "a\nb")", Args{"tool", R"(a\nb)"}},
      {"run --file=%f --rate=50%%", Args{"run", "--file=", "--rate=50%"}},
      {"run %i %c %k %d %D %n %N %v %m", Args{"run"}},
      {R"(run "")", Args{"run", ""}},
      {R"(run "open)", std::nullopt},
      {"run %z", std::nullopt},
      {"run %", std::nullopt},
      {"%f", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitDesktopExec(c.exec), c.argv) << c.exec;
}

TEST(DesktopEntryTest, ReadsTheDesktopEntryGroupOnly) {
  const auto entry = ParseDesktopEntry(
      "# comment\n[Other]\nExec=wrong\n[Desktop Entry]\r\nType=Application\nName=Note Pad\n"
      "Name[de]=Notizblock\nExec=notepad\\s--x \"a\\\\\\\\b\" %F\nTerminal=true\nHidden=false\n"
      "no equals sign\n[Desktop Action new]\nExec=also wrong\n");
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->Type, "Application");
  EXPECT_EQ(entry->Name, "Note Pad");
  EXPECT_EQ(entry->Exec, "notepad --x \"a\\\\b\" %F");
  EXPECT_EQ(SplitDesktopExec(entry->Exec), (Args{"notepad", "--x", "a\\b"}));
  EXPECT_TRUE(entry->Terminal);
  EXPECT_FALSE(entry->Hidden);
  EXPECT_FALSE(ParseDesktopEntry("[Other]\nExec=x\n"));
  EXPECT_FALSE(ParseDesktopEntry(""));
}

TEST(DesktopEntryTest, SkipsOverlongLinesAndReadsNoFurtherThanItsBound) {
  const std::string longLine = "Exec=" + std::string(kDesktopEntryMaxLine, 'x') + "\n";
  const auto entry = ParseDesktopEntry("[Desktop Entry]\n" + longLine + "Name=kept\n");
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->Exec, "");
  EXPECT_EQ(entry->Name, "kept");
  std::string big = "[Desktop Entry]\n";
  while (big.size() < kDesktopEntryMaxBytes) big += "# filler line\n";
  EXPECT_EQ(ParseDesktopEntry(big + "Name=beyond\n")->Name, "");
}

// XDG folders of the test's own, restored afterwards.
class DesktopAppsTest : public ::testing::Test {
 protected:
  DesktopAppsTest() {
    for (const char* name : kVariables) {
      const char* value = std::getenv(name);
      if (value) saved_.emplace_back(name, value);
    }
    setenv("XDG_CONFIG_HOME", dir_.File("config").c_str(), 1);
    setenv("XDG_CONFIG_DIRS", dir_.File("etc").c_str(), 1);
    setenv("XDG_DATA_HOME", dir_.File("data").c_str(), 1);
    setenv("XDG_DATA_DIRS", dir_.File("share").c_str(), 1);
  }
  ~DesktopAppsTest() override {
    for (const char* name : kVariables) unsetenv(name);
    for (const auto& [name, value] : saved_) setenv(name.c_str(), value.c_str(), 1);
  }
  void Write(const std::string& relative, const std::string& text) {
    const std::filesystem::path path = dir_.File(relative);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }

  static constexpr const char* kVariables[] = {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS",
                                               "XDG_DATA_HOME", "XDG_DATA_DIRS"};
  testing::TempDir dir_;
  std::vector<std::pair<std::string, std::string>> saved_;
};

TEST_F(DesktopAppsTest, TheFirstListNamingAnInstalledEntryDecides) {
  Write("share/mime/globs2", "50:text/x-zkt:*.zkt\n");
  Write("data/applications/mine.desktop", "[Desktop Entry]\nExec=mine\n");
  Write("share/applications/theirs.desktop", "[Desktop Entry]\nExec=theirs\n");
  Write("etc/mimeapps.list", "[Default Applications]\ntext/x-zkt=theirs.desktop\n");
  EXPECT_EQ(FileMimeType(dir_.File("a.zkt")), "text/x-zkt");
  EXPECT_EQ(DefaultApplication("text/x-zkt"), dir_.File("share/applications/theirs.desktop"));
  // The user's list comes first; an entry it names that is not installed is passed over.
  Write("config/mimeapps.list",
        "[Added Associations]\ntext/x-zkt=theirs.desktop\n[Default Applications]\n"
        "text/x-zkt = gone.desktop; mine.desktop;\n");
  EXPECT_EQ(DefaultApplication("text/x-zkt"), dir_.File("data/applications/mine.desktop"));
  EXPECT_EQ(DefaultApplication("text/x-other"), std::nullopt);
  EXPECT_EQ(FindDesktopFile("../share/applications/theirs.desktop"), std::nullopt);
  EXPECT_EQ(FindDesktopFile(".hidden.desktop"), std::nullopt);
}

TEST_F(DesktopAppsTest, ListsAreAskedInTheirOrder) {
  EXPECT_EQ(
      MimeAppsListFiles(),
      (std::vector<std::string>{dir_.File("config/mimeapps.list"), dir_.File("etc/mimeapps.list"),
                                dir_.File("data/applications/mimeapps.list"),
                                dir_.File("share/applications/mimeapps.list")}));
}

}  // namespace
}  // namespace vcl
