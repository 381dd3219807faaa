#pragma once
// Time sources. Everything that waits, times out or stamps the time reads the process clock,
// which tests replace with a VirtualClock so that time only moves when they say so.

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace vcl {

class IClock {
 public:
  virtual ~IClock() = default;
  // Milliseconds since an arbitrary start; wraps to 0 after 2^32 - 1 (about 49.7 days).
  virtual uint32_t TickCount() = 0;
  // Wall-clock time: microseconds since 1 January 1970 UTC.
  virtual int64_t NowMicroseconds() = 0;
  // A monotonic counter of PerformanceFrequency() units per second.
  virtual int64_t PerformanceCounter() = 0;
};

// The counter of every clock runs in nanoseconds.
constexpr int64_t kPerformanceFrequency = 1'000'000'000;

class RealClock final : public IClock {
 public:
  uint32_t TickCount() override;
  int64_t NowMicroseconds() override;
  int64_t PerformanceCounter() override;
};

// Stands still until Advance is called; safe to advance from one thread while others read.
class VirtualClock final : public IClock {
 public:
  explicit VirtualClock(uint32_t startTick = 0, int64_t startMicroseconds = 0);
  void Advance(uint32_t milliseconds);
  void AdvanceMicroseconds(int64_t microseconds);
  void SetNowMicroseconds(int64_t microseconds);

  uint32_t TickCount() override;
  int64_t NowMicroseconds() override;
  int64_t PerformanceCounter() override;

 private:
  const uint32_t startTick_;
  std::atomic<int64_t> elapsedMicroseconds_{0};
  std::atomic<int64_t> wallOffsetMicroseconds_;
};

// The process clock: the real clock unless a test swapped it.
IClock& Clock();
// Installs `clock` (nullptr restores the real clock) and returns the one it replaced.
// The caller keeps `clock` alive while it is installed.
IClock* SetClock(IClock* clock);

// Installs a clock for the lifetime of a scope and restores the previous one after it.
class ScopedClock {
 public:
  explicit ScopedClock(IClock& clock) : previous_(SetClock(&clock)) {}
  ~ScopedClock() { SetClock(previous_); }
  ScopedClock(const ScopedClock&) = delete;
  ScopedClock& operator=(const ScopedClock&) = delete;

 private:
  IClock* previous_;
};

// Lets a worker thread sleep on the process clock until a span has passed or it is woken. On a
// VirtualClock a sleeper moves only when the clock is advanced (or another clock is installed),
// so tests step worker threads exactly; on the real clock it sleeps real time.
class ClockSleeper {
 public:
  static constexpr uint32_t kForever = 0xFFFFFFFF;

  ClockSleeper() = default;
  ClockSleeper(const ClockSleeper&) = delete;
  ClockSleeper& operator=(const ClockSleeper&) = delete;

  // Sleeps `milliseconds` of process-clock time (kForever: until woken). True when the span
  // passed; false when Wake ended the sleep. A Wake while nobody sleeps ends the next sleep
  // at once.
  bool Sleep(uint32_t milliseconds);
  void Wake();

 private:
  bool woken_ = false;  // guarded by the sleepers' shared mutex
};

// For tests: waits up to realTimeoutMs of real time until at least `count` sleepers sleep
// having seen the clock's latest advance; false on timeout.
bool WaitForClockSleepers(size_t count, uint32_t realTimeoutMs = 10000);

uint32_t GetTickCount();
int64_t QueryPerformanceCounter();
int64_t QueryPerformanceFrequency();

// Tick arithmetic that stays right across the wrap, for spans shorter than 2^31 ms (24.8 days).
constexpr int32_t TickDifference(uint32_t later, uint32_t earlier) {
  return static_cast<int32_t>(later - earlier);
}
constexpr bool TickBefore(uint32_t a, uint32_t b) {
  return TickDifference(a, b) < 0;
}
// True once `now` has reached or passed `deadline`.
constexpr bool TickReached(uint32_t now, uint32_t deadline) {
  return TickDifference(now, deadline) >= 0;
}
// Milliseconds elapsed from `start` to `now`.
constexpr uint32_t TicksSince(uint32_t now, uint32_t start) {
  return now - start;
}

}  // namespace vcl
