// The hi-timer: its tick thread on the virtual clock (on the main thread or its own, the whole
// interval, a handler that throws or frees the timer), the clamped interval, and the periodic
// kernel timer with a throwing handler and without timers to give.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>
#include <thread>
#include <vector>

#include "platform/base/exceptions.h"
#include "platform/os/main_thread_queue.h"
#include "platform/ui/tests/ui_test_support.h"
#include "system/zkt_hi_timer.h"

namespace zkt {
namespace {

class HiTimerTest : public vcl::testing::UiTest {
 protected:
  HiTimerTest() {
    vcl::Application->OnException = [this](vcl::TObject*, const std::exception& e) {
      errors_.push_back(e.what());
    };
  }
  ~HiTimerTest() override {
    delete timer_;
    vcl::Application->OnException = nullptr;
  }
  // Serves the main thread until the tick thread sleeps having seen the latest advance.
  void Settle() {
    auto& queue = vcl::MainThreadQueue::Instance();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    do {
      queue.RunPending();
      ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the tick thread never settled";
    } while (!vcl::WaitForClockSleepers(1, 1) || queue.HasPending());
  }
  void Advance(uint32_t ms) {
    clock_.Advance(ms);
    Settle();
  }
  // Serves the main thread in real time until `done` holds (at most ten seconds).
  template <typename Done>
  void ServeUntil(Done done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      vcl::MainThreadQueue::Instance().RunPending();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the ticks never came";
    }
  }
  // Serves the main thread for a few milliseconds of real time.
  void ServeBriefly() {
    for (int i = 0; i < 20; ++i) {
      vcl::MainThreadQueue::Instance().RunPending();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  void Count(vcl::TObject*) {
    ++ticks_;
    threads_.push_back(std::this_thread::get_id());
  }

  TZKTHiTimer* timer_ = new TZKTHiTimer(nullptr);
  std::atomic<int> ticks_{0};
  std::vector<std::thread::id> threads_;
  std::vector<std::string> errors_;
};

TEST_F(HiTimerTest, HasItsDefaultsAndClampsTheInterval) {
  EXPECT_FALSE(timer_->Enabled());
  EXPECT_EQ(timer_->Interval(), 1000u);
  EXPECT_TRUE(timer_->Synchronize());
  EXPECT_TRUE(timer_->UseThread());
  EXPECT_EQ(timer_->ThreadPriority(), vcl::tpNormal);
  timer_->SetInterval(0);
  EXPECT_EQ(timer_->Interval(), timer_->MinInterval());
  timer_->SetInterval(0xFFFFFFFF);
  EXPECT_EQ(timer_->Interval(), timer_->MaxInterval());
  EXPECT_EQ(TZKTHiTimer(nullptr, 0).Interval(), timer_->MinInterval());
}

TEST_F(HiTimerTest, TheTickThreadFiresOnTheMainThreadEveryIntervalOfTheClock) {
  timer_->SetInterval(100);
  timer_->SetOnTimer([this](vcl::TObject* sender) { Count(sender); });
  timer_->SetEnabled(true);
  Settle();
  Advance(99);
  EXPECT_EQ(ticks_, 0);
  Advance(1);
  Advance(100);
  Advance(100);
  EXPECT_EQ(ticks_, 3);
  for (const auto id : threads_) EXPECT_EQ(id, std::this_thread::get_id());

  timer_->SetEnabled(false);
  clock_.Advance(1000);
  ServeBriefly();
  EXPECT_EQ(ticks_, 3);
}

TEST_F(HiTimerTest, WithoutSynchronizeTheHandlerRunsOnTheTickThread) {
  timer_->SetSynchronize(false);
  timer_->SetInterval(10);
  timer_->SetOnTimer([this](vcl::TObject* sender) { Count(sender); });
  timer_->SetEnabled(true);
  Settle();
  Advance(10);
  Advance(10);
  EXPECT_EQ(ticks_, 2);
  EXPECT_NE(threads_.at(0), std::this_thread::get_id());
}

TEST_F(HiTimerTest, TheTickThreadWaitsTheWholeIntervalBeyondSixteenBits) {
  timer_->SetInterval(70'000);
  timer_->SetOnTimer([this](vcl::TObject* sender) { Count(sender); });
  timer_->SetEnabled(true);
  Settle();
  Advance(70'000 - 65'536);
  Advance(65'535);
  EXPECT_EQ(ticks_, 0);
  Advance(1);
  EXPECT_EQ(ticks_, 1);
}

TEST_F(HiTimerTest, AnExceptionInOnTimerGoesToTheApplicationAndTheTimerGoesOn) {
  timer_->SetInterval(10);
  timer_->SetOnTimer([this](vcl::TObject*) {
    ++ticks_;
    throw vcl::EInvalidOperation(u"tick failed");
  });
  timer_->SetEnabled(true);
  Settle();
  for (const bool synchronize : {true, false}) {
    timer_->SetSynchronize(synchronize);
    Advance(10);
    Advance(10);
  }
  EXPECT_EQ(ticks_, 4);
  ServeUntil([&] { return errors_.size() == 4; });
  EXPECT_EQ(errors_.front(), "tick failed");

  // The periodic kernel timer ticks in real time, whatever the process clock says.
  timer_->SetUseThread(false);
  ServeUntil([&] { return ticks_ >= 7; });
  timer_->SetEnabled(false);
  EXPECT_GE(errors_.size(), 7u);
}

TEST_F(HiTimerTest, AHandlerMayFreeItsTimerInEitherMode) {
  for (const bool useThread : {true, false}) {
    SCOPED_TRACE(useThread);
    delete timer_;
    timer_ = new TZKTHiTimer(nullptr, 1);
    timer_->SetUseThread(useThread);
    timer_->SetOnTimer([this](vcl::TObject*) {
      ++ticks_;
      delete timer_;
      timer_ = nullptr;
    });
    timer_->SetEnabled(true);
    if (useThread) {
      Settle();
      clock_.Advance(1);
    }
    ServeUntil([&] { return timer_ == nullptr; });
    clock_.Advance(5);
    ServeBriefly();
  }
  EXPECT_EQ(ticks_, 2);
}

TEST_F(HiTimerTest, WithoutTimersToGiveEnablingFailsWithNotEnoughTimers) {
  timer_->SetUseThread(false);
  timer_->SetInterval(5);
  timer_->SetOnTimer([this](vcl::TObject* sender) { Count(sender); });
  rlimit limit{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
  const int lowestFree = dup(0);
  ASSERT_GE(lowestFree, 0);
  close(lowestFree);
  rlimit none = limit;
  none.rlim_cur = static_cast<rlim_t>(lowestFree);  // no descriptor can be opened
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &none), 0);
  std::exception_ptr error;
  try {
    timer_->SetEnabled(true);
  } catch (...) {
    error = std::current_exception();
  }
  // Looked at once descriptors may be opened again: the sanitizers' checks need them.
  setrlimit(RLIMIT_NOFILE, &limit);
  ASSERT_TRUE(error);
  try {
    std::rethrow_exception(error);
  } catch (const vcl::EOutOfResources& e) {
    EXPECT_EQ(e.Message(), u"Not enough timers available");
  }
}

}  // namespace
}  // namespace zkt
