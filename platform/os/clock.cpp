/*
 * Supplies the process clock. RealClock reads the system monotonic and wall clocks, VirtualClock
 * counts elapsed microseconds that only its own calls move, and an atomic pointer picks which one
 * Clock() returns. All ClockSleeper threads wait on one shared condition variable. Every advance,
 * wall-time change, clock swap or Wake bumps a generation and wakes them all, so each sleeper
 * rechecks its span against whatever clock is now installed. A sleeper counts itself as settled
 * once per generation, which lets WaitForClockSleepers block a test until enough workers are back
 * asleep before it moves time again.
 */
#include "platform/os/clock.h"

#include <time.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace vcl {
namespace {

int64_t ReadNanoseconds(clockid_t id) {
  timespec ts{};
  clock_gettime(id, &ts);
  return static_cast<int64_t>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

RealClock& TheRealClock() {
  static RealClock clock;
  return clock;
}

// Null selects the real clock. SetClock exchanges the pointer atomically, so a reader on another
// thread sees either the old clock or the new one.
std::atomic<IClock*> processClock{nullptr};

// Every ClockSleeper waits on one condition, which clock changes and wakes announce. A
// sleeper counts as settled once it sleeps having seen the latest change (generation).
struct Sleepers {
  std::mutex mutex;
  std::condition_variable changed;
  uint64_t generation = 0;
  size_t settled = 0;
};

Sleepers& TheSleepers() {
  static Sleepers sleepers;
  return sleepers;
}

// Resetting settled to 0 makes every sleeper count itself again once it has seen the new
// generation, so WaitForClockSleepers cannot succeed on counts made before the change.
void AnnounceClockChange() {
  Sleepers& sleepers = TheSleepers();
  std::lock_guard lock(sleepers.mutex);
  ++sleepers.generation;
  sleepers.settled = 0;
  sleepers.changed.notify_all();
}

}  // namespace

// Milliseconds of the monotonic clock are cut to 32 bits, so the value wraps the way the
// TickDifference helpers expect.
uint32_t RealClock::TickCount() {
  return static_cast<uint32_t>(ReadNanoseconds(CLOCK_MONOTONIC) / 1'000'000);
}

int64_t RealClock::NowMicroseconds() {
  return ReadNanoseconds(CLOCK_REALTIME) / 1000;
}

int64_t RealClock::PerformanceCounter() {
  return ReadNanoseconds(CLOCK_MONOTONIC);
}

VirtualClock::VirtualClock(uint32_t startTick, int64_t startMicroseconds)
    : startTick_(startTick), wallOffsetMicroseconds_(startMicroseconds) {}

void VirtualClock::Advance(uint32_t milliseconds) {
  AdvanceMicroseconds(static_cast<int64_t>(milliseconds) * 1000);
}

void VirtualClock::AdvanceMicroseconds(int64_t microseconds) {
  elapsedMicroseconds_.fetch_add(microseconds);
  AnnounceClockChange();
}

// Only the wall offset moves, so the tick count and performance counter stay put. For example,
// with 5,000 µs elapsed, setting 1,000,000 stores an offset of 995,000.
void VirtualClock::SetNowMicroseconds(int64_t microseconds) {
  wallOffsetMicroseconds_.store(microseconds - elapsedMicroseconds_.load());
  AnnounceClockChange();
}

uint32_t VirtualClock::TickCount() {
  return startTick_ + static_cast<uint32_t>(elapsedMicroseconds_.load() / 1000);
}

int64_t VirtualClock::NowMicroseconds() {
  return wallOffsetMicroseconds_.load() + elapsedMicroseconds_.load();
}

// Microseconds times 1000 gives nanoseconds, matching kPerformanceFrequency.
int64_t VirtualClock::PerformanceCounter() {
  return elapsedMicroseconds_.load() * 1000;
}

IClock& Clock() {
  IClock* clock = processClock.load();
  return clock ? *clock : TheRealClock();
}

IClock* SetClock(IClock* clock) {
  IClock* previous = processClock.exchange(clock);
  AnnounceClockChange();
  return previous;
}

bool ClockSleeper::Sleep(uint32_t milliseconds) {
  Sleepers& sleepers = TheSleepers();
  std::unique_lock lock(sleepers.mutex);
  // The span is in counter units: 1 ms is 1,000,000 ns. Even kForever times that still fits in
  // int64.
  const int64_t span = static_cast<int64_t>(milliseconds) * (kPerformanceFrequency / 1000);
  IClock* clock = &Clock();
  int64_t start = clock->PerformanceCounter();
  // This starts one below the current generation, so the first pass through the loop always counts
  // this sleeper as settled. leave() takes that count back only if it was made in the current
  // generation.
  uint64_t settledIn = sleepers.generation - 1;
  const auto leave = [&] {
    if (settledIn == sleepers.generation) --sleepers.settled;
  };
  for (;;) {
    if (woken_) {
      woken_ = false;
      leave();
      return false;
    }
    // The span restarts on a newly installed clock: two clocks' counters do not compare.
    if (IClock* current = &Clock(); current != clock) {
      clock = current;
      start = clock->PerformanceCounter();
    }
    const int64_t elapsed = clock->PerformanceCounter() - start;
    if (milliseconds != kForever && elapsed >= span) {
      leave();
      return true;
    }
    // A sleeper counts itself once per generation and notifies, so a waiting WaitForClockSleepers
    // rechecks its predicate.
    if (settledIn != sleepers.generation) {
      settledIn = sleepers.generation;
      ++sleepers.settled;
      sleepers.changed.notify_all();
    }
    // A virtual clock never moves on its own, so only an announcement can end this wait. On the
    // real clock the wait times out when the remaining span is up. Any early or spurious wakeup
    // just loops back to recheck.
    if (milliseconds == kForever || dynamic_cast<VirtualClock*>(clock) != nullptr)
      sleepers.changed.wait(lock);
    else
      sleepers.changed.wait_for(lock, std::chrono::nanoseconds(span - elapsed));
  }
}

void ClockSleeper::Wake() {
  Sleepers& sleepers = TheSleepers();
  std::lock_guard lock(sleepers.mutex);
  woken_ = true;
  // The woken sleeper counts as settled until its thread runs; a new round makes every sleeper
  // count itself again, so a woken one is never taken for one still asleep.
  ++sleepers.generation;
  sleepers.settled = 0;
  sleepers.changed.notify_all();
}

// Returns the predicate's result, so it is false only when realTimeoutMs of real time passed with
// fewer than count sleepers settled.
bool WaitForClockSleepers(size_t count, uint32_t realTimeoutMs) {
  Sleepers& sleepers = TheSleepers();
  std::unique_lock lock(sleepers.mutex);
  return sleepers.changed.wait_for(lock, std::chrono::milliseconds(realTimeoutMs),
                                   [&] { return sleepers.settled >= count; });
}

uint32_t GetTickCount() {
  return Clock().TickCount();
}
int64_t QueryPerformanceCounter() {
  return Clock().PerformanceCounter();
}
int64_t QueryPerformanceFrequency() {
  return kPerformanceFrequency;
}

}  // namespace vcl
