// Desktop entries, their Exec lines and the default application of a MIME type, read from a
// private set of XDG folders.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/desktop_applications.h"
#include "platform/os/desktop_entry.h"
#include "platform/os/icon_theme_index.h"
#include "platform/os/mime_apps.h"
#include "platform/os/mime_type.h"
#include "platform/os/tests/temp_dir.h"

namespace vcl {
namespace {

using Args = std::vector<std::string>;

TEST(DesktopExecTest, SplitsByTheQuotingRulesAndDropsFieldCodes) {
  // Field codes such as %U and %f are dropped, even from inside a word as in --file=%f, and %%
  // becomes one percent sign. Inside double quotes, a backslash escapes a quote, dollar, backquote
  // or backslash, while \n stays as two characters. An empty quoted pair is kept as an empty
  // argument. An unclosed quote, an unknown code like %z, a lone %, and a line that leaves no
  // program are refused.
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
  // Comparing optionals makes a refused line fail the check unless nullopt was expected.
  for (const auto& c : cases) EXPECT_EQ(SplitDesktopExec(c.exec), c.argv) << c.exec;
}

TEST(DesktopEntryTest, ReadsTheDesktopEntryGroupOnly) {
  // Only the Desktop Entry group is read, so the Exec lines in [Other] before it and in the action
  // group after it are ignored. The localized Name[de] does not replace Name, the group header may
  // end in CRLF, and a line without an equals sign is skipped.
  const auto entry = ParseDesktopEntry(
      "# comment\n[Other]\nExec=wrong\n[Desktop Entry]\r\nType=Application\nName=Note Pad\n"
      "Name[de]=Notizblock\nExec=notepad\\s--x \"a\\\\\\\\b\" %F\nTerminal=true\nHidden=false\n"
      "no equals sign\n[Desktop Action new]\nExec=also wrong\n");
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->Type, "Application");
  EXPECT_EQ(entry->Name, "Note Pad");
  // Value unescaping turns \s into a space and each doubled backslash into one. So the four
  // backslashes in the file become two here, and one after SplitDesktopExec removes the quotes.
  EXPECT_EQ(entry->Exec, "notepad --x \"a\\\\b\" %F");
  EXPECT_EQ(SplitDesktopExec(entry->Exec), (Args{"notepad", "--x", "a\\b"}));
  EXPECT_TRUE(entry->Terminal);
  EXPECT_FALSE(entry->Hidden);
  // A text without the group, and an empty text, give no entry at all.
  EXPECT_FALSE(ParseDesktopEntry("[Other]\nExec=x\n"));
  EXPECT_FALSE(ParseDesktopEntry(""));
}

TEST(DesktopEntryTest, SkipsOverlongLinesAndReadsNoFurtherThanItsBound) {
  // Exec= plus kDesktopEntryMaxLine characters makes a line longer than the limit. That line is
  // passed over, and the Name line after it is still read.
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
  // Only variables that were set are remembered, so the destructor's unset-then-restore leaves a
  // variable that was unset before unset again.
  DesktopAppsTest() {
    for (const char* name : kVariables) {
      const char* value = std::getenv(name);
      if (value) saved_.emplace_back(name, value);
    }
    // All four XDG lookups point inside the temporary folder, so files elsewhere on the machine
    // play no part.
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
    // Missing parent folders are created first, because the ofstream would not create them.
    std::ofstream(path) << text;
  }

  static constexpr const char* kVariables[] = {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS",
                                               "XDG_DATA_HOME", "XDG_DATA_DIRS"};
  testing::TempDir dir_;
  std::vector<std::pair<std::string, std::string>> saved_;
};

TEST_F(DesktopAppsTest, TheFirstListNamingAnInstalledEntryDecides) {
  // A globs2 line holds a weight, a type and a pattern, so names ending in .zkt get text/x-zkt.
  Write("share/mime/globs2", "50:text/x-zkt:*.zkt\n");
  Write("data/applications/mine.desktop", "[Desktop Entry]\nExec=mine\n");
  Write("share/applications/theirs.desktop", "[Desktop Entry]\nExec=theirs\n");
  Write("etc/mimeapps.list", "[Default Applications]\ntext/x-zkt=theirs.desktop\n");
  EXPECT_EQ(FileMimeType(dir_.File("a.zkt")), "text/x-zkt");
  // At this point only the system list names a default, and its entry is found under the data
  // dirs.
  EXPECT_EQ(DefaultApplication("text/x-zkt"), dir_.File("share/applications/theirs.desktop"));
  // The user's list comes first; an entry it names that is not installed is passed over.
  Write("config/mimeapps.list",
        "[Added Associations]\ntext/x-zkt=theirs.desktop\n[Default Applications]\n"
        "text/x-zkt = gone.desktop; mine.desktop;\n");
  // The Added Associations group does not set the default. The spaces around = and ; do not stop
  // the names from being found, and the search moves from gone.desktop on to mine.desktop.
  EXPECT_EQ(DefaultApplication("text/x-zkt"), dir_.File("data/applications/mine.desktop"));
  // A type that no list names has no default.
  EXPECT_EQ(DefaultApplication("text/x-other"), std::nullopt);
  // A file name that climbs out of the applications folders, or one that starts with a dot, is
  // refused.
  EXPECT_EQ(FindDesktopFile("../share/applications/theirs.desktop"), std::nullopt);
  EXPECT_EQ(FindDesktopFile(".hidden.desktop"), std::nullopt);
}

TEST_F(DesktopAppsTest, ListsAreAskedInTheirOrder) {
  // The user's config list comes first, then the config dirs, then mimeapps.list in the
  // applications folder of the data home, and last the one in the data dirs.
  EXPECT_EQ(
      MimeAppsListFiles(),
      (std::vector<std::string>{dir_.File("config/mimeapps.list"), dir_.File("etc/mimeapps.list"),
                                dir_.File("data/applications/mimeapps.list"),
                                dir_.File("share/applications/mimeapps.list")}));
}

TEST(IconThemeIndexTest, ReadsTheListedFoldersAndNoneThatLeaveTheTheme) {
  // Directories lists nine names, and only three folders remain, in listed order. A leading .., an
  // absolute path and an inner .. leave the theme and are dropped. The repeated 48x48/apps is kept
  // once, missing has no group, and bad has no numeric Size.
  const auto index = ParseIconThemeIndex(
      "[Icon Theme]\nName=Harbour\nInherits=hicolor, Harbour Dark\nDirectories=48x48/apps,"
      "scalable/apps,../escape,/abs,a/../b,16x16/places,48x48/apps,missing,bad\n"
      "[48x48/apps]\nSize=48\nContext=Applications\nType=Fixed\n"
      "[scalable/apps]\nSize=64\nType=Scalable\nMinSize=8\nMaxSize=512\n"
      "[../escape]\nSize=48\n[/abs]\nSize=48\n[a/../b]\nSize=48\n"
      "[16x16/places]\nSize=16\nScale=2\n[bad]\nSize=abc\n");
  ASSERT_TRUE(index);
  EXPECT_EQ(index->Name, "Harbour");
  // Inherits is split at commas and the space after each comma is trimmed, while the space inside
  // Harbour Dark stays.
  EXPECT_EQ(index->Inherits, (Args{"hicolor", "Harbour Dark"}));
  Args names;
  for (const TIconThemeDirectory& directory : index->Directories) names.push_back(directory.Name);
  EXPECT_EQ(names, (Args{"48x48/apps", "scalable/apps", "16x16/places"}));
  EXPECT_EQ(index->Directories[0].Context, "Applications");
  EXPECT_EQ(index->Directories[2].Scale, 2);
  // Without an Icon Theme group there is no index.
  EXPECT_FALSE(ParseIconThemeIndex("[Other]\nName=x\n"));
  const std::string longLine = "Name=" + std::string(kIconThemeIndexMaxLine, 'x') + "\n";
  // An overlong Name line is skipped, so the index still exists but with an empty Name.
  EXPECT_EQ(ParseIconThemeIndex("[Icon Theme]\n" + longLine)->Name, "");

  // A Fixed folder fits only its own size, and a Scalable one fits anything from MinSize to
  // MaxSize. A Threshold folder fits sizes within Threshold of Size: 32 with threshold 2 takes 34
  // but not 35.
  const struct {
    const char* type;
    int size, min, max, threshold, scale, asked;
    bool fits;
  } sizes[] = {
      {"Fixed", 48, 0, 0, 2, 1, 48, true},       {"Fixed", 48, 0, 0, 2, 1, 47, false},
      {"Scalable", 64, 8, 512, 2, 1, 512, true}, {"Scalable", 64, 8, 512, 2, 1, 600, false},
      {"Threshold", 32, 0, 0, 2, 1, 34, true},   {"Threshold", 32, 0, 0, 2, 1, 35, false},
      {"Threshold", 48, 0, 0, 2, 2, 48, false},  // a double-scale folder is for other screens
  };
  for (const auto& c : sizes) {
    TIconThemeDirectory directory;
    directory.Type = c.type;
    directory.Size = c.size;
    directory.MinSize = c.min;
    directory.MaxSize = c.max;
    directory.Threshold = c.threshold;
    directory.Scale = c.scale;
    EXPECT_EQ(DirectoryMatchesSize(directory, c.asked), c.fits) << c.type << " " << c.asked;
  }
}

TEST_F(DesktopAppsTest, IconsAreFoundThroughTheThemesATHemeInherits) {
  const std::string apps =
      "Directories=48x48/apps,32x32/apps\n[48x48/apps]\nSize=48\n"
      "Context=Applications\n[32x32/apps]\nSize=32\nContext=Applications\n";
  // Harbour and Base inherit each other, so a lookup has to stop at a theme it has already
  // visited.
  Write("share/icons/Harbour/index.theme", "[Icon Theme]\nName=Harbour\nInherits=Base\n" + apps);
  Write("share/icons/Base/index.theme", "[Icon Theme]\nName=Base\nInherits=Harbour\n" + apps);
  Write("share/icons/hicolor/index.theme", "[Icon Theme]\nName=Hicolor\n" + apps);
  // A theme marked Hidden is left out of the names.
  Write("share/icons/Secret/index.theme", "[Icon Theme]\nHidden=true\n");
  Write("share/icons/Harbour/48x48/apps/sail.png", "png");
  Write("share/icons/Harbour/48x48/apps/notes.txt", "no picture");
  Write("share/icons/Base/48x48/apps/boat.png", "png");
  Write("share/icons/hicolor/32x32/apps/anchor.png", "png");
  Write("share/pixmaps/buoy.png", "png");
  // IconThemeNames gives Base, Harbour and hicolor from the folders, leaving out the hidden
  // Secret.
  const std::vector<std::string> folders = IconThemeFolders();
  EXPECT_EQ(IconThemeNames(folders), (Args{"Base", "Harbour", "hicolor"}));
  // sail is in Harbour itself, while boat is only in Base. anchor exists only at size 32 in
  // hicolor, which no theme names as a parent, yet it is still found for a request of 48. buoy
  // comes from the pixmaps folder, and a name that holds a path is refused.
  const struct {
    const char* icon;
    std::optional<std::string> file;
  } cases[] = {
      {"sail", dir_.File("share/icons/Harbour/48x48/apps/sail.png")},
      {"boat", dir_.File("share/icons/Base/48x48/apps/boat.png")},  // inherited; no endless loop
      {"anchor", dir_.File("share/icons/hicolor/32x32/apps/anchor.png")},  // the nearest size
      {"buoy", dir_.File("share/pixmaps/buoy.png")},
      {"missing", std::nullopt},
      {"../Base/48x48/apps/boat", std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LookupThemeIcon(c.icon, 48, "Harbour", folders), c.file) << c.icon;
  // Only the theme's own image files are listed. notes.txt is not an image, and boat, which comes
  // from Base, is not listed.
  EXPECT_EQ(ThemeIconNames("Harbour", "Applications", 48, folders), Args{"sail"});
  // A theme name that climbs out of the icon folders gives no names.
  EXPECT_EQ(ThemeIconNames("../share", "", 48, folders), Args{});
}

TEST_F(DesktopAppsTest, ApplicationsAreListedOnceAndFoundByIdOrProgram) {
  // The viewer.desktop in the data home shadows the file of the same name in the data dirs, whose
  // Name is Shadowed.
  Write("data/applications/viewer.desktop",
        "[Desktop Entry]\nType=Application\nName=Viewer\nExec=/opt/v/viewer %f\nIcon=sail\n"
        "MimeType=image/png;image/jpeg;\n");
  Write("share/applications/viewer.desktop", "[Desktop Entry]\nType=Application\nName=Shadowed\n");
  Write("share/applications/editor.desktop",
        "[Desktop Entry]\nType=Application\nName=Editor\nExec=edit\n");
  Write("share/applications/quiet.desktop",
        "[Desktop Entry]\nType=Application\nName=Quiet\nNoDisplay=true\n");
  Write("share/applications/site.desktop", "[Desktop Entry]\nType=Link\nName=Site\n");
  // Quiet is hidden by NoDisplay and Site is a Link, so only the two applications are listed,
  // Editor before Viewer.
  const std::vector<TDesktopApplication> applications = DesktopApplications();
  Args names;
  for (const TDesktopApplication& application : applications)
    names.push_back(application.Entry.Name);
  EXPECT_EQ(names, (Args{"Editor", "Viewer"}));
  // The same entry is found by its id, by its file name, by the program path in Exec, and by
  // another path that ends in the same program name.
  for (const char* program : {"viewer", "viewer.desktop", "/opt/v/viewer", "/usr/bin/viewer"}) {
    const auto found = FindDesktopApplication(program);
    ASSERT_TRUE(found) << program;
    EXPECT_EQ(found->Path, dir_.File("data/applications/viewer.desktop"));
    EXPECT_EQ(found->Entry.Icon, "sail");
    // MimeType is split at semicolons, and the empty piece after the last one is dropped.
    EXPECT_EQ(DesktopMimeTypes(found->Entry), (Args{"image/png", "image/jpeg"}));
  }
  // A NoDisplay entry is not found by its id either, and nothing is found for an empty name.
  EXPECT_FALSE(FindDesktopApplication("quiet"));
  EXPECT_FALSE(FindDesktopApplication(""));
}

}  // namespace
}  // namespace vcl
