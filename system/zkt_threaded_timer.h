#pragma once
// The hi-timer's tick thread: sleeps the interval on the process clock and fires the timer's
// OnTimer, on the main thread or on its own. It frees itself when it ends; the timer and the
// thread meet only in a shared link, so either may go first.

#include <cstdint>
#include <memory>

#include "platform/os/clock.h"
#include "platform/os/sync_objects.h"
#include "platform/os/thread.h"

namespace zkt {

class TZKTHiTimer;

// What the timer and its tick thread share. The timer clears Timer (and wakes the thread) to
// stop it; the thread reads it under Guard.
struct TZKTTickLink {
  vcl::TCriticalSection Guard;
  TZKTHiTimer* Timer = nullptr;
  vcl::ClockSleeper Sleeper;

  // Asks the tick thread to end now.
  void Stop();
};

class TZKTThreadedTimer : public vcl::TThread {
 public:
  // Made suspended; Start runs it, and it frees itself when it ends.
  TZKTThreadedTimer(std::shared_ptr<TZKTTickLink> link, uint32_t interval);

  uint32_t Interval() const { return interval_; }

 protected:
  void Execute() override;

 private:
  // True once the thread should end: terminated, the program ending, or no timer.
  bool StopDue();
  void Tick();

  std::shared_ptr<TZKTTickLink> link_;
  const uint32_t interval_;
};

}  // namespace zkt
