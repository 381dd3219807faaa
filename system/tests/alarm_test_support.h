#pragma once
// An alarm component on a virtual clock: the clock moves in SleepTime steps, and after each
// step the test waits until the timer thread sleeps again and every alarm handed over fired.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "platform/os/clock.h"
#include "platform/os/main_thread_queue.h"
#include "platform/ui/tests/ui_test_support.h"
#include "system/zkt_alarm_component.h"

namespace zkt::testing {

class AlarmTest : public vcl::testing::UiTest {
 protected:
  static constexpr double kSecond = 1.0 / 86400;

  AlarmTest() {
    clock_.SetNowMicroseconds(int64_t{1'781'092'800} * 1'000'000);  // 10 June 2026, noon UTC
    base_ = vcl::Now();
    alarms_.OnAlarm = [this](vcl::TObject*, TZKTAlarmItem* item) {
      fired_.push_back(item->Caption());
    };
    vcl::Application->OnException = [this](vcl::TObject*, const std::exception& e) {
      errors_.push_back(e.what());
    };
    // The component's timer thread starts, and sleeps on the clock, once it is first activated.
    Settle(0);
  }
  ~AlarmTest() override { vcl::Application->OnException = nullptr; }

  // Waits (in real time, at most ten seconds) until `sleepers` clock sleepers (the timer threads
  // of the components activated so far) saw the latest advance and the alarm thread has nothing
  // left to fire, serving the main thread meanwhile.
  void Settle(size_t sleepers = 1) {
    auto& queue = vcl::MainThreadQueue::Instance();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
      queue.RunPending();
      if (vcl::WaitForClockSleepers(sleepers, 1) && alarms_.PendingAlarms() == 0 &&
          !queue.HasPending())
        return;
      ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the alarm threads never settled";
    }
  }
  // Moves the clock on by `ms` in steps of the sleep time.
  void Run(uint32_t ms) {
    const uint32_t step = alarms_.SleepTime() > 0 ? alarms_.SleepTime() : 1;
    for (uint32_t done = 0; done < ms; done += step) {
      clock_.Advance(step);
      Settle();
    }
  }
  vcl::TDateTime At(double seconds) const { return base_ + seconds * kSecond; }
  int Add(const String& caption, double atSeconds, TZKTAlarmItemMode mode = imFixed,
          int64_t interval = 0, int64_t repeat = -1, int64_t priority = 0,
          TZKTAlarmInterval unit = aiSeconds) {
    return alarms_.AddItem(caption, caption, At(atSeconds), ++ident_, repeat, interval, unit, mode,
                           priority);
  }

  vcl::TDateTime base_ = 0;
  TZKTAlarmComponent alarms_{nullptr};
  std::vector<String> fired_;
  std::vector<std::string> errors_;
  int64_t ident_ = 100;
};

}  // namespace zkt::testing
