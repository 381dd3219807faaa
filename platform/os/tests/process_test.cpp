/*
 * Exercises TProcess on real child processes. Start launches a program, WaitFor and Running
 * observe it, ExitCode reports its status and Terminate ends it. Reaping is judged from /proc,
 * where a zombie still has an entry and a reaped process has none. FindExecutable and the errors
 * Start raises are checked last.
 */
#include "platform/os/process.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/os/tests/temp_dir.h"

namespace vcl {
namespace {

// A process that is gone and reaped leaves no /proc entry; a zombie still has one.
bool Reaped(pid_t pid) {
  return !std::filesystem::exists("/proc/" + std::to_string(pid));
}

// Polls up to 200 times 10 ms, two seconds in all, then gives a final answer.
bool EventuallyReaped(pid_t pid) {
  for (int i = 0; i < 200 && !Reaped(pid); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return Reaped(pid);
}

TEST(Process, ReportsTheExitCode) {
  TProcess process = TProcess::Start({"sh", "-c", "exit 3"});
  EXPECT_TRUE(process.WaitFor(5000));
  EXPECT_EQ(process.ExitCode(), 3);
  EXPECT_FALSE(process.Running());
  // Terminate on a process that has already ended reports false.
  EXPECT_FALSE(process.Terminate());
  const pid_t pid = process.Pid();
  // Once WaitFor has succeeded, the child must already be reaped.
  EXPECT_TRUE(Reaped(pid));
}

TEST(Process, WaitsWithATimeoutAndTerminates) {
  TProcess process = TProcess::Start({"sleep", "30"});
  EXPECT_FALSE(process.WaitFor(20));
  // While the child runs, ExitCode reports STILL_ACTIVE. Terminate(7) then stores 7 as the exit
  // code and reaps the child.
  EXPECT_EQ(process.ExitCode(), STILL_ACTIVE);
  EXPECT_TRUE(process.Terminate(7));
  EXPECT_EQ(process.ExitCode(), 7);
  EXPECT_TRUE(Reaped(process.Pid()));
}

TEST(Process, AnotherSignalGivesAnExitCodeAbove128) {
  TProcess process = TProcess::Start({"sleep", "30"});
  kill(process.Pid(), SIGTERM);
  EXPECT_TRUE(process.WaitFor(5000));
  // A death by signal is reported as 128 plus the signal number, so SIGTERM gives 143.
  EXPECT_EQ(process.ExitCode(), 128 + SIGTERM);
}

TEST(Process, AChildOutlivingItsObjectIsStillReaped) {
  pid_t pid = 0;
  {
    // The object is destroyed while the child still sleeps. The child is not killed, and it is
    // reaped once it ends.
    TProcess process = TProcess::Start({"sleep", "0.2"});
    pid = process.Pid();
  }
  EXPECT_FALSE(Reaped(pid));  // it keeps running
  EXPECT_TRUE(EventuallyReaped(pid));
}

TEST(Process, StartsInTheWorkingFolderWithArgumentsAsGiven) {
  testing::TempDir dir;
  TProcess process = TProcess::Start(
      {"sh", "-c", "pwd > out; printf '%s|' \"$@\" >> out", "sh", "a b", "$(x)", ";"}, dir.Path());
  ASSERT_TRUE(process.WaitFor(5000));
  std::ifstream in(dir.File("out"));
  std::string folder, arguments;
  std::getline(in, folder);
  std::getline(in, arguments);
  // canonical resolves links in the temp path so that the two names can be compared.
  EXPECT_EQ(std::filesystem::canonical(folder), std::filesystem::canonical(dir.Path()));
  EXPECT_EQ(arguments, "a b|$(x)|;|");
}

TEST(Process, AMissingProgramRaises) {
  try {
    TProcess::Start({"zkt-no-such-program"});
    FAIL();
  } catch (const EOSErrorCode& error) {
    EXPECT_EQ(error.ErrorCode(), ENOENT);
  }
  // A missing program raises EOSErrorCode with ENOENT, and an empty argument list raises EOSError.
  EXPECT_THROW(TProcess::Start({}), EOSError);
  EXPECT_EQ(FindExecutable("sh").empty(), false);
  EXPECT_EQ(FindExecutable("zkt-no-such-program"), "");
}

}  // namespace
}  // namespace vcl
