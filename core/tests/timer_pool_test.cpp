/*
 * Tests the timer pool on a headless clock. Items share the pool's 50 ms period and fire on whole
 * multiples of it. Joining, leaving, re-enabling and call counts keep each item on its own beat,
 * and items reach either their own handler or the pool's OnTimer. As the expected tick times show,
 * each Run step advances the clock by one pool period, or by the length given as its second
 * argument.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "core/tests/core_test_support.h"
#include "core/zkt_timer_pool.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/base/exceptions.h"
#include "platform/os/clock.h"

namespace zkt {
namespace {

using TimerPoolTest = testing::HeadlessClockTest;

TEST_F(TimerPoolTest, ItemsTickAtTheirMultipleOfThePoolPeriod) {
  TZKTTimerPool pool(nullptr, 50);
  std::vector<int> ticks(3);
  for (int i = 0; i < 3; ++i) {
    pool.AddTimer(static_cast<uint16_t>(i + 1), static_cast<uint16_t>(50 * (i + 1)),
                  [&ticks, i](vcl::TObject* sender) {
                    EXPECT_NE(sender, nullptr);
                    ++ticks[i];
                  });
  }
  EXPECT_TRUE(pool.Active());
  // An interval of 150 on a period of 50 gives a hit value of 3, so item 3 fires on every third
  // tick; six ticks give 6, 3 and 2 calls.
  EXPECT_EQ(pool.GetTimer(3)->HitValue(), 3);
  Run(6);
  EXPECT_EQ(ticks, (std::vector<int>{6, 3, 2}));
}

TEST_F(TimerPoolTest, ItemsJoiningAndLeavingDoNotShiftTheOthers) {
  TZKTTimerPool pool(nullptr, 50);
  std::vector<uint32_t> slow, fast;
  pool.AddTimer(1, 1000, [&](vcl::TObject*) { slow.push_back(vcl::GetTickCount()); });
  Run(26);
  // Added at 1300 ms (26 steps of 50), so it fires at 1800 and 2300 and is removed at 2600, while
  // item 1 stays on 1000, 2000 and 3000.
  pool.AddTimer(2, 500, [&](vcl::TObject*) { fast.push_back(vcl::GetTickCount()); });
  Run(26);
  pool.RemoveTimer(2);
  Run(10);
  EXPECT_EQ(slow, (std::vector<uint32_t>{1000, 2000, 3000}));
  EXPECT_EQ(fast, (std::vector<uint32_t>{1800, 2300}));

  // Enabling an item again counts its interval from then.
  pool.GetTimer(1)->SetEnabled(false);
  // Re-enabled at 3100 ms, so the next call comes at 4100, not at 4000.
  pool.GetTimer(1)->SetEnabled(true);
  Run(20);
  EXPECT_EQ(slow, (std::vector<uint32_t>{1000, 2000, 3000, 4100}));
}

TEST_F(TimerPoolTest, AnItemThatFellBehindTicksOnceAndKeepsItsBeat) {
  TZKTTimerPool pool(nullptr, 50);
  std::vector<uint32_t> ticks;
  pool.AddTimer(1, 100, [&](vcl::TObject*) { ticks.push_back(vcl::GetTickCount()); });
  // One 350 ms step misses three beats: the item fires once at 350, then at 400, still on its 100
  // ms grid, and not at 450.
  Run(1, 350);
  Run(2);
  EXPECT_EQ(ticks, (std::vector<uint32_t>{350, 400}));
}

TEST_F(TimerPoolTest, CallCountLimitsDeliveries) {
  TZKTTimerPool pool(nullptr, 50);
  int ticks = 0;
  pool.AddTimerExt(7, 50, 3, true, [&](vcl::TObject*) { ++ticks; });
  Run(10);
  TZKTTimerItem* item = pool.GetTimer(7);
  EXPECT_EQ(ticks, 3);
  EXPECT_FALSE(item->Enabled());
  item->SetEnabled(true);  // the count is used up
  Run(2);
  EXPECT_EQ(ticks, 3);
  // A call count of -1 followed by enabling again restarts the counter from 0.
  item->SetCallCount(-1);
  item->SetEnabled(true);
  EXPECT_EQ(item->Counter(), 0);
}

TEST_F(TimerPoolTest, PoolEventServesItemsWithoutTheirOwnHandler) {
  TZKTTimerPool pool(nullptr, 50);
  std::vector<std::pair<uint16_t, int>> seen;
  pool.SetOnTimer(
      [&](vcl::TObject*, uint16_t ident, int counter) { seen.emplace_back(ident, counter); });
  // With no handler of its own, the item reaches the pool's OnTimer with its identifier and
  // counter, 1 then 2.
  pool.AddTimer(9, 100, nullptr);
  Run(4);
  EXPECT_EQ(seen, (std::vector<std::pair<uint16_t, int>>{{9, 1}, {9, 2}}));
}

TEST_F(TimerPoolTest, RefusesDuplicatesAndIncompatibleIntervals) {
  TZKTTimerPool pool(nullptr, 50);
  pool.AddTimer(1, 50, nullptr);
  try {
    // A second item with identifier 1 raises, with this message.
    pool.AddTimer(1, 100, nullptr);
    FAIL();
  } catch (const vcl::Exception& e) {
    EXPECT_EQ(e.Message(), u"List index out of bounds (1)");
  }
  // 120 is not a multiple of the 50 ms period and 20 is below it; both are refused.
  EXPECT_THROW(pool.AddTimer(2, 120, nullptr), vcl::Exception);
  EXPECT_THROW(pool.AddTimer(2, 20, nullptr), vcl::Exception);
  TZKTTimerItem* item = pool.GetTimer(1);
  item->SetInterval(120);  // not a multiple: ignored
  EXPECT_EQ(item->Interval(), 50);
  item->SetInterval(0);
  EXPECT_EQ(item->Interval(), 50);
  // An item made without a pool raises EInvalidOperation.
  EXPECT_THROW(TZKTTimerItem(nullptr, nullptr, 1), vcl::EInvalidOperation);
}

TEST_F(TimerPoolTest, RemovingTheLastItemStopsThePool) {
  TZKTTimerPool pool(nullptr, 50);
  int ticks = 0;
  pool.AddTimer(1, 50, [&](vcl::TObject*) { ++ticks; });
  pool.AddTimer(2, 50, [&](vcl::TObject*) { pool.RemoveTimer(1); });
  Run(2);
  EXPECT_EQ(pool.Count(), 1);
  pool.RemoveTimer(2);
  EXPECT_FALSE(pool.Active());
  pool.RemoveTimer(99);  // absent: nothing happens
  EXPECT_EQ(pool.IndexOf(2), -1);
}

TEST_F(TimerPoolTest, AHandlerThatRaisesDoesNotSilenceThePool) {
  TZKTTimerPool pool(nullptr, 50);
  int handled = 0;
  // Each raise reaches Application->OnException, and item 2 still fires on all three ticks.
  vcl::Application->OnException = [&](vcl::TObject*, const std::exception&) { ++handled; };
  int ticks = 0;
  pool.AddTimer(1, 50, [&](vcl::TObject*) { throw std::runtime_error("boom"); });
  pool.AddTimer(2, 50, [&](vcl::TObject*) { ++ticks; });
  Run(3);
  EXPECT_EQ(handled, 3);
  EXPECT_EQ(ticks, 3);
}

TEST(TickCounter, WrapsToZeroWithoutOverflow) {
  EXPECT_EQ(NextCount(5), 6);
  EXPECT_EQ(NextCount(INT32_MAX), 0);
}

TEST(TimerPoolWithoutDisplay, ActivationRefusesCleanly) {
  TZKTTimerPool pool(nullptr, 50);
  // Outside the headless fixture, adding the first item, which activates the pool, raises
  // EOutOfResources.
  EXPECT_THROW(pool.AddTimer(1, 50, nullptr), vcl::EOutOfResources);
}

}  // namespace
}  // namespace zkt
