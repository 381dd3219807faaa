#pragma once
// Synchronisation objects for the pack's worker threads. Timed waits count real time.

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace vcl {

// The same thread may enter several times; it leaves as often as it entered.
class TCriticalSection {
 public:
  void Enter() { mutex_.lock(); }
  void Leave() { mutex_.unlock(); }
  bool TryEnter() { return mutex_.try_lock(); }
  void Acquire() { Enter(); }
  void Release() { Leave(); }
  // For std::lock_guard and friends.
  void lock() { Enter(); }
  void unlock() { Leave(); }

 private:
  std::recursive_mutex mutex_;
};

enum class TWaitResult { wrSignaled, wrTimeout };

constexpr uint32_t INFINITE = 0xFFFFFFFF;

// A manual-reset event stays signalled until reset; an automatic one releases one waiter and
// resets itself.
class TEvent {
 public:
  explicit TEvent(bool manualReset = true, bool initialState = false)
      : manualReset_(manualReset), signaled_(initialState) {}
  void SetEvent();
  void ResetEvent();
  TWaitResult WaitFor(uint32_t timeoutMs = INFINITE);

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  const bool manualReset_;
  bool signaled_;
};

class TSemaphore {
 public:
  TSemaphore(int64_t initialCount, int64_t maximumCount);
  // False (and no change) when the count would pass the maximum.
  bool Release(int64_t count = 1);
  TWaitResult WaitFor(uint32_t timeoutMs = INFINITE);

 private:
  std::mutex mutex_;
  std::condition_variable available_;
  int64_t count_;
  const int64_t maximum_;
};

}  // namespace vcl
