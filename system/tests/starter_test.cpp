// The program starter on the virtual clock, with the desktop's opener, printer and MIME query
// replaced by scripts that note what reached them.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/zkt_date_time.h"
#include "core/zkt_application.h"
#include "platform/os/date_time.h"
#include "platform/os/shell_execute.h"
#include "platform/os/tests/temp_dir.h"
#include "platform/ui/tests/ui_test_support.h"
#include "system/zkt_starter.h"
#include "system/zkt_starter_environment.h"

namespace zkt {
namespace {

using vcl::String;
using vcl::Utf8ToString;

// Replaces the desktop's opener, printer and MIME query with scripts in dir_ and records every
// starter event in events_, so each test compares what reached the scripts and the order of
// events; the destructor puts the earlier shell programs back.
class StarterTest : public vcl::testing::UiTest {
 protected:
  StarterTest() {
    clock_.SetNowMicroseconds(int64_t{1'781'092'800} * 1'000'000);  // 10 June 2026, 12:00 UTC
    // Writes each argument on its own line to the file "opened", so Opened() returns exactly the
    // arguments the opener received, in order.
    Script("opener", "for a in \"$@\"; do printf '%s\\n' \"$a\"; done >> " + dir_.File("opened"));
    // Ends at once and notes nothing; used where a test needs only a start that succeeds.
    Script("printer", "exit 0");
    // ".xyz" files are of a type no program opens.
    Script("mime",
           "case \"$2 $3\" in\n"
           "  'filetype '*.xyz) echo application/x-xyz ;;\n"
           "  'filetype '*) echo text/plain ;;\n"
           "  'default text/plain') echo editor.desktop ;;\n"
           "esac");
    // SetShellPrograms returns the programs it replaces; they are kept in previous_ for the
    // destructor.
    previous_ =
        vcl::SetShellPrograms({dir_.File("opener"), dir_.File("printer"), dir_.File("mime")});
    starter_->SetWait(true);  // the scripts have ended when Execute returns
    // Each handler appends a name, so a test can check order, for example {"before", "error",
    // "after"} for a failed start.
    starter_->OnBeforeStart = [this](TObject*) { events_.push_back("before"); };
    starter_->OnAfterStart = [this](TObject*) { events_.push_back("after"); };
    starter_->OnError = [this](TObject*) { events_.push_back("error"); };
    starter_->OnFinished = [this](TObject*) { events_.push_back("finished"); };
  }
  ~StarterTest() override { vcl::SetShellPrograms(previous_); }

  // The chmod to 0755 makes the script runnable as a program; without it the starter could not run
  // the script.
  void Script(const std::string& name, const std::string& body) {
    std::ofstream(dir_.File(name)) << "#!/bin/sh\n" << body << "\n";
    chmod(dir_.File(name).c_str(), 0755);
  }
  // Removes the file after reading, so each call returns only what arrived since the last call;
  // with no file it returns an empty list.
  std::vector<std::string> Opened() {
    std::ifstream in(dir_.File("opened"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::filesystem::remove(dir_.File("opened"));
    return lines;
  }
  // Moves the clock on in steps of the timer pool's period, serving the loop after each.
  void Run(uint32_t ms) {
    // The last step is shorter, so Run(120) advances 50, 50 and 20 ms, with Pump after each step,
    // and no timer falls due unserved between steps.
    for (uint32_t done = 0; done < ms; done += 50) {
      clock_.Advance(std::min<uint32_t>(50, ms - done));
      Pump();
    }
  }
  // The date and time n seconds from now, which is on a whole second.
  vcl::TDateTime SecondsOn(int n) {
    // Adds n to the seconds since midnight and encodes them again: 43200 + 10 = 43210 gives
    // 12:00:10. The check on ms holds because the clock starts on a whole second.
    int hour, minute, second, ms;
    vcl::DecodeTime(vcl::Now(), hour, minute, second, ms);
    EXPECT_EQ(ms, 0);
    const int at = hour * 3600 + minute * 60 + second + n;
    return vcl::Date() + vcl::EncodeTime(at / 3600, at / 60 % 60, at % 60, 0);
  }
  // std::exchange returns the gathered events and leaves events_ empty for the next check.
  std::vector<std::string> TakeEvents() { return std::exchange(events_, {}); }

  // Declared first, so it is destroyed last, after the starter and the temporary folder.
  TZKTApplicationScope application_;
  vcl::testing::TempDir dir_;
  vcl::TShellPrograms previous_;
  std::unique_ptr<TZKTStarter> starter_ = std::make_unique<TZKTStarter>(nullptr);
  std::vector<std::string> events_;
};

TEST_F(StarterTest, AutoStartRunsInItsSecondAndALateTickMissesIt) {
  starter_->SetCommand(Utf8ToString(dir_.File("opener")));
  starter_->SetParameters(u"started");
  // The whole check runs twice, once on the starter's own timer and once on the shared pool.
  for (const bool pool : {false, true}) {
    // On the pool two ticks can fall within one second: the pool restarts its count whenever a
    // timer joins it, as the finish timer of the start does.
    SCOPED_TRACE(pool ? "on the timer pool" : "on its own timer");
    starter_->SetUseGlobalTimer(pool);
    starter_->StartTime()->SetDateTimeValue(SecondsOn(10));
    starter_->SetAutoStart(true);
    // Nine seconds on, the start second has not come, so nothing is opened; two seconds more pass
    // second 10, and there is exactly one start.
    Run(9000);
    EXPECT_TRUE(Opened().empty());
    Run(2000);
    EXPECT_EQ(Opened(), std::vector<std::string>{"started"});
    // Once its second has passed, the start does not repeat.
    Run(5000);
    EXPECT_TRUE(Opened().empty());
    // A tick that comes a second late never sees that second: the start is missed for good,
    // and the timer goes on ticking.
    starter_->SetAutoStart(false);
    starter_->StartTime()->SetDateTimeValue(SecondsOn(10));
    starter_->SetAutoStart(true);
    Run(9000);
    // One 2000 ms jump with no Pump inside it, so no tick is served while the clock is in second
    // 10.
    clock_.Advance(2000);
    Pump();
    Run(120000);
    EXPECT_TRUE(Opened().empty());
    EXPECT_TRUE(starter_->AutoStart());
    starter_->SetAutoStart(false);
  }
}

// A file opens its folder, with a trailing slash; the root opens itself. The parameters and the
// missing default folder neither reach the opener nor stop the start.
TEST_F(StarterTest, ExploreOpensAFilesFolderOrTheRoot) {
  std::ofstream(dir_.File("notes.txt")) << "x";
  starter_->SetStartOperation(smExplore);
  starter_->SetParameters(u"--not-passed");
  starter_->SetDefaultDir(u"/no/such/folder");
  for (const auto& [command, shown] : {std::pair{dir_.File("notes.txt"), dir_.Path() + "/"},
                                       std::pair{std::string("/"), std::string("/")}}) {
    starter_->SetCommand(Utf8ToString(command));
    starter_->Execute();
    EXPECT_EQ(starter_->LastError(), 0);
    EXPECT_EQ(Opened(), std::vector<std::string>{shown}) << command;
  }
}

// All three forms of the variable expand to the same file, and the opener receives the file's
// folder, not the file.
TEST_F(StarterTest, PropertiesExpandTheEnvironmentAndIgnoreOptionParametersAndFolder) {
  setenv("ZKT_STARTER_HOME", dir_.Path().c_str(), 1);
  std::ofstream(dir_.File("notes.txt")) << "x";
  starter_->SetStartOperation(smProperties);
  starter_->SetStartOption(soSW_HIDE);
  starter_->SetParameters(u"--not-passed");
  starter_->SetDefaultDir(u"/no/such/folder");
  for (const char16_t* command : {u"$ZKT_STARTER_HOME/notes.txt", u"${ZKT_STARTER_HOME}/notes.txt",
                                  u"%ZKT_STARTER_HOME%/notes.txt"}) {
    starter_->SetCommand(command);
    starter_->Execute();
    EXPECT_EQ(starter_->LastError(), 0);
    EXPECT_EQ(Opened(), std::vector<std::string>{dir_.Path()}) << vcl::StringToUtf8(command);
  }
  // The text is a path, never a command line.
  const std::string witness = dir_.File("ran");
  // If a shell read this text, the substitutions would create the witness file; the starter treats
  // it as a path that does not exist.
  starter_->SetCommand(Utf8ToString("$(touch " + witness + ")`touch " + witness + "`"));
  starter_->Execute();
  EXPECT_EQ(starter_->LastError(), vcl::SE_ERR_PNF);
  EXPECT_FALSE(std::filesystem::exists(witness));
  unsetenv("ZKT_STARTER_HOME");
}

// A name expands only when the whole name is found. Unknown or malformed forms stay as written,
// and a value is not expanded again ($LOOP). A % whose name is not found stays, and scanning goes
// on, so "100% sure %HOME%" still expands the later %HOME%.
TEST(StarterEnvironment, ExpandsEachFormAndLeavesTheRestAsWritten) {
  const auto lookup = [](const String& name) -> std::optional<String> {
    if (name == u"HOME") return u"/home/ann";
    if (name == u"LOOP") return u"$HOME %HOME%";
    if (name == u"A B") return u"spaced";
    return std::nullopt;
  };
  const std::pair<const char16_t*, const char16_t*> cases[] = {
      {u"$HOME/x", u"/home/ann/x"},
      {u"${HOME}x", u"/home/annx"},
      {u"%HOME%\\x", u"/home/ann\\x"},
      {u"$HOMEx ${HOMEx} %HOMEx%", u"$HOMEx ${HOMEx} %HOMEx%"},
      {u"$LOOP", u"$HOME %HOME%"},
      {u"100% sure %HOME%", u"100% sure /home/ann"},
      {u"%A B%", u"spaced"},
      {u"$ $1 ${} ${HOME %% % $", u"$ $1 ${} ${HOME %% % $"},
      {u"${1X}", u"${1X}"},
  };
  for (const auto& [text, expanded] : cases)
    EXPECT_EQ(ExpandEnvironment(text, lookup), expanded) << vcl::StringToUtf8(text);
}

// With Wait set, Execute returns after the job has ended and fires before and after at once;
// finished comes only when the finish timer ticks, at 500 ms: nothing at 499, then once at 500.
TEST_F(StarterTest, WaitReturnsAtTheEndAndOnFinishedFollowsAtTheNextTick) {
  Script("job", "sleep 0.2; touch " + dir_.File("done"));
  starter_->SetCommand(Utf8ToString(dir_.File("job")));
  starter_->Execute();
  EXPECT_TRUE(std::filesystem::exists(dir_.File("done")));
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"before", "after"}));
  Run(499);
  EXPECT_TRUE(TakeEvents().empty());
  Run(1);
  EXPECT_EQ(TakeEvents(), std::vector<std::string>{"finished"});
  EXPECT_FALSE(starter_->HasProcess());
  Run(2000);
  EXPECT_TRUE(TakeEvents().empty());
}

// Only one finished in three seconds: the second start drops the first start's finish timer.
TEST_F(StarterTest, AStartDropsTheFinishTimerOfTheOneBefore) {
  starter_->SetCommand(Utf8ToString(dir_.File("printer")));
  starter_->Execute();
  starter_->Execute();
  TakeEvents();
  Run(3000);
  EXPECT_EQ(TakeEvents(), std::vector<std::string>{"finished"});
}

// An error fires between before and after and sets no finish timer; the next start that works
// resets LastError to 0.
TEST_F(StarterTest, AnUnknownTypeGivesCode31AndOnErrorAndAStartThatWorksClearsIt) {
  std::ofstream(dir_.File("data.xyz")) << "x";
  starter_->SetCommand(Utf8ToString(dir_.File("data.xyz")));
  starter_->Execute();
  EXPECT_EQ(starter_->LastError(), 31);
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"before", "error", "after"}));
  Run(2000);
  EXPECT_TRUE(TakeEvents().empty()) << "no finish timer after an error";
  EXPECT_TRUE(Opened().empty());

  starter_->SetCommand(Utf8ToString(dir_.File("opener")));
  starter_->Execute();
  EXPECT_EQ(starter_->LastError(), 0);
}

// With no process, the call gives EBADF. While the killed process waits for the finish tick, a
// second call gives ESRCH; after finished, EBADF again.
TEST_F(StarterTest, TerminateProcessEndsTheStartedProcessOrReportsWhyNot) {
  starter_->TerminateProcess();
  EXPECT_EQ(starter_->LastError(), EBADF);
  Script("long", "exec sleep 60");
  starter_->SetWait(false);
  starter_->SetCommand(Utf8ToString(dir_.File("long")));
  starter_->Execute();
  ASSERT_TRUE(starter_->HasProcess());
  Run(1000);
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"before", "after"}));
  starter_->TerminateProcess();
  EXPECT_EQ(starter_->LastError(), 0);
  starter_->TerminateProcess();
  EXPECT_EQ(starter_->LastError(), ESRCH);
  Run(500);
  EXPECT_EQ(TakeEvents(), std::vector<std::string>{"finished"});
  starter_->TerminateProcess();
  EXPECT_EQ(starter_->LastError(), EBADF);
}

// Each handler deletes its sender. The watch shows the starter is gone, and the handler runs
// exactly once, so no later event reaches the freed starter.
TEST_F(StarterTest, AHandlerMayFreeTheStarter) {
  std::ofstream(dir_.File("data.xyz")) << "x";
  const std::pair<TNotifyEvent TZKTCustomStarter::*, std::string> cases[] = {
      {&TZKTCustomStarter::OnBeforeStart, "opener"},
      {&TZKTCustomStarter::OnError, "data.xyz"},
      {&TZKTCustomStarter::OnAfterStart, "opener"},
      {&TZKTCustomStarter::OnFinished, "opener"},
  };
  for (const auto& [event, command] : cases) {
    auto* starter = new TZKTStarter(nullptr);
    const vcl::TLiveness::TWatch alive = starter->Watch();
    int calls = 0;
    starter->OnFinished = [](TObject*) {};
    // The member pointer installs the deleting handler on the event under test.
    starter->*event = [&calls](TObject* sender) {
      ++calls;
      delete sender;
    };
    starter->SetWait(true);
    starter->SetCommand(Utf8ToString(dir_.File(command)));
    starter->SetParameters(u"run");
    starter->Execute();
    Run(1000);
    EXPECT_EQ(calls, 1) << command;
    EXPECT_FALSE(alive) << command;
  }
  // Freed before its start, the starter started nothing.
  EXPECT_EQ(Opened(), (std::vector<std::string>{"run", "run"}));
}

}  // namespace
}  // namespace zkt
