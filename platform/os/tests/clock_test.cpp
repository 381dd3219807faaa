/*
 * Checks the tick helpers, which compare 32-bit millisecond counts modulo 2^32, and the process
 * clock that GetTickCount, QueryPerformanceCounter and Clock() read. A VirtualClock installed by
 * ScopedClock moves only through Advance or SetNowMicroseconds, and leaving the scope puts back
 * the clock that was installed before. The ClockSleeper tests call WaitForClockSleepers, which
 * takes an optional timeout in milliseconds, to learn that a thread is blocked before they advance
 * virtual time or call Wake.
 */
#include "platform/os/clock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace vcl {
namespace {

TEST(TickArithmetic, StaysRightAcrossTheWrap) {
  struct Case {
    uint32_t now, deadline;
    bool reached;
    int32_t difference;
  };
  // Differences are taken modulo 2^32. For example, 5 - 0xFFFFFFF0 wraps to 5 + 16 = 21, so a
  // small tick just past the wrap is still 21 ms after the large one.
  const Case cases[] = {
      {100, 50, true, 50},          {50, 100, false, -50},
      {5, 0xFFFFFFF0u, true, 21},  // the deadline was set just before the wrap
      {0xFFFFFFF0u, 5, false, -21}, {7, 7, true, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TickReached(c.now, c.deadline), c.reached) << c.now << " vs " << c.deadline;
    EXPECT_EQ(TickDifference(c.now, c.deadline), c.difference);
    EXPECT_EQ(TickBefore(c.now, c.deadline), c.difference < 0);
  }
  // 3 - 0xFFFFFFFE wraps to 3 + 2 = 5 elapsed ticks.
  EXPECT_EQ(TicksSince(3, 0xFFFFFFFEu), 5u);
}

TEST(VirtualClock, MovesOnlyWhenAdvanced) {
  // Ticks start ten short of the wrap, at 0xFFFFFFF6. Wall time starts at one second, given in
  // microseconds.
  VirtualClock clock(0xFFFFFFFFu - 9, 1'000'000);
  ScopedClock installed(clock);
  EXPECT_EQ(GetTickCount(), 0xFFFFFFF6u);
  EXPECT_EQ(GetTickCount(), 0xFFFFFFF6u);
  const int64_t counterBefore = QueryPerformanceCounter();
  clock.Advance(15);
  // 0xFFFFFFF6 + 15 wraps to 5, while wall time gains 15'000 microseconds.
  EXPECT_EQ(GetTickCount(), 5u);
  EXPECT_EQ(Clock().NowMicroseconds(), 1'015'000);
  EXPECT_EQ(QueryPerformanceCounter() - counterBefore, 15 * QueryPerformanceFrequency() / 1000);
  clock.SetNowMicroseconds(42);
  EXPECT_EQ(Clock().NowMicroseconds(), 42);
  // Setting the wall time leaves the tick count where it was.
  EXPECT_EQ(GetTickCount(), 5u);
}

TEST(ProcessClock, ScopedSwapRestoresTheRealClock) {
  IClock* const before = &Clock();
  {
    VirtualClock clock;
    ScopedClock installed(clock);
    EXPECT_EQ(&Clock(), &clock);
  }
  EXPECT_EQ(&Clock(), before);
  const int64_t first = QueryPerformanceCounter();
  EXPECT_LE(first, QueryPerformanceCounter());
  // Once the virtual clock is gone, wall time comes from the real clock again, which reads well
  // past 1.6 billion seconds expressed in microseconds.
  EXPECT_GT(Clock().NowMicroseconds(), int64_t{1'600'000'000} * 1'000'000);
}

TEST(ClockSleeper, OnVirtualTimeWakesOnlyWhenTheClockCoversTheSpan) {
  VirtualClock clock;
  ScopedClock installed(clock);
  ClockSleeper sleeper;
  std::atomic<int> result{-1};
  std::thread sleeping([&] { result = sleeper.Sleep(100) ? 1 : 0; });
  ASSERT_TRUE(WaitForClockSleepers(1));
  // Only 60 of the 100 ms are covered, so the sleeper has to go back to waiting.
  clock.Advance(60);
  ASSERT_TRUE(WaitForClockSleepers(1));  // still asleep, having seen 60 ms
  EXPECT_EQ(result, -1);
  // The remaining 40 ms complete the span, so Sleep returns true and the thread ends.
  clock.Advance(40);
  sleeping.join();
  EXPECT_EQ(result, 1);
}

TEST(ClockSleeper, WakeEndsTheSleepOrTheNextOne) {
  VirtualClock clock;
  ScopedClock installed(clock);
  ClockSleeper sleeper;
  std::atomic<int> result{-1};
  std::thread sleeping([&] { result = sleeper.Sleep(ClockSleeper::kForever) ? 1 : 0; });
  ASSERT_TRUE(WaitForClockSleepers(1));
  sleeper.Wake();
  sleeping.join();
  // Sleep returns false when Wake ended it rather than the time running out.
  EXPECT_EQ(result, 0);
  sleeper.Wake();
  EXPECT_FALSE(sleeper.Sleep(1000));  // the early Wake is kept for the next sleep
  // No sleeper is left blocked, because the kept Wake made that Sleep return at once.
  EXPECT_FALSE(WaitForClockSleepers(1, 20));
}

TEST(ClockSleeper, AWokenSleeperNoLongerCountsAsSettled) {
  VirtualClock clock;
  ScopedClock installed(clock);
  ClockSleeper woken, staying;
  std::thread first([&] { woken.Sleep(ClockSleeper::kForever); });
  std::thread second([&] { staying.Sleep(ClockSleeper::kForever); });
  ASSERT_TRUE(WaitForClockSleepers(2));
  woken.Wake();
  // Before the woken thread has even run, only the other one may count.
  EXPECT_FALSE(WaitForClockSleepers(2, 0));
  first.join();
  // Once the woken thread has finished, only the other sleeper counts, and a count of two does not
  // come back within 20 ms.
  EXPECT_TRUE(WaitForClockSleepers(1));
  EXPECT_FALSE(WaitForClockSleepers(2, 20));
  staying.Wake();
  second.join();
}

TEST(ClockSleeper, OnTheRealClockSleepsRealTime) {
  ClockSleeper sleeper;
  const uint32_t before = GetTickCount();
  EXPECT_TRUE(sleeper.Sleep(20));
  // On the real clock, the tick count has to show at least the 20 ms that were slept.
  EXPECT_GE(TicksSince(GetTickCount(), before), 20u);
}

}  // namespace
}  // namespace vcl
