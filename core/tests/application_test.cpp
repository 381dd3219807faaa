/*
 * Tests the application services: the global timer pool, with its interval rounding, slot numbers,
 * refusal when full and release after the services are gone; the cached brush bitmaps; the default
 * registry path; log naming, writing and size limits; ZKTDelay's use of the message loop; and the
 * theme switches. Most tests run on the fixture's virtual clock. The comments at the Run calls
 * give 50 ms a step, so a test can count exact ticks. Timer tests rely on the constructor's fourth
 * argument choosing global mode, as the private-timer test shows when it switches that mode on
 * later.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "core/tests/core_test_support.h"
#include "core/zkt_application.h"
#include "core/zkt_delay.h"
#include "core/zkt_timer.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/os/clock.h"
#include "platform/ui/form.h"
#include "platform/ui/themes/theme_services.h"
#include "platform/ui/timer.h"

namespace zkt {
namespace {

// Each test gets its own application services, which ZKTApplication points to for the test's
// duration.
class ApplicationTest : public testing::HeadlessClockTest {
 protected:
  TZKTApplicationScope application_;
};

// Intervals round up to the next multiple of 50 ms, and 0 becomes 50. Anything above 65500 is
// capped at 65500, because that is the largest multiple of 50 in a uint16_t; the next one, 65550,
// would wrap.
TEST(GlobalTimerInterval, RoundsUpToThePoolPeriodWithoutOverflow) {
  struct Case {
    uint16_t interval, expected;
  };
  const Case cases[] = {{120, 150},     {100, 100},     {1, 50},       {0, 50},
                        {65500, 65500}, {65501, 65500}, {65535, 65500}};
  for (const auto& c : cases) EXPECT_EQ(GlobalTimerInterval(c.interval), c.expected) << c.interval;
}

TEST_F(ApplicationTest, GlobalModeTimerRunsAtTheRoundedInterval) {
  int ticks = 0;
  TZKTTimer timer(
      120,
      [&](vcl::TObject* sender) {
        EXPECT_NE(sender, nullptr);
        ++ticks;
      },
      true, true);
  // Pool slots are numbered above 64768, so a global timer's ID never collides with a small
  // private one.
  EXPECT_GT(timer.TimerID(), 64768);
  // 120 rounds to 150, so in 300 ms the timer fires at 150 and at 300.
  Run(6);  // 300 ms: every 150 ms
  EXPECT_EQ(ticks, 2);
  timer.SetEnabled(false);
  Run(6);
  EXPECT_EQ(ticks, 2);
}

TEST_F(ApplicationTest, AGlobalModeTimerGivenANewIntervalRoundsItLikeTheFirst) {
  int ticks = 0;
  TZKTTimer timer(
      100, [&](vcl::TObject*) { ++ticks; }, true, true);
  // A new interval goes through the same rounding as the constructor's, and the check reads it
  // from the pool's own timer for this slot.
  timer.SetInterval(120);
  EXPECT_EQ(ZKTApplication->GetTimer(timer.TimerID())->Interval(), 150);
  Run(6);  // 300 ms: every 150 ms
  EXPECT_EQ(ticks, 2);
}

// A private timer has no pool slot (ID 0) and keeps its exact 100 ms: 300 ms gives 3 ticks. After
// the switch to the pool, 200 ms (four steps) gives 2 more, reaching 5.
TEST_F(ApplicationTest, PrivateTimerRunsOnItsOwnPlatformTimer) {
  int ticks = 0;
  TZKTTimer timer(
      100, [&](vcl::TObject*) { ++ticks; }, true, false);
  EXPECT_EQ(timer.TimerID(), 0);
  Run(6);
  EXPECT_EQ(ticks, 3);
  timer.SetGlobalMode(true);
  EXPECT_NE(timer.TimerID(), 0);
  Run(4);
  EXPECT_EQ(ticks, 5);
}

// The pool holds exactly 250 slots, 64769 to 65018. The 251st AddTimer returns 0, and a
// global-mode TZKTTimer turns that 0 into EOutOfResources.
TEST_F(ApplicationTest, TwoHundredFiftySlotsThenAClearRefusal) {
  std::vector<uint16_t> idents;
  for (int i = 0; i < 250; ++i) idents.push_back(ZKTApplication->AddTimer(50, nullptr));
  EXPECT_EQ(idents.front(), 64769);
  EXPECT_EQ(idents.back(), 65018);
  EXPECT_EQ(ZKTApplication->AddTimer(50, nullptr), 0);
  EXPECT_THROW(TZKTTimer(50, nullptr, true, true), vcl::EOutOfResources);
  ZKTApplication->RemoveTimer(65019);  // outside the table: ignored
  ZKTApplication->RemoveTimer(64000);
  EXPECT_EQ(ZKTApplication->Timers()->Count(), 250);
  // Freeing a slot inside the range lets the next AddTimer hand that same number out again.
  ZKTApplication->RemoveTimer(64800);
  EXPECT_EQ(ZKTApplication->AddTimer(50, nullptr), 64800);
}

// The brush bitmap is an 8-pixel-wide checker of white and the colour. Asking again for the same
// colour returns the same object without redrawing it, since OnChange does not fire. A new colour
// redraws that same bitmap. PatternBitmap is a separate bitmap with black where the colour would
// be.
TEST_F(ApplicationTest, BrushBitmapIsOneCachedDither) {
  vcl::TBitmap* first = ZKTApplication->GetBrushBitmap(vcl::clRed);
  EXPECT_EQ(first->Width(), 8);
  EXPECT_EQ(first->Canvas()->Pixel(0, 0), vcl::clWhite);
  EXPECT_EQ(first->Canvas()->Pixel(1, 0), vcl::clRed);
  EXPECT_EQ(first->Canvas()->Pixel(1, 1), vcl::clWhite);
  int repaints = 0;
  first->OnChange = [&](vcl::TObject*) { ++repaints; };
  EXPECT_EQ(ZKTApplication->GetBrushBitmap(vcl::clRed), first);
  EXPECT_EQ(repaints, 0);
  EXPECT_EQ(ZKTApplication->GetBrushBitmap(vcl::clBlue), first);
  EXPECT_EQ(first->Canvas()->Pixel(0, 1), vcl::clBlue);
  first->OnChange = nullptr;
  EXPECT_EQ(ZKTApplication->PatternBitmap()->Canvas()->Pixel(1, 0), vcl::clBlack);
  EXPECT_NE(ZKTApplication->PatternBitmap(), first);
}

// The path is Software, the company, the title and the version, each followed by a backslash. An
// empty company or a blank version is left out, and a company that already ends in a backslash is
// not doubled.
TEST_F(ApplicationTest, DefaultRegistryPathSkipsBlankParts) {
  vcl::Application->SetTitle(u"Panoshow");
  EXPECT_EQ(ZKTApplication->GetDefaultRegPath(), u"Software\\Panoshow\\");
  ZKTApplication->SetCompany(u"Acme\\");
  ZKTApplication->SetVersion(u"  ");
  EXPECT_EQ(ZKTApplication->GetDefaultRegPath(), u"Software\\Acme\\Panoshow\\");
  ZKTApplication->SetVersion(u"2.0");
  EXPECT_EQ(ZKTApplication->GetDefaultRegPath(), u"Software\\Acme\\Panoshow\\2.0\\");
}

// Under ppFixed the name is kept as given, and ".LOG" is added only when it has no extension.
// Under ppProgram the file name stays but the folder changes. A blank name falls back to a default
// that ends in ".LOG".
TEST_F(ApplicationTest, LogNameRules) {
  ZKTApplication->SetLogPrefix(ppFixed);
  ZKTApplication->SetLogName(u"/tmp/run");
  EXPECT_EQ(ZKTApplication->LogName(), u"/tmp/run.LOG");
  ZKTApplication->SetLogName(u"/tmp/run.txt");
  EXPECT_EQ(ZKTApplication->LogName(), u"/tmp/run.txt");
  ZKTApplication->SetLogPrefix(ppProgram);
  const std::filesystem::path name(vcl::StringToUtf8(ZKTApplication->LogName()));
  EXPECT_EQ(name.filename(), "run.txt");
  EXPECT_NE(name.parent_path(), "/tmp");
  ZKTApplication->SetLogName(u"   ");
  EXPECT_EQ(std::filesystem::path(vcl::StringToUtf8(ZKTApplication->LogName())).extension(),
            ".LOG");
}

// Each test logs to app.log in a fresh folder named from the run's seed and the test's name; the
// folder is removed before and after. Under ppFixed the log goes to exactly that path.
class LogTest : public ApplicationTest {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("zkt-log-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    ZKTApplication->SetLogPrefix(ppFixed);
    ZKTApplication->SetLogName(vcl::Utf8ToString((dir_ / "app.log").string()));
    vcl::Application->SetTitle(u"Log Test");
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::vector<std::string> Lines() const {
    std::ifstream in(dir_ / "app.log");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
      // A trailing carriage return is stripped, so lines written with CR LF endings compare equal
      // to the plain strings below.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
    return lines;
  }
  std::filesystem::path dir_;
};

// The header is a blank line, the start stamp, title, path and version, then the lines from
// OnHeaderWrite, a row of 80 asterisks, a blank line and "Entries:". The "#Line" entry writes
// another row of asterisks and uses no number, so "second" is 00002.
TEST_F(LogTest, HeaderThenNumberedEntries) {
  ZKTApplication->OnHeaderWrite() = [](vcl::TObject*, vcl::TStringList& lines) {
    lines.Add(u"extra header line");
  };
  ZKTApplication->SetVersion(u"1.2");
  ZKTApplication->LogWrite(u"first");
  ZKTApplication->LogWrite(u"#Line");
  ZKTApplication->LogWrite(u"second");
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1].rfind("LogFile started: ", 0), 0u);
  EXPECT_EQ(lines[2], "Application    : Log Test");
  EXPECT_EQ(lines[3].rfind("Path/ExeName   : ", 0), 0u);
  EXPECT_EQ(lines[4], "Version        : 1.2");
  EXPECT_EQ(lines[5], "extra header line");
  EXPECT_EQ(lines[6], std::string(80, '*'));
  EXPECT_EQ(lines[7], "");
  EXPECT_EQ(lines[8], "Entries:");
  EXPECT_EQ(lines[9], "00001: first");
  EXPECT_EQ(lines[10], std::string(80, '*'));
  EXPECT_EQ(lines[11], "00002: second");
}

TEST_F(LogTest, MaskOptionsAndSizeActions) {
  ZKTApplication->SetOptions({aoLogTime});
  // With the number off and the time on, the entry is its text followed by the time in brackets.
  ZKTApplication->SetLogMask(u"l#t");
  ZKTApplication->LogWrite(u"text");
  std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("text [", 0), 0u);  // no number: aoLogNr is off

  // Each 31-character entry soon pushes the file past 101 bytes. Under laBackupLog the full log is
  // then moved to a backup ending in ".l0".
  ZKTApplication->SetLogMaxsize(101);
  ZKTApplication->SetLogMaxAction(laBackupLog);
  for (int i = 0; i < 8; ++i) ZKTApplication->LogWrite(u"0123456789012345678901234567890");
  EXPECT_TRUE(std::filesystem::exists(dir_ / "app.l0"));
  const auto files = [&] {
    return std::distance(std::filesystem::directory_iterator(dir_),
                         std::filesystem::directory_iterator());
  };
  const auto before = files();
  bool asked = false;
  // With a handler that sets cancel, reaching the limit asks it instead of backing the log up.
  ZKTApplication->OnMaxLogSize() = [&](vcl::TObject*, const vcl::String&, bool& cancel) {
    asked = true;
    cancel = true;
  };
  for (int i = 0; i < 8; ++i) ZKTApplication->LogWrite(u"0123456789012345678901234567890");
  EXPECT_TRUE(asked);
  EXPECT_EQ(files(), before);  // cancelled: no backup, and nothing written
}

// The clock is moved 5 ms past the 1 ms timer's due time, so only a loop run would fire it.
// ZKTDelay(0) must return without running the loop.
TEST_F(ApplicationTest, DelayOfZeroProcessesNothing) {
  bool posted_ran = false;
  vcl::TTimer timer(nullptr);
  timer.SetInterval(1);
  timer.OnTimer = [&](vcl::TObject*) { posted_ran = true; };
  clock_.Advance(5);
  ZKTDelay(0);
  EXPECT_FALSE(posted_ran);
}

TEST_F(ApplicationTest, DelayKeepsTheLoopRunningUntilTimeIsUp) {
  int ticks = 0;
  vcl::TTimer timer(nullptr);
  timer.SetInterval(100);
  timer.OnTimer = [&](vcl::TObject*) { ++ticks; };
  // Each wait moves the clock by at most 50 ms. A 500 ms delay with a 100 ms timer gives about
  // five ticks, and the range allows for where the edges fall.
  session_.Backend().OnWait = [&](int timeout) { clock_.Advance(std::min(timeout, 50)); };
  ZKTDelay(500);
  EXPECT_GE(ticks, 4);
  EXPECT_LE(ticks, 6);
}

// A backend that sleeps for the whole time it is given: the wait itself must end at the next
// timer, or the timers starve while the delay runs.
TEST_F(ApplicationTest, DelayWakesForEveryTimerWhileItWaits) {
  int ticks = 0;
  vcl::TTimer timer(nullptr);
  timer.SetInterval(100);
  timer.OnTimer = [&](vcl::TObject*) { ++ticks; };
  std::vector<int> waits;
  // Each timeout the delay passes to the backend is recorded. None may be longer than the 100 ms
  // until the timer's next tick.
  session_.Backend().OnWait = [&](int timeout) {
    waits.push_back(timeout);
    clock_.Advance(static_cast<uint32_t>(timeout));
  };
  ZKTDelay(500);
  EXPECT_GE(ticks, 4);
  for (int timeout : waits) EXPECT_LE(timeout, 100);
}

// 0xFFFFFFF0 read as a signed int would be -16. The delay must still hand the backend a positive
// wait. Terminate ends the delay after that one wait.
TEST_F(ApplicationTest, DelayBeyondTheSignedRangeStillWaitsABoundedTime) {
  std::vector<int> waits;
  session_.Backend().OnWait = [&](int timeout) {
    waits.push_back(timeout);
    vcl::Application->Terminate();
  };
  ZKTDelay(0xFFFFFFF0u);
  ASSERT_EQ(waits.size(), 1u);
  EXPECT_GT(waits[0], 0);  // a negative wait would be an endless one
}

// Timers of forms that outlive the pack's services let go of the global pool quietly.
TEST(GlobalTimerRelease, IsSafeOnceTheServicesAreGone) {
  vcl::VirtualClock clock;
  vcl::ScopedClock scoped_clock(clock);
  vcl::THeadlessSession session;
  // The timer is declared outside the services' block, so it is destroyed after they are gone and
  // must let go of its slot without touching them.
  std::unique_ptr<TZKTTimer> timer;
  {
    TZKTApplicationScope services;
    timer = std::make_unique<TZKTTimer>(100, nullptr, true, true);
    EXPECT_NE(timer->TimerID(), 0);
  }
  timer.reset();
}

// The services made before the display session outlive it, and with it every form: a timer
// owned by a form gives its slot back to a pool that still exists.
TEST(GlobalTimerRelease, ServicesMadeFirstOutliveTheFormsOfTheSession) {
  vcl::VirtualClock clock;
  vcl::ScopedClock scoped_clock(clock);
  TZKTApplicationScope services;
  {
    vcl::THeadlessSession session;
    // The holder is owned by Application. Ending the session frees it, and its timer returns its
    // slot, so the count drops from 1 to 0 while the services still exist.
    struct TimerHolder : vcl::TComponent {
      explicit TimerHolder(vcl::TComponent* owner)
          : TComponent(owner), timer(100, nullptr, true, true) {}
      TZKTTimer timer;
    };
    new TimerHolder(vcl::Application);
    EXPECT_EQ(ZKTApplication->Timers()->Count(), 1);
  }
  EXPECT_EQ(ZKTApplication->Timers()->Count(), 0);
}

TEST_F(ApplicationTest, ThemesFollowTheThemeServiceSwitch) {
  // With the platform's theme service off, themes count as unsupported and the check box default
  // size is 13 by 13.
  EXPECT_FALSE(ZKTApplication->XPThemesSupported());
  EXPECT_FALSE(ZKTApplication->UseXPThemes());
  EXPECT_FALSE(ZKTApplication->GetThemeModeSupported(ttmPlatform));
  EXPECT_EQ(ZKTApplication->CheckDefWidth(), 13);
  EXPECT_EQ(ZKTApplication->CheckDefHeight(), 13);

  vcl::ThemeServices().SetEnabled(true);
  EXPECT_TRUE(ZKTApplication->XPThemesSupported());
  EXPECT_TRUE(ZKTApplication->UseXPThemes());
  EXPECT_TRUE(ZKTApplication->GetThemeModeSupported(ttmPlatform));
  ZKTApplication->SetUseXPThemes(false);
  EXPECT_FALSE(ZKTApplication->UseXPThemes());
  // Turned off again so that later tests start with themes off.
  vcl::ThemeServices().SetEnabled(false);
}

// Counts the platform's theme-changed messages it receives.
class TThemeCountingForm : public vcl::TForm {
 public:
  TThemeCountingForm() : TForm(nullptr) {}
  int Count = 0;

 protected:
  void Dispatch(vcl::TMessage& m) override {
    if (m.Msg == vcl::WM_THEMECHANGED) ++Count;
    TForm::Dispatch(m);
  }
};

TEST_F(ApplicationTest, UseXPThemesSwitchesTheThemeService) {
  TThemeCountingForm form;
  int& theme_messages = form.Count;
  form.SetBoundsRect(vcl::Rect(0, 0, 100, 80));
  form.Show();
  vcl::ThemeServices().SetEnabled(true);
  // Reset after enabling the service, so only the messages caused by SetUseXPThemes are counted.
  theme_messages = 0;
  ZKTApplication->SetUseXPThemes(false);
  EXPECT_FALSE(vcl::ThemeServices().Enabled()) << "every window loses the themed look";
  EXPECT_GT(theme_messages, 0);
  ZKTApplication->SetUseXPThemes(true);  // and it can come back
  EXPECT_TRUE(vcl::ThemeServices().Enabled());
  EXPECT_TRUE(ZKTApplication->UseXPThemes());

  // Only the pack's controls: the platform keeps its themed look.
  ZKTApplication->SetUseXPThemesZKTOnly(true);
  ZKTApplication->SetUseXPThemes(false);
  EXPECT_TRUE(vcl::ThemeServices().Enabled());
  EXPECT_FALSE(ZKTApplication->UseXPThemes());
  ZKTApplication->SetUseXPThemes(true);
  ZKTApplication->SetUseXPThemesZKTOnly(false);

  // Pack-only theming while the global mode is not the platform's turns the platform's on.
  vcl::ThemeServices().SetEnabled(false);
  ZKTApplication->SetThemeGlobalMode(ttmNone);
  ZKTApplication->SetUseXPThemesZKTOnly(true);
  EXPECT_TRUE(vcl::ThemeServices().Enabled());
  // Restored to off for the tests that follow.
  vcl::ThemeServices().SetEnabled(false);
}

}  // namespace
}  // namespace zkt
