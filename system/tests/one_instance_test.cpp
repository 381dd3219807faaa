// The single-instance component: its parameter block, the process-wide count, and what a later
// copy does in each mode, first in one process and then with two real processes on the virtual
// screen and under a private X server.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/zkt_application.h"
#include "core/zkt_helpers.h"
#include "platform/os/standard_folders.h"
#include "platform/os/tests/temp_dir.h"
#include "platform/ui/tests/ui_test_support.h"
#include "platform/ui/timer.h"
#include "system/zkt_one_instance.h"
#include "testing/required_tool.h"
#include "testing/virtual_x_server.h"

namespace zkt {
namespace {

using namespace std::chrono_literals;
using vcl::String;

std::vector<uint8_t> Bytes(vcl::TMemoryStream& stream) {
  return {stream.Memory(), stream.Memory() + stream.Size()};
}

class OneInstanceTest : public vcl::testing::UiTest {
 protected:
  vcl::TSingleInstanceOptions Channel() const {
    vcl::TSingleInstanceOptions options;
    options.ProgramName = "zkt-one-instance-unit";
    options.RuntimeFolder = runtime_.Path();
    options.SendTimeoutMs = 1000;
    return options;
  }
  vcl::TForm* Form() { return ShowForm(vcl::Rect(0, 0, 100, 100)); }

  vcl::testing::TempDir runtime_;
  TZKTApplicationScope scope_;
};

TEST_F(OneInstanceTest, TheParameterBlockCountsUnitsAndReadsBackAsLines) {
  TZKTOneInstance one(Form());
  vcl::TMemoryStream stream;
  one.WriteAppParams(stream);
  const std::vector<String> params = TZKTOneInstance::AppParams();
  ASSERT_GE(params.size(), 1u);
  EXPECT_EQ(params[0], vcl::Utf8ToString(vcl::ExecutablePath()));
  size_t units = 0;
  // Each parameter adds its length plus two more units; for parameters "/x/h" and "a" that is 6 +
  // 3 = 9 units, so the block below must be 4 + 2 * 9 = 22 bytes.
  for (const String& param : params) units += param.size() + 2;
  const std::vector<uint8_t> bytes = Bytes(stream);
  ASSERT_EQ(bytes.size(), 4 + 2 * units);
  // The first four bytes hold the unit count, least significant byte first.
  EXPECT_EQ(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | bytes[3] << 24, static_cast<int>(units));
  EXPECT_EQ(bytes[4], params[0][0]);
  // The high byte of the first unit is zero only while the path's first character is below 256, as
  // an ASCII path is.
  EXPECT_EQ(bytes[5], 0);
  // WriteAppParams left the position at the end, so the block is read again from its start.
  stream.SetPosition(0);
  vcl::TStringList lines;
  one.ReadAppParams(stream, lines);
  ASSERT_EQ(lines.Count(), static_cast<int>(params.size()));
  EXPECT_EQ(lines.Strings(0), params[0]);

  // Counts that are negative, beyond the limit or beyond the data are refused.
  for (const std::vector<uint8_t>& bad : std::vector<std::vector<uint8_t>>{
           {0xFF, 0xFF, 0xFF, 0xFF}, {0x00, 0x00, 0x10, 0x00}, {0x03, 0, 0, 0, 'a', 0}, {1, 0}}) {
    // The four bad blocks are: a count of -1; a count of 0x100000 units; a count of 3 with only
    // one unit of data; and two bytes, too few for a count.
    vcl::TMemoryStream broken(bad);
    EXPECT_THROW(one.ReadAppParams(broken, lines), vcl::EReadError);
  }
  vcl::TMemoryStream empty(std::vector<uint8_t>{0, 0, 0, 0});
  // A zero count gives no lines, so the lines read earlier do not remain in the list.
  one.ReadAppParams(empty, lines);
  EXPECT_EQ(lines.Count(), 0);
}

// At most one component may live in a process; a second constructor throws while another exists.
TEST_F(OneInstanceTest, OneComponentPerProcess) {
  vcl::TForm* form = Form();
  auto* first = new TZKTOneInstance(form);
  try {
    TZKTOneInstance second(form);
    FAIL() << "a second component must be refused";
  } catch (const EZKTOneInstError& e) {
    EXPECT_EQ(e.Message(),
              u"TZKTOneInstance:\r\nAlready one TZKTOneInstance control in this project!");
  }
  // Deleting the first one also gives its count back, so both counts are free before `again` is
  // built.
  delete first;
  TZKTOneInstance again(form);  // the failed one gave its count back
}

TEST_F(OneInstanceTest, TheFirstCopyReceivesNonEmptyBlocksWhileEnabled) {
  // Nothing else listens on this private channel, so this process becomes the first copy and the
  // component registers on Loaded.
  ZKTApplication->DetectInstances(Channel());
  TZKTOneInstance one(Form());
  std::vector<std::vector<uint8_t>> received;
  one.OnRecevieData = [&](vcl::TObject*, vcl::TStream& s) { received.push_back(s.ReadToEnd()); };
  one.Loaded();
  EXPECT_TRUE(one.Registered());
  // An empty block reaches no handler; only the "ab" block is recorded.
  ZKTApplication->DeliverData(nullptr, 0);
  ZKTApplication->DeliverData("ab", 2);
  EXPECT_EQ(received, (std::vector<std::vector<uint8_t>>{{'a', 'b'}}));
  // Disabling unregisters the receiver, so the "cd" block that follows is dropped.
  one.SetEnabled(false);
  EXPECT_FALSE(one.Registered());
  ZKTApplication->DeliverData("cd", 2);
  EXPECT_EQ(received.size(), 1u);
}

// The process's ZKTApplication as the later copy of `first`.
class LaterCopyTest : public OneInstanceTest {
 protected:
  // first_ detects first, so it holds the channel and records each raw block it receives; the
  // process's ZKTApplication then detects second and finds first_ running. Swapping the two calls
  // would swap the roles.
  LaterCopyTest() {
    first_.DetectInstances(Channel());
    first_.RegisterDataReceiver(
        [this](vcl::TObject*, const void* data, int size) {
          const auto* bytes = static_cast<const uint8_t*>(data);
          blocks_.emplace_back(bytes, bytes + size);
        },
        this);
    ZKTApplication->DetectInstances(Channel());
  }

  TZKTApplication first_;
  std::vector<std::vector<uint8_t>> blocks_;
};

TEST_F(LaterCopyTest, TheDefaultMessageNamesTheProgramThenActivatesAndSends) {
  // The title set here is what the message's caption must show.
  vcl::Application->SetTitle(u"Panoshow");
  TZKTOneInstance one(Form());
  one.SetMode(oiDefaultMessage);
  one.OnSendData = [](vcl::TObject*, vcl::TStream& s) { s.WriteBuffer("xy", 2); };
  String seen;
  vcl::TTimer closer(nullptr);
  closer.SetInterval(10);
  // The timer runs once inside the modal message, records the active form's caption and presses
  // Enter to close it.
  closer.OnTimer = [&](vcl::TObject*) {
    closer.SetEnabled(false);
    seen = vcl::Screen->ActiveForm()->Caption();
    Input().Key(vcl::VK_RETURN);
  };
  // Each wait of the loop moves the test clock 10 ms, so the 10 ms timer fires without real time
  // passing.
  session_.Backend().OnWait = [this](int) { clock_.Advance(10); };
  one.Loaded();
  // `seen` is already set when Loaded returns, so the message ran modally inside Loaded, before
  // anything was sent.
  EXPECT_EQ(seen, u"Panoshow");
  Pump();
  EXPECT_TRUE(vcl::Application->Terminated());
  EXPECT_EQ(blocks_, (std::vector<std::vector<uint8_t>>{{'x', 'y'}}));
}

TEST_F(LaterCopyTest, CustomModeLeavesTheFirstCopyAloneAndStillEnds) {
  TZKTOneInstance one(Form());
  one.SetMode(oiCustom);
  int custom = 0;
  one.OnCustom = [&](vcl::TObject*) { ++custom; };
  one.OnSendData = [](vcl::TObject*, vcl::TStream& s) { s.WriteBuffer("xy", 2); };
  one.Loaded();
  Pump();
  // The handler runs exactly once, nothing reaches first_, and the copy still terminates and
  // unregisters.
  EXPECT_EQ(custom, 1);
  EXPECT_TRUE(blocks_.empty());
  EXPECT_TRUE(vcl::Application->Terminated());
  EXPECT_FALSE(one.Registered());
}

// A copy started while the first one closes (its loop has ended and its channel is shut)
// takes the first one's place instead of ending with nothing done.
TEST_F(LaterCopyTest, ACopyStartedWhileTheFirstClosesBecomesTheFirst) {
  vcl::Application->OnRunEnded(vcl::Application);  // the first copy's loop ends
  TZKTOneInstance one(Form());
  one.OnSendData = [](vcl::TObject*, vcl::TStream& s) { s.WriteBuffer("xy", 2); };
  ::testing::internal::CaptureStderr();
  EXPECT_NO_THROW(one.Loaded());
  ::testing::internal::GetCapturedStderr();
  Pump();
  EXPECT_FALSE(vcl::Application->Terminated());
  EXPECT_TRUE(one.Registered());
  // After taking over, this process no longer sees an earlier copy running.
  EXPECT_FALSE(ZKTApplication->IsPrevRunning());
  EXPECT_TRUE(blocks_.empty());
}

// Two real processes: the helper as the first copy, then a later one in `role`.
class TwoProcessTest : public ::testing::Test {
 protected:
  std::string Results(const std::string& name) const { return results_.File(name); }
  std::string Read(const std::string& name) const {
    std::ifstream in(Results(name));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  bool Exists(const std::string& name) const { return std::filesystem::exists(Results(name)); }
  // "env -u DISPLAY" drops the inherited display so the helper uses the virtual screen; DISPLAY is
  // set again only when display_ names a server.
  std::vector<std::string> Command(const std::string& role,
                                   const std::vector<std::string>& params = {}) const {
    std::vector<std::string> argv = {"env",
                                     "-u",
                                     "DISPLAY",
                                     "ZKT_OI_RUNTIME=" + runtime_.Path(),
                                     "ZKT_OI_RESULTS=" + results_.Path(),
                                     "ZKT_OI_ROLE=" + role};
    if (!display_.empty()) argv.push_back("DISPLAY=" + display_);
    argv.push_back(ONE_INSTANCE_HELPER);
    argv.insert(argv.end(), params.begin(), params.end());
    return argv;
  }
  // Starts the first copy, runs a later copy in `role` to its end and stops the first.
  void RunLaterCopy(const std::string& role, const std::vector<std::string>& params = {}) {
    vcl::TProcessGuard first(Command("first"));
    // The helper writes "ready" only after its component has loaded, so later copies find it
    // listening.
    ASSERT_TRUE(vcl::WaitUntil([&] { return Exists("ready"); }, 60s));
    {
      vcl::TProcessGuard later(Command(role, params));
      ASSERT_TRUE(later->WaitFor(60000)) << role << " did not end";
      EXPECT_EQ(later->ExitCode(), 0) << role;
    }
    // Custom and empty roles send no block, so "received" never appears for them; only custom
    // leaves the first copy's form minimized.
    if (role != "custom" && role != "empty") {
      EXPECT_TRUE(vcl::WaitUntil([&] { return Exists("received"); }, 30s)) << role;
    }
    if (role != "custom") {
      EXPECT_TRUE(vcl::WaitUntil([&] { return Exists("activated"); }, 30s)) << role;
    }
    // The first copy's 20 ms timer sees this file and ends its loop.
    std::ofstream(Results("stop")) << "stop";
    EXPECT_TRUE(first->WaitFor(30000));
  }
  void ExpectTheFullScenario() {
    RunLaterCopy("activate", {"a", "b"});
    // One line per received block: the helper's path, then each parameter, joined by '|'.
    EXPECT_EQ(Read("received"), std::string(ONE_INSTANCE_HELPER) + "|a|b\n");
    // Unlike halt, the activate role lets its main form show before the copy ends.
    EXPECT_TRUE(Exists("shown.activate"));
  }

  vcl::testing::TempDir runtime_;
  vcl::testing::TempDir results_;
  std::string display_;
};

TEST_F(TwoProcessTest, ALaterCopyActivatesTheFirstAndHandsItsParametersOver) {
  ExpectTheFullScenario();
}

TEST_F(TwoProcessTest, HaltEndsTheLaterCopyBeforeItsMainFormShows) {
  RunLaterCopy("halt", {"x"});
  EXPECT_EQ(Read("received"), std::string(ONE_INSTANCE_HELPER) + "|x\n");
  EXPECT_FALSE(Exists("shown.halt"));
}

TEST_F(TwoProcessTest, CustomModeOnlyRunsTheHandler) {
  RunLaterCopy("custom");
  EXPECT_TRUE(Exists("custom"));
  EXPECT_FALSE(Exists("received"));
  EXPECT_FALSE(Exists("activated"));
}

TEST_F(TwoProcessTest, EnablingAfterLoadingRunsTheCheckThen) {
  RunLaterCopy("late", {"late"});
  EXPECT_EQ(Read("received"), std::string(ONE_INSTANCE_HELPER) + "|late\n");
}

TEST_F(TwoProcessTest, AnEmptyBlockIsNotSent) {
  RunLaterCopy("empty");
  EXPECT_FALSE(Exists("received"));
}

TEST_F(TwoProcessTest, UnderARealXServer) {
  ZKT_REQUIRE_XVFB();
  vcl::TVirtualXServer server;
  ASSERT_NE(server.Connection(), nullptr);
  // display_ must be set before the scenario runs so that Command passes this server's name to
  // both copies.
  display_ = server.Name();
  ExpectTheFullScenario();
}

}  // namespace
}  // namespace zkt
