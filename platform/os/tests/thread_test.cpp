/*
 * Tests TThread through FunctionThread, which runs a lambda as Execute, together with the critical
 * section, event and semaphore types. Calls a worker hands to the main thread (Synchronize, Queue,
 * OnTerminate and freeing itself) run on the main thread only inside WaitFor or
 * MainThreadQueue::Instance().RunPending(). Tests that use them must therefore keep one of those
 * running.
 */
#include "platform/os/thread.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <chrono>
#include <stdexcept>

#include "platform/base/exceptions.h"
#include "platform/os/main_thread_queue.h"
#include "platform/os/sync_objects.h"

namespace vcl {
namespace {

class FunctionThread : public TThread {
 public:
  // Suspended by default, so nothing runs until Start is called.
  explicit FunctionThread(std::function<void(FunctionThread&)> body, bool suspended = true)
      : TThread(suspended), body_(std::move(body)) {}
  // Asks the body to stop and waits for it, unless the thread frees itself. In that case this
  // destructor runs at the end of the thread's own life, and it sets *destroyed so a test can see
  // it.
  ~FunctionThread() override {
    Terminate();
    if (!FreeOnTerminate()) WaitFor();
    if (destroyed) *destroyed = true;
  }
  using TThread::SetReturnValue;
  std::atomic<bool>* destroyed = nullptr;

 protected:
  void Execute() override { body_(*this); }

 private:
  std::function<void(FunctionThread&)> body_;
};

// Synchronize blocks the worker until the main thread runs it, while the main thread sits in
// WaitFor. WaitFor must therefore run such calls itself, or neither thread could go on.
TEST(Thread, SynchronizeRunsOnTheMainThreadWhileItWaits) {
  const std::thread::id mainThread = std::this_thread::get_id();
  std::thread::id synchronizedOn, queuedOn, terminatedOn;
  FunctionThread thread([&](FunctionThread& self) {
    self.Synchronize([&] { synchronizedOn = std::this_thread::get_id(); });
    self.Queue([&] { queuedOn = std::this_thread::get_id(); });
    self.SetReturnValue(42);
  });
  thread.OnTerminate = [&](TThread*) { terminatedOn = std::this_thread::get_id(); };
  thread.Start();
  EXPECT_EQ(thread.WaitFor(), 42);
  // The queued call and OnTerminate may still be pending after WaitFor returns; RunPending runs
  // them here on the main thread.
  MainThreadQueue::Instance().RunPending();
  EXPECT_EQ(synchronizedOn, mainThread);
  EXPECT_EQ(queuedOn, mainThread);
  EXPECT_EQ(terminatedOn, mainThread);
  EXPECT_TRUE(thread.Finished());
}

// Terminate only sets the flag; the body must poll Terminated to end.
TEST(Thread, TerminateAsksExecuteToEnd) {
  FunctionThread thread([](FunctionThread& self) {
    while (!self.Terminated()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  });
  thread.Start();
  EXPECT_FALSE(thread.Finished());
  thread.Terminate();
  thread.WaitFor();
  EXPECT_TRUE(thread.Finished());
}

// The exception ends the thread without escaping it, and it is kept for the owner in
// FatalException.
TEST(Thread, AnExceptionEndsExecuteAndIsKept) {
  FunctionThread thread([](FunctionThread&) { throw std::runtime_error("failed"); });
  thread.Start();
  thread.WaitFor();
  ASSERT_TRUE(thread.FatalException());
  EXPECT_THROW(std::rethrow_exception(thread.FatalException()), std::runtime_error);
}

TEST(Thread, FreeOnTerminateDeletesItselfAfterOnTerminate) {
  std::atomic<bool> destroyed{false};
  bool terminated = false;
  auto* thread = new FunctionThread([](FunctionThread&) {});
  thread->destroyed = &destroyed;
  thread->SetFreeOnTerminate(true);
  thread->OnTerminate = [&](TThread*) { terminated = true; };
  // A self-freeing thread cannot be waited for, so WaitFor throws.
  EXPECT_THROW(thread->WaitFor(), EInvalidOperation);
  thread->Start();
  MainThreadQueue& queue = MainThreadQueue::Instance();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Deletion comes after OnTerminate, which runs through the main queue, so the queue is pumped
  // until the destructor reports it or 10 s pass.
  while (!destroyed && std::chrono::steady_clock::now() < deadline) {
    queue.RunPending();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(destroyed);
  EXPECT_TRUE(terminated);
}

// The second TryEnter from the owning thread succeeds, so two Leave calls are needed before
// another thread can get in.
TEST(CriticalSection, IsRecursiveAndExcludesOthers) {
  TCriticalSection section;
  section.Enter();
  EXPECT_TRUE(section.TryEnter());
  bool otherGotIn = true;
  std::thread([&] { otherGotIn = section.TryEnter(); }).join();
  EXPECT_FALSE(otherGotIn);
  section.Leave();
  section.Leave();
  std::thread([&] {
    otherGotIn = section.TryEnter();
    if (otherGotIn) section.Leave();
  }).join();
  EXPECT_TRUE(otherGotIn);
}

TEST(Event, ManualStaysSetAutomaticReleasesOne) {
  TEvent manual(true, false);
  EXPECT_EQ(manual.WaitFor(1), TWaitResult::wrTimeout);
  manual.SetEvent();
  EXPECT_EQ(manual.WaitFor(0), TWaitResult::wrSignaled);
  EXPECT_EQ(manual.WaitFor(0), TWaitResult::wrSignaled);
  manual.ResetEvent();
  EXPECT_EQ(manual.WaitFor(0), TWaitResult::wrTimeout);

  // An automatic event lets one wait through and then resets, so the following zero-wait times
  // out.
  TEvent automatic(false, false);
  std::thread setter([&] { automatic.SetEvent(); });
  EXPECT_EQ(automatic.WaitFor(INFINITE), TWaitResult::wrSignaled);
  setter.join();
  EXPECT_EQ(automatic.WaitFor(0), TWaitResult::wrTimeout);
}

TEST(Semaphore, CountsUpToItsMaximum) {
  // Starts at 0 with a maximum of 2; Release(2) fills it, and any further Release fails.
  TSemaphore semaphore(0, 2);
  EXPECT_EQ(semaphore.WaitFor(0), TWaitResult::wrTimeout);
  EXPECT_TRUE(semaphore.Release(2));
  EXPECT_FALSE(semaphore.Release());
  EXPECT_EQ(semaphore.WaitFor(0), TWaitResult::wrSignaled);
  EXPECT_EQ(semaphore.WaitFor(0), TWaitResult::wrSignaled);
  EXPECT_EQ(semaphore.WaitFor(1), TWaitResult::wrTimeout);
  std::atomic<int> taken{0};
  std::vector<std::thread> waiters;
  for (int i = 0; i < 4; ++i)
    waiters.emplace_back([&] {
      semaphore.WaitFor();
      ++taken;
    });
  // Release fails while the count is at its maximum, so each release is retried until a waiter has
  // taken a count.
  for (int i = 0; i < 4; ++i) {
    while (!semaphore.Release()) std::this_thread::yield();
  }
  for (std::thread& waiter : waiters) waiter.join();
  EXPECT_EQ(taken, 4);
  EXPECT_THROW(TSemaphore(3, 2), EInvalidOperation);
}

TEST(Thread, KeepsItsPriorityAndRunsWithALoweredOne) {
  std::atomic<int> nice{-100};
  // On Linux, getpriority with PRIO_PROCESS and 0 reads the calling thread's nice value, so this
  // sees the worker's own setting; tpLower must give 5.
  FunctionThread thread([&](FunctionThread&) { nice = getpriority(PRIO_PROCESS, 0); });
  EXPECT_EQ(thread.Priority(), tpNormal);
  thread.SetPriority(tpLower);
  thread.Start();
  thread.WaitFor();
  EXPECT_EQ(thread.Priority(), tpLower);
  EXPECT_EQ(nice, 5);
}

}  // namespace
}  // namespace vcl
