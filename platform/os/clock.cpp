#include "platform/os/clock.h"

#include <time.h>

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

std::atomic<IClock*> processClock{nullptr};

}  // namespace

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
}

void VirtualClock::SetNowMicroseconds(int64_t microseconds) {
  wallOffsetMicroseconds_.store(microseconds - elapsedMicroseconds_.load());
}

uint32_t VirtualClock::TickCount() {
  return startTick_ + static_cast<uint32_t>(elapsedMicroseconds_.load() / 1000);
}

int64_t VirtualClock::NowMicroseconds() {
  return wallOffsetMicroseconds_.load() + elapsedMicroseconds_.load();
}

int64_t VirtualClock::PerformanceCounter() {
  return elapsedMicroseconds_.load() * 1000;
}

IClock& Clock() {
  IClock* clock = processClock.load();
  return clock ? *clock : TheRealClock();
}

IClock* SetClock(IClock* clock) {
  return processClock.exchange(clock);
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
