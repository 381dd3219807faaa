// The system information component: the facts read from a folder of sample files, what
// stays unknown without them, the load between two refreshes, refreshing on the timer and a
// refresh handler that frees the component.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/tests/core_test_support.h"
#include "platform/os/tests/temp_dir.h"
#include "system/zkt_sys_info.h"

namespace zkt {
namespace {

constexpr uint64_t kKiB = 1024;

void WriteFile(const std::string& path, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path) << text;
}

class SysInfoTest : public testing::HeadlessClockTest {};

TEST_F(SysInfoTest, ReadsTheFactsUnderItsRoot) {
  TZKTSysInfo info(nullptr);
  info.SetSystemRoot(ZKT_SYS_INFO_SAMPLES);
  info.Refresh();
  EXPECT_EQ(info.SystemName(), u"Fjord Linux 24.10");
  EXPECT_EQ(info.SystemId(), u"fjord");
  EXPECT_EQ(info.ProcessorModel(), u"Example Core 7 @ 3.10GHz");
  EXPECT_EQ(info.ProcessorCount(), 2);
  EXPECT_EQ(info.ProcessorLoad(), 0);  // one reading only
  EXPECT_EQ(info.MemoryTotal(), 8388608 * kKiB);
  EXPECT_EQ(info.MemoryAvailable(), 4194304 * kKiB);
  EXPECT_EQ(info.SwapTotal(), 2097152 * kKiB);
  EXPECT_EQ(info.SwapFree(), 1572864 * kKiB);
  EXPECT_DOUBLE_EQ(info.Uptime(), 93784.5);

  // The mount table's volumes, the system's own file systems and a malformed line left out;
  // the root is asked for its space, a mount point that does not exist here is not.
  ASSERT_EQ(info.Volumes().size(), 2u);
  EXPECT_EQ(info.Volumes()[0].MountPoint, u"/");
  EXPECT_GT(info.Volumes()[0].Size, 0u);
  EXPECT_LE(info.Volumes()[0].Free, info.Volumes()[0].Size);
  EXPECT_EQ(info.Volumes()[1].MountPoint, u"/mnt/My Disk");
  EXPECT_EQ(info.Volumes()[1].Size, 0u);

  // What the running process and the display tell.
  EXPECT_FALSE(info.UserName().empty());
  EXPECT_FALSE(info.HostName().empty());
  EXPECT_EQ(info.KernelName(), u"Linux");
  EXPECT_FALSE(info.KernelRelease().empty());
  EXPECT_FALSE(info.Locale().empty());
  ASSERT_FALSE(info.Screens().empty());
  EXPECT_TRUE(info.Screens()[0].Primary);
  EXPECT_GT(info.Screens()[0].Bounds.Width(), 0);
}

TEST_F(SysInfoTest, FactsWithoutTheirFilesAreUnknown) {
  const vcl::testing::TempDir empty;
  WriteFile(empty.File("proc/meminfo"), "MemTotal: lots\n");
  TZKTSysInfo info(nullptr);
  info.SetSystemRoot(empty.Path());
  info.Refresh();
  EXPECT_EQ(info.SystemName(), u"Linux");
  EXPECT_EQ(info.ProcessorModel(), u"");
  EXPECT_EQ(info.ProcessorCount(), 0);
  EXPECT_EQ(info.MemoryTotal(), 0u);
  EXPECT_EQ(info.Uptime(), 0.0);
  EXPECT_TRUE(info.Volumes().empty());
}

TEST_F(SysInfoTest, LoadIsTheBusyShareBetweenRefreshes) {
  const vcl::testing::TempDir root;
  TZKTSysInfo info(nullptr);
  info.SetSystemRoot(root.Path());
  WriteFile(root.File("proc/stat"), "cpu  100 0 100 700 100 0 0 0\n");
  info.Refresh();
  WriteFile(root.File("proc/stat"), "cpu  160 0 100 720 120 0 0 0\n");
  info.Refresh();
  EXPECT_EQ(info.ProcessorLoad(), 60);
  WriteFile(root.File("proc/stat"), "garbage\n");
  info.Refresh();
  EXPECT_EQ(info.ProcessorLoad(), 0);
  // After an unreadable reading the next one has nothing to compare with.
  WriteFile(root.File("proc/stat"), "cpu  200 0 100 720 120 0 0 0\n");
  info.Refresh();
  EXPECT_EQ(info.ProcessorLoad(), 0);
}

TEST_F(SysInfoTest, AutoRefreshRunsOnTheTimer) {
  TZKTSysInfo info(nullptr);
  info.SetSystemRoot(ZKT_SYS_INFO_SAMPLES);
  int refreshes = 0;
  info.OnRefresh = [&](vcl::TObject* sender) {
    EXPECT_EQ(sender, &info);
    ++refreshes;
  };
  info.SetRefreshInterval(500);
  Run(10);
  EXPECT_EQ(refreshes, 0);  // not on by default
  info.SetAutoRefresh(true);
  Run(20);  // one second
  EXPECT_EQ(refreshes, 2);
  info.SetRefreshInterval(0);  // the default, a second
  Run(20);
  EXPECT_EQ(refreshes, 3);
  info.SetAutoRefresh(false);
  Run(40);
  EXPECT_EQ(refreshes, 3);
}

TEST_F(SysInfoTest, ARefreshHandlerMayFreeTheComponent) {
  auto* info = new TZKTSysInfo(nullptr);
  info->SetSystemRoot(ZKT_SYS_INFO_SAMPLES);
  int refreshes = 0;
  info->OnRefresh = [&](vcl::TObject* sender) {
    ++refreshes;
    delete sender;
  };
  info->SetRefreshInterval(100);
  info->SetAutoRefresh(true);
  Run(10);
  EXPECT_EQ(refreshes, 1);
}

}  // namespace
}  // namespace zkt
