/*
 * Checks how GetSpecialFolder maps folder kinds onto HOME and the XDG variables. Only absolute XDG
 * values are used; otherwise the defaults under HOME apply. The fixture saves the three variables
 * before each test and restores them afterwards, so setenv calls here do not leak into other
 * tests.
 */
#include "platform/os/standard_folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/os/tests/temp_dir.h"

namespace vcl {
namespace {

class SpecialFoldersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Save("HOME");
    Save("XDG_CONFIG_HOME");
    Save("XDG_DATA_HOME");
  }
  void TearDown() override {
    // A variable that was absent is unset again rather than set to an empty value.
    for (const auto& [name, value] : saved_) {
      if (value)
        setenv(name.c_str(), value->c_str(), 1);
      else
        unsetenv(name.c_str());
    }
  }
  void Save(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    // nullopt records "was unset", which is kept apart from a variable set to the empty string.
    saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
  }

  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(SpecialFoldersTest, FollowTheXdgVariablesAndTheirDefaults) {
  testing::TempDir dir;
  setenv("HOME", dir.Path().c_str(), 1);
  setenv("XDG_CONFIG_HOME", (dir.Path() + "/conf").c_str(), 1);
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(GetSpecialFolder(TSpecialFolder::AppData), dir.Path() + "/conf");
  EXPECT_EQ(GetSpecialFolder(TSpecialFolder::LocalAppData), dir.Path() + "/.local/share");
  EXPECT_EQ(GetSpecialFolder(TSpecialFolder::Windows), dir.Path() + "/conf/zkt-tools");
  // The second argument true also creates the folder, which the next check confirms.
  EXPECT_EQ(GetSpecialFolder(TSpecialFolder::System, true),
            dir.Path() + "/.local/share/zkt-tools/system");
  EXPECT_TRUE(std::filesystem::is_directory(dir.Path() + "/.local/share/zkt-tools/system"));
  // A relative XDG_CONFIG_HOME is ignored, and AppData falls back to HOME/.config.
  setenv("XDG_CONFIG_HOME", "relative/ignored", 1);
  EXPECT_EQ(GetSpecialFolder(TSpecialFolder::AppData), dir.Path() + "/.config");
  EXPECT_EQ(GetSpecialFolder(TSpecialFolder::Program),
            std::filesystem::path(ExecutablePath()).parent_path().string());
  EXPECT_EQ(GetSpecialFolderPath(TSpecialFolder::AppData), Utf8ToString(dir.Path() + "/.config"));
}

}  // namespace
}  // namespace vcl
