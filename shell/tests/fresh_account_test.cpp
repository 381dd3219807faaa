// Panoshow on an account as on first login: HOME an empty folder and no XDG configuration,
// data or cache folders set. It starts and ends cleanly twice, and the second run finds what
// the first left.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "platform/os/tests/temp_dir.h"
#include "testing/virtual_x_server.h"

namespace {

std::set<std::string> Tree(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    names.insert(std::filesystem::relative(entry.path(), folder).string());
  return names;
}

TEST(FreshAccount, PanoshowRunsTwiceOnAnEmptyHome) {
  vcl::testing::TempDir home;
  vcl::testing::TempDir runtime;  // the instance channel only, apart from other tests' copies
  std::set<std::string> after_first;
  for (int run = 1; run <= 2; ++run) {
    const std::string shot = runtime.File("shot" + std::to_string(run) + ".png");
    vcl::TProcessGuard panoshow({"env", "-u", "XDG_CONFIG_HOME", "-u", "XDG_DATA_HOME", "-u",
                                 "XDG_CACHE_HOME", "-u", "DISPLAY", "HOME=" + home.Path(),
                                 "XDG_RUNTIME_DIR=" + runtime.Path(), PANOSHOW_PATH, "--headless",
                                 "--screenshot", shot});
    ASSERT_TRUE(panoshow->WaitFor(180000)) << "run " << run << " did not end";
    EXPECT_EQ(panoshow->ExitCode(), 0) << "run " << run;
    EXPECT_TRUE(std::filesystem::exists(shot)) << "run " << run;
    if (run == 1) after_first = Tree(home.Path());
  }
  // The second run kept to what the first made: nothing stray, nothing lost.
  EXPECT_EQ(Tree(home.Path()), after_first);
}

}  // namespace
