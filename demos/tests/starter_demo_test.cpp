// The program starter's page, clicked through on a virtual clock: it starts only the job it wrote
// in its private folder, and the desktop's opener and MIME query are scripts that note what
// reached them.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "controls/zkt_edit.h"
#include "controls/zkt_list_box.h"
#include "demos/system/starter_demo.h"
#include "demos/tests/demo_test_support.h"
#include "platform/os/clock.h"
#include "platform/os/shell_execute.h"
#include "platform/os/tests/temp_dir.h"
#include "system/zkt_starter.h"

namespace {

using vcl::String;

class ClockSetting {
 protected:
  // The clock starts at a fixed instant, so the timed test can expect a start time of 10:00:10.
  vcl::VirtualClock clock_{0, int64_t{1'797'156'000} * 1'000'000};  // 13 December 2026, 10:00
  vcl::ScopedClock scoped_clock_{clock_};
};

// Bases are built in the order listed, so the virtual clock is in place before the DemoTest
// session starts and is gone only after it ends.
class StarterDemoTest : protected ClockSetting, public panoshow::testing::DemoTest {
 protected:
  StarterDemoTest() {
    // The fake opener appends each argument it gets to "opened", one per line, which Opened reads
    // back.
    Script("opener", "printf '%s\\n' \"$@\" >> " + dir_.File("opened"));
    // Nothing opens a text file here.
    Script("mime", "case \"$2\" in filetype) echo text/plain ;; esac");
    // The three programs replace the opener, the second program and the MIME query; the returned
    // set is put back by the destructor.
    previous_ = vcl::SetShellPrograms({dir_.File("opener"), "/bin/true", dir_.File("mime")});
  }
  ~StarterDemoTest() override { vcl::SetShellPrograms(previous_); }

  void Script(const std::string& name, const std::string& body) {
    std::ofstream(dir_.File(name)) << "#!/bin/sh\n" << body << "\n";
    // Without the execute bits the shell programs could not run.
    chmod(dir_.File(name).c_str(), 0755);
  }
  std::vector<std::string> Opened() {
    std::ifstream in(dir_.File("opened"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  void Run(uint32_t ms) {
    // Time passes in 50 ms steps with a pump after each, so Run(500) is ten steps; a count that is
    // not a multiple of 50 rounds up to the next step.
    for (uint32_t done = 0; done < ms; done += 50) {
      clock_.Advance(50);
      Pump();
    }
  }
  void SetText(const vcl::TComponent& page, const String& edit, const String& text) {
    Find<zkt::TZKTEdit>(page, edit)->SetText(text);
  }
  // The event lines, oldest first, without their times.
  std::vector<String> Events(const TfrmTZKTStarter& page) {
    std::vector<String> lines;
    const vcl::TStrings& items = *page.events->Items();
    // The list holds the newest line at index 0, so reading from the last index gives oldest
    // first; substr(9) drops the leading nine characters of time.
    for (int i = items.Count() - 1; i >= 0; --i) lines.push_back(items.Get(i).substr(9));
    // Clearing makes each call return only the lines added since the previous call.
    page.events->Items()->Clear();
    return lines;
  }

  vcl::testing::TempDir dir_;
  vcl::TShellPrograms previous_;
};

TEST_F(StarterDemoTest, StartsItsJobWaitsForItAndReportsTheEnd) {
  auto* page = Show<TfrmTZKTStarter>();
  // The command edit starts out holding the job the page wrote, checked on the next line.
  ASSERT_FALSE(page->Job().empty());
  EXPECT_EQ(Find<zkt::TZKTEdit>(*page, u"command")->Text(), page->Job());
  SetText(*page, u"parameters", u"0");
  Tick(*page, u"wait");
  ClickButton(*page, u"btnStart");
  EXPECT_EQ(Events(*page),
            (std::vector<String>{u"OnBeforeStart: open " + page->Job(), u"OnAfterStart"}));
  EXPECT_EQ(Caption(*page, u"status"), u"Started and ended.");
  Run(500);
  EXPECT_EQ(Events(*page), std::vector<String>{u"OnFinished"});
  EXPECT_EQ(Caption(*page, u"status"), u"Ended.");
}

TEST_F(StarterDemoTest, EndItStopsARunningJob) {
  auto* page = Show<TfrmTZKTStarter>();
  ClickButton(*page, u"btnEnd");
  // Ending before any start is reported as error 9, not ignored.
  EXPECT_EQ(Events(*page), std::vector<String>{u"TerminateProcess: nothing started (error 9)"});
  SetText(*page, u"parameters", u"60");
  ClickButton(*page, u"btnStart");
  EXPECT_EQ(Caption(*page, u"status"), u"Started; it runs.");
  Run(1000);
  // Discards the start lines so only the ending's events are compared afterwards.
  Events(*page);
  ClickButton(*page, u"btnEnd");
  Run(500);
  EXPECT_EQ(Events(*page), (std::vector<String>{u"TerminateProcess: ended", u"OnFinished"}));
}

TEST_F(StarterDemoTest, ExploresTheFolderAndReportsATypeWithoutAProgram) {
  auto* page = Show<TfrmTZKTStarter>();
  Tick(*page, u"wait");
  ClickItem(*page, u"operation", 2);
  ClickButton(*page, u"btnStart");
  Run(500);
  EXPECT_EQ(Events(*page), (std::vector<String>{u"OnBeforeStart: explore " + page->Job(),
                                                u"OnAfterStart", u"OnFinished"}));
  // Exploring hands the page's folder to the opener script as its argument.
  EXPECT_EQ(Opened(), std::vector<std::string>{vcl::StringToUtf8(page->Folder())});

  ClickItem(*page, u"operation", 0);
  SetText(*page, u"command", page->Folder() + u"notes.txt");
  ClickButton(*page, u"btnStart");
  EXPECT_EQ(Events(*page),
            (std::vector<String>{u"OnBeforeStart: open " + page->Folder() + u"notes.txt",
                                 u"OnError: 31, no program opens this type", u"OnAfterStart"}));
  EXPECT_EQ(Caption(*page, u"status"), u"LastError 31: no program opens this type.");
}

TEST_F(StarterDemoTest, ATimedStartComesTenSecondsLaterOnce) {
  auto* page = Show<TfrmTZKTStarter>();
  SetText(*page, u"parameters", u"0");
  Tick(*page, u"timed");
  ClickButton(*page, u"btnStart");
  EXPECT_EQ(Caption(*page, u"status"), u"Starts at 10:00:10.");
  Run(9000);
  // Nine seconds in, the ten-second delay has not run out.
  EXPECT_TRUE(Events(*page).empty());
  Run(2000);
  EXPECT_EQ(Events(*page).front(), u"OnBeforeStart: open " + page->Job());
  // After its one start the starter's AutoStart is switched off.
  EXPECT_FALSE(page->starter->AutoStart());
}

}  // namespace
