/*
 * Runs a derived class's Execute on its own std::thread and reports its end. Start creates the
 * thread under startMutex_, and Run first takes the same mutex so the handle and id_ are stored
 * before Execute begins. Run records any escaping exception, sends OnTerminate to the main thread
 * through Synchronize, sets finished_, then either deletes the object (FreeOnTerminate) or signals
 * the eventfd. WaitFor on the main thread polls that eventfd together with the main-thread queue's
 * wake descriptor, running pending work so a Synchronize from the worker can finish, and then
 * joins.
 */
#include "platform/os/thread.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>

#include "platform/base/exceptions.h"
#include "platform/os/main_thread_queue.h"

namespace vcl {

TThread::TThread(bool createSuspended) : finishedFd_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
  // Without the descriptor WaitFor could not learn that the thread ended, so construction fails
  // instead.
  if (!finishedFd_.Valid()) throw EOutOfResources(u"cannot create a thread's wake descriptor");
  if (!createSuspended) Start();
}

TThread::~TThread() {
  if (thread_.joinable()) {
    Terminate();
    thread_.join();
  }
}

void TThread::Start() {
  std::lock_guard lock(startMutex_);
  // started_ is set under the lock, so a second Start does nothing.
  if (started_) return;
  started_ = true;
  thread_ = std::thread([this] { Run(); });
  id_ = thread_.get_id();
}

void TThread::Run() {
  {
    // Start() has finished storing the handle before Run goes on.
    std::lock_guard lock(startMutex_);
  }
  // kernelId_ becomes nonzero only here; ApplyPriority returns early before this point, so a
  // priority set before the thread ran is applied by the next call.
  kernelId_ = static_cast<int>(gettid());
  ApplyPriority();
  try {
    Execute();
  } catch (...) {
    fatalException_ = std::current_exception();
  }
  if (OnTerminate) {
    try {
      Synchronize([this] { OnTerminate(this); });
    } catch (...) {
      // An exception from Execute takes precedence over one from OnTerminate.
      if (!fatalException_) fatalException_ = std::current_exception();
    }
  }
  finished_ = true;
  if (freeOnTerminate_) {
    // Detaching first keeps the std::thread destructor, run by delete, from terminating the
    // process on a joinable thread.
    thread_.detach();
    delete this;
    return;
  }
  const uint64_t one = 1;
  // Adding 1 to the eventfd counter makes it readable; EINTR is retried.
  while (write(finishedFd_.Get(), &one, sizeof one) < 0 && errno == EINTR) {
  }
}

void TThread::SetPriority(TThreadPriority value) {
  priority_ = value;
  ApplyPriority();
}

void TThread::ApplyPriority() {
  // Indexed by TThreadPriority: tpIdle maps to nice 19, tpNormal to 0, tpTimeCritical to -20.
  static constexpr int kNice[] = {19, 10, 5, 0, -5, -10, -20};
  const int id = kernelId_;
  if (id == 0 || finished_) return;
  // A raise without privileges fails, and the thread then falls back to nice 0; tpHigher asking
  // for -5 ends at 0.
  if (setpriority(PRIO_PROCESS, static_cast<id_t>(id), kNice[priority_.load()]) != 0)
    setpriority(PRIO_PROCESS, static_cast<id_t>(id), 0);
}

int TThread::WaitFor() {
  if (freeOnTerminate_) throw EInvalidOperation(u"a thread that frees itself cannot be waited for");
  if (std::this_thread::get_id() == id_)
    throw EInvalidOperation(u"a thread cannot wait for itself");
  Start();
  MainThreadQueue& queue = MainThreadQueue::Instance();
  if (queue.IsMainThread()) {
    // finished_ is checked after each wake-up, because the queue's descriptor also wakes poll.
    while (!finished_) {
      pollfd fds[2] = {{finishedFd_.Get(), POLLIN, 0}, {queue.WakeDescriptor(), POLLIN, 0}};
      poll(fds, 2, -1);
      queue.RunPending();
    }
  }
  // Off the main thread this join does all the waiting.
  if (thread_.joinable()) thread_.join();
  return returnValue_;
}

void TThread::Synchronize(const std::function<void()>& method) {
  StaticSynchronize(method);
}

void TThread::Queue(std::function<void()> method) {
  StaticQueue(std::move(method));
}

void TThread::StaticSynchronize(const std::function<void()>& method) {
  MainThreadQueue::Instance().Send(method);
}

void TThread::StaticQueue(std::function<void()> method) {
  MainThreadQueue::Instance().Post(std::move(method));
}

}  // namespace vcl
