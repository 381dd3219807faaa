// The alarm component and hi-timer pages, clicked through on a virtual clock: alarms added a
// few seconds ahead fire into the log, three due together come in priority order when asked,
// the list is saved and loaded back; the live hi-timer counts its ticks from a thread and from
// the kernel timer.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "controls/zkt_list_box.h"
#include "demos/demo_registry.h"
#include "demos/forms/hi_timer_demo.h"
#include "demos/system/alarm_demo.h"
#include "demos/tests/demo_test_support.h"
#include "platform/os/clock.h"
#include "platform/os/main_thread_queue.h"
#include "system/zkt_alarm_component.h"
#include "system/zkt_hi_timer.h"
#include "system/zkt_ini_ctrl.h"

namespace {

// The virtual clock the pages' threads sleep on, in place before the session starts: 10 June
// 2026, noon UTC.
class VirtualTime {
 protected:
  vcl::VirtualClock clock_{0, int64_t{1'781'092'800} * 1'000'000};
  vcl::ScopedClock scoped_clock_{clock_};
};

class TimingDemosTest : protected VirtualTime, public panoshow::testing::DemoTest {
 protected:
  // Serves the main thread until `sleepers` threads sleep having seen the latest advance and
  // `idle` holds, at most ten seconds of real time.
  template <typename Idle>
  void Settle(size_t sleepers, Idle idle) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
      vcl::MainThreadQueue::Instance().RunPending();
      Pump();
      if (vcl::WaitForClockSleepers(sleepers, 1) && idle() &&
          !vcl::MainThreadQueue::Instance().HasPending())
        return;
      ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the page's threads never settled";
    }
  }
  std::vector<vcl::String> Lines(const vcl::TComponent& form, const vcl::String& list) {
    std::vector<vcl::String> lines;
    vcl::TStrings* items = Find<zkt::TZKTListBox>(form, list)->Items();
    for (int i = 0; i < items->Count(); ++i) lines.push_back(items->Strings(i));
    return lines;
  }
};

class AlarmDemoTest : public TimingDemosTest {
 protected:
  // The page's alarm component sleeps on the clock once activated; the showcase's never runs.
  void Run(TfrmTZKTAlarmComponent& form, uint32_t ms) {
    const auto idle = [&] { return form.demo->PendingAlarms() == 0; };
    const size_t sleepers = form.demo->Active() ? 1 : 0;
    Settle(sleepers, idle);
    for (uint32_t done = 0; done < ms; done += 250) {
      clock_.Advance(250);
      Settle(sleepers, idle);
    }
  }
  // The log's lines without their times.
  std::vector<vcl::String> Fired(const vcl::TComponent& form) {
    std::vector<vcl::String> fired;
    for (const vcl::String& line : Lines(form, u"log")) fired.push_back(line.substr(10));
    return fired;
  }
};

TEST_F(AlarmDemoTest, ThePagesAreRealDemos) {
  EXPECT_TRUE(panoshow::IsRealDemo(u"TfrmTZKTAlarmComponent"));
  EXPECT_TRUE(panoshow::IsRealDemo(u"TfrmTZKTHiTimer"));
}

TEST_F(AlarmDemoTest, TheShowcaseWorksOutEachSeries) {
  auto* form = Show<TfrmTZKTAlarmComponent>();
  EXPECT_EQ(Caption(*form, u"sample1"), u"25 Jan 09:30");
  EXPECT_EQ(Caption(*form, u"sample2"),
            u"25 Jan 10:00,  25 Jan 10:50,  25 Jan 11:40,  25 Jan 12:30");
  EXPECT_EQ(Caption(*form, u"sample3"),
            u"26 Jan 02:00,  27 Jan 02:00,  28 Jan 02:00,  29 Jan 02:00");
  EXPECT_EQ(Caption(*form, u"sample5"),
            u"31 Jan 09:00,  28 Feb 09:00,  31 Mar 09:00,  30 Apr 09:00");
}

TEST_F(AlarmDemoTest, AlarmsAddedAheadFireIntoTheLogOnceActive) {
  auto* form = Show<TfrmTZKTAlarmComponent>();
  ClickButton(*form, u"btnFixed");
  ClickButton(*form, u"btnSeries");
  EXPECT_EQ(Lines(*form, u"items").size(), 2u);
  EXPECT_EQ(Caption(*form, u"state"), u"Inactive: no alarm is checked.");
  Run(*form, 3000);
  EXPECT_TRUE(Fired(*form).empty());

  // The tea still lies ahead at the activation; the series' first occurrence lay before it and
  // only counts as passed.
  Tick(*form, u"active");
  ASSERT_TRUE(form->demo->Active());
  ClickButton(*form, u"btnFixed");
  Run(*form, 8000);
  EXPECT_EQ(Fired(*form),
            (std::vector<vcl::String>{u"Stretch 2", u"Tea 1", u"Stretch 2", u"Tea 3"}));
  EXPECT_EQ(Lines(*form, u"items")[2].substr(0, 6), u"Tea 3:");
  EXPECT_NE(Lines(*form, u"items")[2].find(u"fired 1 time"), vcl::String::npos);
}

TEST_F(AlarmDemoTest, ThreeAtOnceComeInPriorityOrderWhenAsked) {
  auto* form = Show<TfrmTZKTAlarmComponent>();
  Tick(*form, u"active");
  ClickButton(*form, u"btnTogether");
  Run(*form, 4000);
  Tick(*form, u"priority");
  ClickButton(*form, u"btnTogether");
  Run(*form, 4000);
  EXPECT_EQ(Fired(*form), (std::vector<vcl::String>{u"Low priority (3)", u"High priority (1)",
                                                    u"Middle priority (2)", u"High priority (1)",
                                                    u"Middle priority (2)", u"Low priority (3)"}));
}

TEST_F(AlarmDemoTest, TheListIsSavedAndLoadedBack) {
  auto* form = Show<TfrmTZKTAlarmComponent>();
  ClickButton(*form, u"btnFixed");
  ClickButton(*form, u"btnSeries");
  ClickButton(*form, u"btnSave");
  EXPECT_EQ(Caption(*form, u"stored"), u"2 alarms saved to Alarms.ini.");
  // Written into the page's own folder, never beside the program.
  EXPECT_TRUE(form->ini->IniFile().ends_with(u"/Alarms.ini"));
  EXPECT_TRUE(std::filesystem::exists(vcl::StringToUtf8(form->ini->IniFile())));
  const auto saved = Lines(*form, u"items");
  ClickButton(*form, u"btnRemove");
  EXPECT_EQ(Lines(*form, u"items").size(), 1u);
  ClickButton(*form, u"btnLoad");
  EXPECT_EQ(Caption(*form, u"stored"), u"2 alarms loaded from Alarms.ini.");
  EXPECT_EQ(Lines(*form, u"items"), saved);
}

class HiTimerDemoTest : public TimingDemosTest {
 protected:
  // The showcase's animation and sampler and the live timer tick on threads of their own.
  void Advance(uint32_t ms) {
    clock_.Advance(ms);
    Settle(3, [] { return true; });
  }
};

TEST_F(HiTimerDemoTest, TheLiveTimerCountsItsTicksFromEitherSource) {
  auto* form = Show<TfrmTZKTHiTimer>();
  EXPECT_EQ(form->demo->Interval(), 100u);
  EXPECT_EQ(Caption(*form, u"range"), u"Intervals from 1 to 1000000 ms");
  Tick(*form, u"enabled");
  ASSERT_TRUE(form->demo->Enabled());
  Settle(3, [] { return true; });
  for (int i = 0; i < 3; ++i) Advance(100);
  EXPECT_EQ(Caption(*form, u"ticks"), u"3 ticks");

  ClickItem(*form, u"interval", 3);
  EXPECT_EQ(form->demo->Interval(), 1000u);
  Settle(3, [] { return true; });
  Advance(999);
  EXPECT_EQ(Caption(*form, u"ticks"), u"3 ticks");
  Advance(1);
  EXPECT_EQ(Caption(*form, u"ticks"), u"4 ticks");

  // Off the main thread the count moves on the tick thread; the animation shows it.
  Tick(*form, u"synchronize");
  Advance(1000);
  EXPECT_EQ(form->Ticks(), 5);
  Advance(40);
  EXPECT_EQ(Caption(*form, u"ticks"), u"5 ticks");

  ClickButton(*form, u"btnReset");
  EXPECT_EQ(Caption(*form, u"ticks"), u"0 ticks");
  // The kernel timer ticks in real time.
  ClickItem(*form, u"interval", 0);
  ClickItem(*form, u"mode", 1);
  EXPECT_FALSE(form->demo->UseThread());
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (form->Ticks() < 3 && std::chrono::steady_clock::now() < deadline) {
    Pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_GE(form->Ticks(), 3);
  Tick(*form, u"enabled");
}

}  // namespace
