// The user's folders from user-dirs.dirs: "$HOME/…" and absolute values, quoting and escapes,
// comments, the last line winning, and the values that name no usable folder; the documents
// folder falls back to the home folder.

#include <gtest/gtest.h>

#include <fstream>

#include "platform/os/standard_folders.h"
#include "platform/os/tests/temp_dir.h"
#include "platform/os/user_dirs.h"

namespace vcl {
namespace {

// The third argument stands for the home folder that "$HOME" expands to. Only quoted values count,
// and "$HOME" must be followed by '/' or the closing quote. A trailing slash is dropped except
// from "/". A later relative line leaves the earlier value in place, other keys give nothing, and
// text after the closing quote refuses the line.
TEST(UserDirs, ValuesAsTheDesktopWritesThem) {
  const struct {
    const char* content;
    std::optional<std::string> expected;
  } cases[] = {
      {"XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n", "/home/u/Documents"},
      {"# comment\n  XDG_DOCUMENTS_DIR = \"/data/docs/\"\r\n", "/data/docs"},
      {"XDG_DOCUMENTS_DIR=\"$HOME\"", "/home/u"},
      {"XDG_DOCUMENTS_DIR=\"$HOME/My \\\"Papers\\\"\"", "/home/u/My \"Papers\""},
      {"XDG_DOCUMENTS_DIR=\"$HOME/a\"\nXDG_DOCUMENTS_DIR=\"$HOME/b\"", "/home/u/b"},
      {"XDG_DOCUMENTS_DIR=\"$HOME/a\"\nXDG_DOCUMENTS_DIR=\"relative\"", "/home/u/a"},
      {"XDG_DOCUMENTS_DIR=$HOME/unquoted", std::nullopt},
      {"XDG_DOCUMENTS_DIR=\"$HOMEX/a\"", std::nullopt},
      {"XDG_DOCUMENTS_DIR=\"\"", std::nullopt},
      {"XDG_DOCUMENTS_DIR=\"/\"", "/"},
      {"XDG_DOWNLOAD_DIR=\"$HOME/Downloads\"", std::nullopt},
      {"XDG_DOCUMENTS_DIR=\"$HOME/\"\"\"", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ParseUserDir(c.content, "XDG_DOCUMENTS_DIR", "/home/u"), c.expected) << c.content;
}

// With XDG_CONFIG_HOME pointing at an empty folder there is no user-dirs.dirs, so the home folder
// is used; after the file is written, its absolute value is used.
TEST(UserDirs, DocumentsFolderFromTheUsersFileOrHome) {
  testing::TempDir folder;
  const char* oldConfig = std::getenv("XDG_CONFIG_HOME");
  // Copied before setenv, since the pointer getenv returned may not survive a change to the
  // environment.
  const std::string saved = oldConfig != nullptr ? oldConfig : "";
  setenv("XDG_CONFIG_HOME", folder.Path().c_str(), 1);
  EXPECT_EQ(UserDocumentsFolder(), HomeFolder());
  std::ofstream(folder.File("user-dirs.dirs")) << "XDG_DOCUMENTS_DIR=\"/srv/papers\"\n";
  EXPECT_EQ(UserDocumentsFolder(), "/srv/papers");
  if (oldConfig != nullptr)
    setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  else
    unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
}  // namespace vcl
