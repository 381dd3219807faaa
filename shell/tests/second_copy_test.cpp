// A second Panoshow on the same display: it hands its command line to the first through the
// splash's single-instance component and ends before it makes its main window, while the
// first runs on.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/os/tests/temp_dir.h"
#include "testing/virtual_x_server.h"

namespace {

using namespace std::chrono_literals;

TEST(SecondCopy, EndsAtOnceAndLeavesTheFirstRunning) {
  if (!vcl::TVirtualXServer::Installed()) GTEST_SKIP() << "Xvfb is not installed";
  vcl::TVirtualXServer server;
  ASSERT_NE(server.Connection(), nullptr);
  vcl::testing::TempDir runtime;  // made closed to others, as a runtime folder must be
  vcl::testing::TempDir home;
  const std::vector<std::string> env = {
      "env", "DISPLAY=" + server.Name(), "XDG_RUNTIME_DIR=" + runtime.Path(),
      "XDG_CONFIG_HOME=" + home.File("config"), "XDG_DATA_HOME=" + home.File("data")};
  std::vector<std::string> first_argv = env;
  first_argv.push_back(PANOSHOW_PATH);
  vcl::TProcessGuard first(first_argv);
  const std::string lock = runtime.Path() + "/zkt-tools/panoshow.lock";
  ASSERT_TRUE(vcl::WaitUntil([&] { return std::filesystem::exists(lock); }, 120s));

  std::vector<std::string> second_argv = env;
  second_argv.push_back(PANOSHOW_PATH);
  vcl::TProcessGuard second(second_argv);
  ASSERT_TRUE(second->WaitFor(60000)) << "the second copy did not end";
  EXPECT_EQ(second->ExitCode(), 0);
  EXPECT_TRUE(first->Running());
}

}  // namespace
