// The alarm component on the virtual clock: fixed alarms before and after the activation,
// repeat limits, priority order, calendar steps, intervals that end a series, a start decades
// back, items changed or deleted while their alarms are due, the sleep time, and workers that
// start with their first work.

#include <gtest/gtest.h>

#include <vector>

#include "platform/base/exceptions.h"
#include "platform/base/form_streaming.h"
#include "platform/os/format_settings.h"
#include "system/tests/alarm_test_support.h"
#include "system/zkt_alarm_threads.h"

namespace zkt {
namespace {

using testing::AlarmTest;
using Fired = std::vector<String>;

// The alarm 10.25 s before activation never fires and keeps Executed at 0. The one 2.25 s ahead
// fires once, at exactly its time, and leaves nothing scheduled.
TEST_F(AlarmTest, AFixedAlarmFiresOnceAtItsTimeButNeverWhenItLayBeforeTheActivation) {
  Add(u"past", -10.25);
  Add(u"soon", 2.25);
  alarms_.SetActive(true);
  Run(5000);
  EXPECT_EQ(fired_, Fired{u"soon"});
  EXPECT_EQ(alarms_.Items()->Items(1)->Executed(), 1);
  EXPECT_DOUBLE_EQ(alarms_.Items()->Items(1)->ExecutedLast(), At(2.25));
  EXPECT_EQ(alarms_.Items()->Items(0)->Executed(), 0);
  EXPECT_TRUE(alarms_.Scheduled().empty());
}

// Deactivating empties the schedule. Reactivating 3 s in schedules the same absolute time, not one
// shifted by the pause.
TEST_F(AlarmTest, AFutureFixedAlarmIsScheduledAgainAfterReactivation) {
  Add(u"later", 10.25);
  alarms_.SetActive(true);
  Run(2000);
  alarms_.SetActive(false);
  EXPECT_TRUE(alarms_.Scheduled().empty());
  Run(1000);
  alarms_.SetActive(true);
  ASSERT_EQ(alarms_.Scheduled().size(), 1u);
  EXPECT_DOUBLE_EQ(alarms_.Scheduled()[0].dateTime, At(10.25));
  Run(10000);
  EXPECT_EQ(fired_, Fired{u"later"});
}

// Over 10 s, occurrences fall at 1.25 through 9.25 s, which is nine. A limit of 2 stops at two,
// while -1 and 0 both mean no limit. Only a positive limit that has run out leaves the schedule
// empty.
TEST_F(AlarmTest, ARepeatLimitStopsTheSeriesAndNoLimitGoesOn) {
  struct Case {
    int64_t repeat;
    size_t fired;
  };
  // Occurrences at 1 s, 2 s, ...; each fires at the first check after it, half a second later.
  for (const Case c : {Case{2, 2}, Case{-1, 9}, Case{0, 9}}) {
    SCOPED_TRACE(c.repeat);
    TZKTAlarmItem* item = alarms_.Items()->Items(Add(u"tick", 1.25, imInterval, 1, c.repeat));
    alarms_.SetActive(true);
    Run(10000);
    EXPECT_EQ(fired_.size(), c.fired);
    EXPECT_EQ(item->Executed(), static_cast<int64_t>(c.fired));
    EXPECT_EQ(alarms_.Scheduled().empty(), c.repeat > 0);
    alarms_.SetActive(false);
    alarms_.RemoveItem(0);
    fired_.clear();
    // Each case rebases the fixture's start time and starts from an empty item list and record, so
    // the cases stay independent.
    base_ = vcl::Now();
  }
}

TEST_F(AlarmTest, WithPriorityExecAlarmsDueTogetherFireInAscendingPriority) {
  Add(u"three", 1.25, imFixed, 0, -1, 3);
  Add(u"one", 1.25, imFixed, 0, -1, 1);
  Add(u"two", 1.25, imFixed, 0, -1, 2);
  alarms_.SetActive(true);
  Run(2000);
  // Without PriorityExec, alarms due together fire in item order, whatever their priority.
  EXPECT_EQ(fired_, (Fired{u"three", u"one", u"two"}));  // in the order of the items

  fired_.clear();
  alarms_.SetActive(false);
  alarms_.SetPriorityExec(true);
  for (int i = 0; i < 3; ++i) alarms_.Items()->Items(i)->SetDateTime(vcl::Now() + 4.25 * kSecond);
  alarms_.SetActive(true);
  Run(5000);
  EXPECT_EQ(fired_, (Fired{u"one", u"two", u"three"}));
}

// A series starting on 31 January falls back to the last day of shorter months and returns to the
// 31st in months that have one.
TEST_F(AlarmTest, MonthlyAlarmsFromTheLastDayComeBackToItAfterShorterMonths) {
  TZKTAlarmItem* item = alarms_.Items()->Items(Add(u"rent", 0, imInterval, 1, -1, 0, aiMonths));
  const vcl::TDateTime tenOClock = vcl::EncodeTime(10, 0, 0, 0);
  item->SetDateTime(vcl::EncodeDate(2027, 1, 31) + tenOClock);
  std::vector<vcl::TDateTime> occurrences;
  vcl::TDateTime at = item->NextOccurrence(item->DateTime());
  for (int i = 0; i < 5; ++i, at = item->NextOccurrence(at)) occurrences.push_back(at);
  const std::vector<vcl::TDateTime> expected = {
      vcl::EncodeDate(2027, 1, 31) + tenOClock, vcl::EncodeDate(2027, 2, 28) + tenOClock,
      vcl::EncodeDate(2027, 3, 31) + tenOClock, vcl::EncodeDate(2027, 4, 30) + tenOClock,
      vcl::EncodeDate(2027, 5, 31) + tenOClock};
  EXPECT_EQ(occurrences, expected);

  // Years step from 29 February to the 28th and back; skipping lands on the same days.
  item->SetIntervalMode(aiYears);
  item->SetDateTime(vcl::EncodeDate(2028, 2, 29));
  item->SetLastCalc(0);
  at = item->NextOccurrence(item->DateTime());
  // The first occurrence is 2028-02-29 itself, and the next is 2029-02-28.
  EXPECT_EQ(item->NextOccurrence(at), vcl::EncodeDate(2029, 2, 28));
  item->SetCounters(0, 0);
  // From 29 February 2028 to a date in mid-2031, skipping steps through 2029, 2030, 2031 and 2032.
  // That is four passes, and the series lands back on 29 February in the leap year.
  EXPECT_EQ(item->SkipTo(at, vcl::EncodeDate(2031, 6, 1)), vcl::EncodeDate(2032, 2, 29));
  EXPECT_EQ(item->PassTimes(), 4);
}

// Each item fires its first occurrence at 1.25 s. A step that is zero or less, whether set
// directly or answered by OnCustom, then ends the series instead of repeating or looping.
TEST_F(AlarmTest, AnIntervalOfZeroOrLessEndsTheSeries) {
  struct Case {
    const char16_t* name;
    int64_t interval;
    TZKTAlarmInterval unit;
    int64_t custom;  // what OnCustom answers
  };
  const Case cases[] = {{u"zero", 0, aiSeconds, 0},
                        {u"negative", -5, aiMinutes, 0},
                        {u"custom zero", 1, aiCustomInterval, 0},
                        {u"custom negative", 1, aiCustomInterval, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(vcl::StringToUtf8(c.name));
    const int index = Add(c.name, 1.25, imInterval, c.interval, -1, 0, c.unit);
    alarms_.Items()->Items(index)->OnCustom = [&c](vcl::TObject*, int64_t& interval,
                                                   TZKTAlarmInterval&) { interval = c.custom; };
  }
  alarms_.SetActive(true);
  Run(5000);
  EXPECT_EQ(fired_, (Fired{u"zero", u"negative", u"custom zero", u"custom negative"}));
  EXPECT_TRUE(alarms_.Scheduled().empty());
}

// The handler receives the unit preset to seconds and answers a step of 2. With a limit of 3, the
// last firing is at 5.25 s.
TEST_F(AlarmTest, ACustomIntervalTakesTheHandlersStepAndUnit) {
  const int index = Add(u"custom", 1.25, imInterval, 1, 3, 0, aiCustomInterval);
  alarms_.Items()->Items(index)->OnCustom = [](vcl::TObject*, int64_t& interval,
                                               TZKTAlarmInterval& unit) {
    EXPECT_EQ(unit, aiSeconds);
    interval = 2;
  };
  alarms_.SetActive(true);
  Run(6000);
  EXPECT_EQ(fired_.size(), 3u);  // at 1 s, 3 s and 5 s
  EXPECT_DOUBLE_EQ(alarms_.Items()->Items(index)->ExecutedLast(), At(5.25));
}

// Nearly forty years of once-a-second occurrences are skipped arithmetically. The pass count
// matches the elapsed seconds within two, and the next occurrence lands within one second after
// the start.
TEST_F(AlarmTest, AStartDecadesBackIsSkippedByArithmetic) {
  TZKTAlarmItem* item = alarms_.Items()->Items(Add(u"every second", 0, imInterval, 1));
  // A quarter past each second: clear of the checks on the half and whole seconds.
  const vcl::TDateTime start = vcl::EncodeDate(1990, 1, 1) + 0.25 * kSecond;
  item->SetDateTime(start);
  alarms_.SetActive(true);
  const auto scheduled = alarms_.Scheduled();
  ASSERT_EQ(scheduled.size(), 1u);
  EXPECT_GE(scheduled[0].dateTime, alarms_.StartTime());
  EXPECT_LT(scheduled[0].dateTime, alarms_.StartTime() + 1.001 * kSecond);
  EXPECT_NEAR(static_cast<double>(item->PassTimes()), (base_ - start) * 86400, 2);
  Run(1500);
  EXPECT_EQ(fired_.size(), 2u);  // at a quarter and at one and a quarter seconds

  // A limit smaller than the occurrences skipped ends the series among them.
  item->SetRepeatTimes(3);
  // Moving the start 10 s back skips ten occurrences. The limit of 3 caps the pass count at 3 and
  // leaves nothing scheduled.
  item->SetDateTime(base_ - 10 * kSecond);
  EXPECT_EQ(item->PassTimes(), 3);
  EXPECT_TRUE(alarms_.Scheduled().empty());
}

// Both items are due at 1.25 s. The removed one fires once, the kept one fires at 1.25, 2.25 and
// 3.25 s, and every remaining schedule entry belongs to the kept item.
TEST_F(AlarmTest, AnItemDeletedInOnAlarmLeavesNoAlarmBehind) {
  Add(u"keep", 1.25, imInterval, 1);
  Add(u"goes", 1.25, imInterval, 1);
  alarms_.OnAlarm = [this](vcl::TObject*, TZKTAlarmItem* item) {
    fired_.push_back(item->Caption());
    if (item->Caption() == u"goes") alarms_.RemoveItem(item->Index());
  };
  alarms_.SetActive(true);
  Run(4000);
  EXPECT_EQ(fired_, (Fired{u"keep", u"goes", u"keep", u"keep"}));
  ASSERT_EQ(alarms_.Items()->Count(), 1);
  for (const TZKTAlarmListItem& entry : alarms_.Scheduled())
    EXPECT_EQ(entry.index, alarms_.Items()->Items(0)->Ident());
}

TEST_F(AlarmTest, AnAlarmWhoseItemIsGoneIsDroppedAndAChangedItemKeepsItsNextAlarm) {
  Add(u"renamed", 1.25, imInterval, 1);
  alarms_.SetActive(true);
  // The next line's caption change must not disturb the pending 1.25 s entry.
  Run(1000);  // the first occurrence is due, not yet fired
  TZKTAlarmItem* item = alarms_.Items()->Items(0);
  item->SetCaption(u"still there");
  ASSERT_EQ(alarms_.Scheduled().size(), 1u);
  EXPECT_DOUBLE_EQ(alarms_.Scheduled()[0].dateTime, At(1.25));
  // A new identifier leaves the scheduled entry without an item.
  item->SetIdent(999);
  // The orphaned 1.25 s entry is dropped without firing or reporting an error. The item's later
  // occurrence still fires under its new caption before 2.5 s.
  Run(500);
  EXPECT_TRUE(fired_.empty());
  Run(1000);
  EXPECT_EQ(fired_, Fired{u"still there"});
  EXPECT_TRUE(errors_.empty());
}

// The handler throws on every call. Both firings, at 1.25 and 2.25 s, still happen, and each
// exception message reaches the application's error record.
TEST_F(AlarmTest, AnExceptionInOnAlarmGoesToTheApplicationAndTheSeriesGoesOn) {
  Add(u"faulty", 1.25, imInterval, 1);
  alarms_.OnAlarm = [this](vcl::TObject*, TZKTAlarmItem*) {
    fired_.push_back(u"x");
    throw vcl::EInvalidOperation(u"handler failed");
  };
  alarms_.SetActive(true);
  Run(3000);
  EXPECT_EQ(fired_.size(), 2u);
  EXPECT_EQ(errors_, (std::vector<std::string>{"handler failed", "handler failed"}));
}

// The alarm is due 2 ms ahead. With a sleep time of 0 the component still fires it within the 3 ms
// run.
TEST_F(AlarmTest, ASleepTimeOfZeroSleepsInsteadOfSpinning) {
  alarms_.SetSleepTime(0);
  Add(u"soon", 0.002);
  alarms_.SetActive(true);
  Run(3);
  EXPECT_EQ(fired_, Fired{u"soon"});
}

TEST_F(AlarmTest, InitItemsCarriesTheLastValueOverAndClearItemsDropsTheSchedule) {
  for (int i = 0; i < 3; ++i) Add(u"item", 5 + i, imInterval, 1);
  // Item 1 is left untouched, so it takes over the value set for item 0. Item 2 gets 40002.
  alarms_.OnInitItem = [](vcl::TObject*, TZKTAlarmItem* item, vcl::TDateTime& at) {
    if (item->Index() != 1) at = 40000 + item->Index();
  };
  alarms_.InitItems();
  EXPECT_EQ(alarms_.Items()->Items(0)->LastCalc(), 40000);
  EXPECT_EQ(alarms_.Items()->Items(1)->LastCalc(), 40000);
  EXPECT_EQ(alarms_.Items()->Items(2)->LastCalc(), 40002);

  alarms_.SetActive(true);
  EXPECT_FALSE(alarms_.Scheduled().empty());
  // Clearing removes the schedule but keeps all three items. The last identifier still resolves to
  // index 2, and an unknown identifier resolves to -1.
  alarms_.ClearItems();
  EXPECT_TRUE(alarms_.Scheduled().empty());
  EXPECT_EQ(alarms_.Items()->Count(), 3);
  EXPECT_EQ(alarms_.Items()->GetIndexByID(ident_), 2);
  EXPECT_EQ(alarms_.Items()->GetIndexByID(-5), -1);
}

TEST_F(AlarmTest, AComponentFreedInItsOwnOnAlarmGoesQuietly) {
  auto* own = new TZKTAlarmComponent(nullptr);
  own->AddItem(u"", u"last call", At(1.25), 1, -1, 1, aiSeconds, imInterval, 0);
  int calls = 0;
  own->OnAlarm = [&](vcl::TObject*, TZKTAlarmItem*) {
    ++calls;
    delete own;
    own = nullptr;
  };
  own->SetActive(true);
  Settle();
  clock_.Advance(1500);
  // Serves the main-thread queue until the handler has deleted the component, giving up after 10
  // s.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (own != nullptr && std::chrono::steady_clock::now() < deadline)
    vcl::MainThreadQueue::Instance().RunPending();
  EXPECT_EQ(own, nullptr);
  // No timer thread is left to wait for: the fixture's own component never ran.
  clock_.Advance(2000);
  Settle(0);
  EXPECT_EQ(calls, 1);
}

TEST_F(AlarmTest, NoAlarmFiresOnceDestructionBegins) {
  auto* own = new TZKTAlarmComponent(nullptr);
  own->AddItem(u"", u"too late", At(1.25), 1, -1, 0, aiSeconds, imFixed, 0);
  int calls = 0;
  own->OnAlarm = [&calls](vcl::TObject*, TZKTAlarmItem*) { ++calls; };
  own->SetActive(true);
  Settle();
  clock_.Advance(1500);
  // Serve the main thread until the check handed the alarm over, not yet fired.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // PendingAlarms counts alarms handed to the main thread but not yet delivered. Deleting the
  // component while one is pending must keep it from ever reaching OnAlarm.
  while (own->PendingAlarms() == 0 && std::chrono::steady_clock::now() < deadline)
    vcl::MainThreadQueue::Instance().RunPending();
  ASSERT_EQ(own->PendingAlarms(), 1u);
  delete own;
  Settle(0);
  EXPECT_EQ(calls, 0);
}

// Pages and forms hold alarm components that never ring: their workers start with their first
// work, and one that never started is freed without waiting for it.
TEST(AlarmThreads, StartWithTheirFirstWork) {
  TZKTAlarmThread alarms(nullptr);
  TZKTAlarmTimerThread timer(nullptr);
  timer.Suspend();
  EXPECT_FALSE(alarms.Started());
  EXPECT_FALSE(timer.Started());
  // An empty batch does not start the worker; only the single event does. The timer starts only on
  // Resume.
  alarms.AddEvents({}, false);
  EXPECT_FALSE(alarms.Started());
  alarms.AddEvent(TZKTAlarmListItem{}, false);
  timer.Resume();
  EXPECT_TRUE(alarms.Started());
  EXPECT_TRUE(timer.Started());
  {
    // These two never start and leave scope at once, so their destruction must not wait on a
    // thread.
    const TZKTAlarmThread idleAlarms(nullptr);
    const TZKTAlarmTimerThread idleTimer(nullptr);
  }
}

TEST_F(AlarmTest, AFormFileSetsTheItemsAndOlderFilesTheirDateAndTimeAsText) {
  // Default format settings make '6/11/2026' read as 11 June and '12:30:00 PM' as half past
  // twelve. Date keeps the text as written.
  vcl::ScopedFormatSettings settings(vcl::DefaultFormatSettings());
  const std::string text =
      "object Alarms: TZKTAlarmComponent\n"
      "  PriorityExec = True\n"
      "  SleepTime = 100\n"
      "  Items = <\n"
      "    item\n"
      "      Caption = 'Lunch'\n"
      "      Ident = 12\n"
      "      Mode = imInterval\n"
      "      IntervalMode = aiDays\n"
      "      Interval = 1\n"
      "      Date = '6/11/2026'\n"
      "      Time = '12:30:00 PM'\n"
      "    end>\n"
      "end\n";
  TZKTAlarmComponent loaded(nullptr);
  vcl::ReadComponentForm(std::vector<uint8_t>(text.begin(), text.end()), &loaded);
  EXPECT_TRUE(loaded.PriorityExec());
  EXPECT_EQ(loaded.SleepTime(), 100u);
  ASSERT_EQ(loaded.Items()->Count(), 1);
  const TZKTAlarmItem& lunch = *loaded.Items()->Items(0);
  EXPECT_EQ(lunch.Caption(), u"Lunch");
  EXPECT_EQ(lunch.Ident(), 12);
  EXPECT_EQ(lunch.Mode(), imInterval);
  EXPECT_EQ(lunch.IntervalMode(), aiDays);
  EXPECT_NEAR(lunch.DateTime(), vcl::EncodeDate(2026, 6, 11) + vcl::EncodeTime(12, 30, 0, 0), 1e-9);
  EXPECT_EQ(lunch.Date(), u"6/11/2026");
  // A file that does not name RepeatTimes leaves it at -1, which means no limit.
  EXPECT_EQ(lunch.RepeatTimes(), -1);
}

}  // namespace
}  // namespace zkt
