#pragma once
// Work handed to the main thread from any thread. The main loop waits on WakeDescriptor()
// (readable while work is pending) next to its other sources and calls RunPending().

#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace vcl {

class MainThreadQueue {
 public:
  MainThreadQueue();
  ~MainThreadQueue();
  MainThreadQueue(const MainThreadQueue&) = delete;
  MainThreadQueue& operator=(const MainThreadQueue&) = delete;

  // The process queue, served by the main loop.
  static MainThreadQueue& Instance();

  // Queues `work` and returns at once.
  void Post(std::function<void()> work);
  // Runs `work` on the main thread and returns when it is done; an exception it raises is
  // raised here. Called on the main thread, runs `work` directly. Raises EInvalidOperation
  // when the queue is destroyed before the work ran.
  void Send(std::function<void()> work);

  // An eventfd that is readable while work is pending.
  int WakeDescriptor() const { return wakeFd_; }
  // Runs the work queued before the call, in order, and returns how many items ran. Work queued
  // meanwhile waits for the next call. If an item raises, the exception leaves RunPending and
  // the items after it stay queued.
  size_t RunPending();
  bool HasPending() const;

  // The thread that serves the queue: the thread that created it unless changed.
  bool IsMainThread() const;
  void SetMainThread(std::thread::id id);

 private:
  void Signal();
  void Drain();

  int wakeFd_;
  mutable std::mutex mutex_;
  std::deque<std::function<void()>> pending_;
  std::thread::id mainThread_;
};

}  // namespace vcl
