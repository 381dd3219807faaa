// Every live demo run alone by the real program on the virtual screen, `--run ITEM --autoquit
// 500`, each on an account of its own (home and runtime folder) so that no run takes another
// for an earlier copy or reads what another saved. Every run ends with status 0 and writes
// nothing to standard error: no demo raised, and none leaked (a leak report goes there and
// changes the status). Two run at a time, one for each core of a small machine.

#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/os/tests/temp_dir.h"
#include "testing/virtual_x_server.h"

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The items --list names as live demos: "PATH<tab>form CLASS", without " (placeholder)".
std::vector<std::string> LiveDemos(const std::string& list) {
  std::vector<std::string> items;
  std::istringstream lines(list);
  for (std::string line; std::getline(lines, line);) {
    const size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    const std::string what = line.substr(tab + 1);
    if (what.starts_with("form ") && !what.ends_with(" (placeholder)"))
      items.push_back(line.substr(0, tab));
  }
  return items;
}

// One run of the program on an empty account, its output kept in the account's folder: the
// item's demo alone for 500 ms on the virtual screen, or with no item the list of items.
class DemoRun {
 public:
  explicit DemoRun(std::string item = {}) : item_(std::move(item)), process_(Command()) {}

  const std::string& Item() const { return item_; }
  vcl::TProcess* operator->() { return process_.operator->(); }
  std::string Errors() const { return ReadFile(account_.File("errors.txt")); }
  std::string Output() const { return ReadFile(account_.File("output.txt")); }

 private:
  std::vector<std::string> Command() const {
    // Nothing of the test's own account: no configuration, data or cache folder, no display.
    std::vector<std::string> argv = {"env"};
    for (const char* unset : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "DISPLAY"})
      argv.insert(argv.end(), {"-u", unset});
    argv.insert(argv.end(),
                {"HOME=" + account_.Path(), "XDG_RUNTIME_DIR=" + account_.Path(),
                 "OUTPUT=" + account_.File("output.txt"), "ERRORS=" + account_.File("errors.txt"),
                 "sh", "-c", "exec \"$0\" \"$@\" >\"$OUTPUT\" 2>\"$ERRORS\"", PANOSHOW_PATH});
    if (item_.empty())
      argv.push_back("--list");
    else
      argv.insert(argv.end(), {"--headless", "--run", item_, "--autoquit", "500", "--screenshot",
                               account_.File("shot.png")});
    return argv;
  }

  std::string item_;
  vcl::testing::TempDir account_;
  vcl::TProcessGuard process_;
};

void ExpectCleanEnd(DemoRun& run) {
  SCOPED_TRACE(run.Item());
  ASSERT_TRUE(run->WaitFor(120000)) << "did not end";
  EXPECT_EQ(run->ExitCode(), 0) << run.Errors();
  EXPECT_EQ(run.Errors(), "");
}

TEST(EveryDemoRun, EachLiveDemoRunsAloneForItsTimeAndEndsCleanly) {
  DemoRun list;
  ASSERT_TRUE(list->WaitFor(120000));
  ASSERT_EQ(list->ExitCode(), 0) << list.Errors();
  const std::vector<std::string> demos = LiveDemos(list.Output());
  ASSERT_GT(demos.size(), 100u) << list.Output();

  std::deque<std::unique_ptr<DemoRun>> running;
  for (const std::string& item : demos) {
    if (running.size() == 2) {
      ExpectCleanEnd(*running.front());
      running.pop_front();
    }
    running.push_back(std::make_unique<DemoRun>(item));
  }
  for (; !running.empty(); running.pop_front()) ExpectCleanEnd(*running.front());
}

}  // namespace
