#pragma once
// Worker threads. A thread never touches controls: it hands work to the main loop with
// Synchronize (waits until the main thread ran it) or Queue (returns at once), both through
// the process's MainThreadQueue.
//
// Lifetime: with FreeOnTerminate the object deletes itself on its own thread after Execute and
// OnTerminate; nobody may wait for it or touch it afterwards. Otherwise the owner destroys it;
// a derived class whose Execute uses its own members must call Terminate and WaitFor in its
// destructor, because the base destructor runs after the derived members are gone.

#include <atomic>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/base/enum_info.h"
#include "platform/os/unique_fd.h"

namespace vcl {

// Maps to the thread's nice value; raising it above normal needs privileges the program may
// lack, and is then left at normal.
enum TThreadPriority { tpIdle, tpLowest, tpLower, tpNormal, tpHigher, tpHighest, tpTimeCritical };
VCL_ENUM_IDENTS(TThreadPriority, tpIdle, tpLowest, tpLower, tpNormal, tpHigher, tpHighest,
                tpTimeCritical)

class TThread {
 public:
  explicit TThread(bool createSuspended = false);
  virtual ~TThread();
  TThread(const TThread&) = delete;
  TThread& operator=(const TThread&) = delete;

  // Starts a thread that was created suspended; no effect once started.
  void Start();
  bool Started() const { return started_; }
  // Asks Execute to end; Execute checks Terminated().
  void Terminate() { terminated_ = true; }
  bool Terminated() const { return terminated_; }
  bool Finished() const { return finished_; }
  // Waits for the end of Execute and returns ReturnValue. On the main thread the main-thread
  // queue is served meanwhile, so the thread's Synchronize calls cannot deadlock.
  int WaitFor();

  bool FreeOnTerminate() const { return freeOnTerminate_; }
  void SetFreeOnTerminate(bool value) { freeOnTerminate_ = value; }
  int ReturnValue() const { return returnValue_; }
  TThreadPriority Priority() const { return priority_; }
  void SetPriority(TThreadPriority value);
  // The exception that ended Execute, if any.
  std::exception_ptr FatalException() const { return fatalException_; }
  std::thread::id ThreadID() const { return id_; }

  // Fired on the main thread after Execute ended.
  std::function<void(TThread*)> OnTerminate;

  void Synchronize(const std::function<void()>& method);
  void Queue(std::function<void()> method);
  static void StaticSynchronize(const std::function<void()>& method);
  static void StaticQueue(std::function<void()> method);

 protected:
  virtual void Execute() = 0;
  void SetReturnValue(int value) { returnValue_ = value; }

 private:
  void Run();
  void ApplyPriority();

  std::thread thread_;
  std::thread::id id_;
  std::mutex startMutex_;
  std::atomic<bool> started_{false};
  std::atomic<bool> terminated_{false};
  std::atomic<bool> finished_{false};
  std::atomic<bool> freeOnTerminate_{false};
  int returnValue_ = 0;
  std::atomic<TThreadPriority> priority_{tpNormal};
  std::atomic<int> kernelId_{0};  // the thread's id for the scheduler once it runs
  std::exception_ptr fatalException_;
  UniqueFd finishedFd_;  // an eventfd, readable once Execute ended
};

}  // namespace vcl
