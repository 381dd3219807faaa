// The clock demo, driven by clicks on a virtual clock: the showcase's world clocks keep their
// cities' hours apart, the buttons run the stopwatch and the countdown, an alarm set a minute
// ahead rings a minute later, and the options refuse a clock that would show nothing.

#include <gtest/gtest.h>

#include <set>

#include "controls/zkt_button.h"
#include "controls/zkt_clock.h"
#include "controls/zkt_radio_group.h"
#include "demos/demo_registry.h"
#include "demos/extended/clock_demo.h"
#include "demos/tests/demo_test_support.h"
#include "platform/os/clock.h"
#include "platform/os/date_format.h"
#include "platform/os/date_time.h"

namespace {

using zkt::TZKTClock;

// The virtual clock the clocks' timers and their time run on, in place before the session
// starts. It starts on 13 December 2026 at 10:00:00 UTC.
class ClockSetting {
 protected:
  vcl::VirtualClock clock_{0, int64_t{1'797'156'000} * 1'000'000};
  vcl::ScopedClock scoped_clock_{clock_};
};

class ClockDemoTest : protected ClockSetting, public panoshow::testing::DemoTest {
 protected:
  void RunSeconds(int seconds) {
    for (int i = 0; i < seconds; ++i) {
      clock_.Advance(1000);
      Pump();
    }
  }
  vcl::String Report(const vcl::TComponent& form) { return Caption(form, u"report"); }
};

TEST_F(ClockDemoTest, ThePageIsARealDemo) {
  EXPECT_TRUE(panoshow::IsRealDemo(u"TfrmTZKTClock"));
}

TEST_F(ClockDemoTest, TheShowcaseShowsEveryStyleTheWorldAndTheDigits) {
  auto* form = Show<TfrmTZKTClock>();
  auto* showcase = Find<vcl::TWinControl>(*form, u"showcase");
  std::set<zkt::TZKTClockStyle> styles;
  for (int i = 0; i < showcase->ControlCount(); ++i)
    if (auto* clock = dynamic_cast<TZKTClock*>(showcase->Controls(i)))
      styles.insert(clock->Style());
  EXPECT_EQ(styles.size(), 4u);

  // London, New York and Tokyo: 0, -5 and +9 hours from UTC, whatever the local zone.
  auto hour = [&](const char16_t* name) {
    int h = 0, m = 0, sec = 0, ms = 0;
    vcl::DecodeTime(Find<TZKTClock>(*form, name)->ClockTime(), h, m, sec, ms);
    return h;
  };
  const int london = hour(u"world0"), new_york = hour(u"world1"), tokyo = hour(u"world2");
  EXPECT_EQ(london, 10);
  EXPECT_EQ((london - new_york + 24) % 24, 5);
  EXPECT_EQ((tokyo - london + 24) % 24, 9);

  EXPECT_EQ(Find<TZKTClock>(*form, u"lap")->DisplayText(), u"S 00:01:23");
  auto* tea = Find<TZKTClock>(*form, u"tea");
  EXPECT_EQ(tea->DisplayText(), u"C 00:04:00");
  RunSeconds(2);
  EXPECT_EQ(tea->DisplayText(), u"C 00:03:58");
  EXPECT_FALSE(Find<TZKTClock>(*form, u"digitsonly")->Options().Contains(zkt::coShowAnalog));
}

TEST_F(ClockDemoTest, TheButtonsRunThePausesAndStopTheStopwatch) {
  auto* form = Show<TfrmTZKTClock>();
  TZKTClock* demo = form->demo;
  ClickButton(*form, u"pause");
  EXPECT_EQ(Report(*form), u"Start the stopwatch first");

  ClickButton(*form, u"start");
  EXPECT_EQ(Report(*form), u"Stopwatch started");
  EXPECT_EQ(Find<zkt::TZKTRadioGroup>(*form, u"mode")->ItemIndex(), 2);
  RunSeconds(3);
  EXPECT_EQ(demo->DisplayText(), u"S 00:00:03");

  ClickButton(*form, u"pause");
  EXPECT_EQ(Report(*form), u"Stopwatch paused");
  EXPECT_EQ(Find<zkt::TZKTButton>(*form, u"pause")->Caption(), u"Resume");
  RunSeconds(5);
  EXPECT_EQ(demo->DisplayText(), u"S 00:00:03");
  ClickButton(*form, u"pause");
  EXPECT_EQ(Report(*form), u"Stopwatch resumed");
  RunSeconds(2);

  ClickButton(*form, u"stop");
  EXPECT_EQ(Report(*form), u"Stopwatch stopped at 00:00:05");
  EXPECT_FALSE(demo->StopwatchRunning());
  ClickButton(*form, u"stop");
  EXPECT_EQ(Report(*form), u"Nothing runs");
}

TEST_F(ClockDemoTest, TheCountdownRunsDownAndCanBeStopped) {
  auto* form = Show<TfrmTZKTClock>();
  TZKTClock* demo = form->demo;
  ClickItem(*form, u"mode", 3);
  ClickButton(*form, u"start");
  EXPECT_EQ(Report(*form), u"Countdown started: tea ready in 3 minutes");
  RunSeconds(60);
  EXPECT_EQ(demo->DisplayText(), u"C 00:02:00");
  RunSeconds(121);
  EXPECT_EQ(Report(*form), u"Countdown ended: the tea is ready");
  EXPECT_EQ(demo->Mode(), zkt::cmNormal);
  EXPECT_EQ(Find<zkt::TZKTRadioGroup>(*form, u"mode")->ItemIndex(), 0);

  ClickItem(*form, u"mode", 3);
  ClickButton(*form, u"start");
  RunSeconds(10);
  ClickButton(*form, u"stop");
  EXPECT_EQ(Report(*form), u"Countdown stopped");
  RunSeconds(200);
  EXPECT_EQ(Report(*form), u"Countdown stopped");
}

TEST_F(ClockDemoTest, AnAlarmSetAMinuteAheadRingsAMinuteLater) {
  auto* form = Show<TfrmTZKTClock>();
  TZKTClock* demo = form->demo;
  ClickButton(*form, u"alarm");
  const vcl::String at = vcl::FormatDateTime(u"hh:nn:ss", demo->ClockTime() + 60.0 / 86400);
  EXPECT_EQ(Report(*form), u"Alarm set for " + at);
  EXPECT_EQ(demo->DisplayText(), u"A " + at);
  EXPECT_TRUE(Find<zkt::TZKTCheckBox>(*form, u"alarmon")->Checked());
  EXPECT_EQ(Find<zkt::TZKTRadioGroup>(*form, u"mode")->ItemIndex(), 4);
  RunSeconds(58);
  EXPECT_FALSE(demo->AlarmActive());
  RunSeconds(3);
  EXPECT_TRUE(demo->AlarmActive());
  EXPECT_EQ(Report(*form).substr(0, 6), u"Alarm!");
}

TEST_F(ClockDemoTest, TheOptionsReachTheClockAndRefuseAnEmptyOne) {
  auto* form = Show<TfrmTZKTClock>();
  TZKTClock* demo = form->demo;
  ClickItem(*form, u"style", 3);
  ClickItem(*form, u"scheme", 4);
  EXPECT_EQ(demo->Style(), zkt::TZKTClockStyle::csWindows7);
  EXPECT_EQ(demo->ColorScheme(), zkt::csBlack);
  // A new style keeps the scheme picked.
  ClickItem(*form, u"style", 0);
  EXPECT_EQ(demo->ColorScheme(), zkt::csBlack);
  ClickItem(*form, u"mode", 1);
  EXPECT_EQ(demo->Mode(), zkt::cmDate);

  Tick(*form, u"circle");
  EXPECT_TRUE(demo->Options().Contains(zkt::coShowSecCircle));
  Tick(*form, u"digits");
  EXPECT_FALSE(demo->Options().Contains(zkt::coShowDigital));
  // Without the face too the clock would show nothing: it keeps its face and says why.
  Tick(*form, u"face");
  EXPECT_TRUE(demo->Options().Contains(zkt::coShowAnalog));
  EXPECT_TRUE(Find<zkt::TZKTCheckBox>(*form, u"face")->Checked());
  EXPECT_EQ(Report(*form), zkt::kSClockStyleNeeded);
}

}  // namespace
