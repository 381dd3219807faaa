/*
 * Builds the event and semaphore on one mutex and condition variable per object. Waiters re-check
 * a predicate, so spurious wakeups do not end a wait early. The change that satisfies a wait is
 * made while the lock is still held.
 */
#include "platform/os/sync_objects.h"

#include <chrono>

#include "platform/base/exceptions.h"

namespace vcl {
namespace {

template <typename Ready>
bool WaitUntil(std::condition_variable& condition, std::unique_lock<std::mutex>& lock,
               uint32_t timeoutMs, Ready ready) {
  // Only INFINITE waits without limit; 0 is a timed wait that just checks the predicate once.
  if (timeoutMs == INFINITE) {
    condition.wait(lock, ready);
    return true;
  }
  return condition.wait_for(lock, std::chrono::milliseconds(timeoutMs), ready);
}

}  // namespace

void TEvent::SetEvent() {
  std::lock_guard lock(mutex_);
  signaled_ = true;
  // An automatic event wakes only one waiter, because that waiter's WaitFor resets it.
  if (manualReset_)
    changed_.notify_all();
  else
    changed_.notify_one();
}

void TEvent::ResetEvent() {
  std::lock_guard lock(mutex_);
  signaled_ = false;
}

TWaitResult TEvent::WaitFor(uint32_t timeoutMs) {
  std::unique_lock lock(mutex_);
  if (!WaitUntil(changed_, lock, timeoutMs, [this] { return signaled_; }))
    return TWaitResult::wrTimeout;
  // The reset happens under the same lock as the wait, so only one waiter consumes an automatic
  // signal.
  if (!manualReset_) signaled_ = false;
  return TWaitResult::wrSignaled;
}

TSemaphore::TSemaphore(int64_t initialCount, int64_t maximumCount)
    : count_(initialCount), maximum_(maximumCount) {
  if (maximumCount <= 0 || initialCount < 0 || initialCount > maximumCount)
    throw EInvalidOperation(u"invalid semaphore counts");
}

bool TSemaphore::Release(int64_t count) {
  std::lock_guard lock(mutex_);
  // The test is written as a subtraction so that count_ + count cannot overflow: with a count of 3
  // and a maximum of 5, Release(2) succeeds and Release(3) fails.
  if (count <= 0 || count > maximum_ - count_) return false;
  count_ += count;
  // notify_all because a release can free several units for several waiters.
  available_.notify_all();
  return true;
}

TWaitResult TSemaphore::WaitFor(uint32_t timeoutMs) {
  std::unique_lock lock(mutex_);
  if (!WaitUntil(available_, lock, timeoutMs, [this] { return count_ > 0; }))
    return TWaitResult::wrTimeout;
  --count_;
  return TWaitResult::wrSignaled;
}

}  // namespace vcl
