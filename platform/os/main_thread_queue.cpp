#include "platform/os/main_thread_queue.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <future>
#include <memory>

#include "platform/base/exceptions.h"

namespace vcl {

MainThreadQueue::MainThreadQueue()
    : wakeFd_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)), mainThread_(std::this_thread::get_id()) {
  if (wakeFd_ < 0) throw EOutOfResources(u"cannot create the main-thread wake descriptor");
}

MainThreadQueue::~MainThreadQueue() {
  {
    // Dropping pending work breaks the promises of waiting senders, which then raise.
    std::lock_guard lock(mutex_);
    pending_.clear();
  }
  close(wakeFd_);
}

MainThreadQueue& MainThreadQueue::Instance() {
  static MainThreadQueue queue;
  return queue;
}

namespace {
// Created during static initialisation, so the process queue belongs to the main thread even
// when a worker is the first to use it.
[[maybe_unused]] const MainThreadQueue& processQueue = MainThreadQueue::Instance();
}  // namespace

void MainThreadQueue::Post(std::function<void()> work) {
  std::lock_guard lock(mutex_);
  pending_.push_back(std::move(work));
  Signal();
}

void MainThreadQueue::Send(std::function<void()> work) {
  if (IsMainThread()) {
    work();
    return;
  }
  auto done = std::make_shared<std::promise<void>>();
  std::future<void> finished = done->get_future();
  // Only the queued item owns the promise, so dropping the item breaks it.
  Post([done = std::move(done), work = std::move(work)] {
    try {
      work();
      done->set_value();
    } catch (...) {
      done->set_exception(std::current_exception());
    }
  });
  try {
    finished.get();
  } catch (const std::future_error&) {
    throw EInvalidOperation(u"the main thread queue closed before the work ran");
  }
}

size_t MainThreadQueue::RunPending() {
  Drain();
  std::deque<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(pending_);
  }
  size_t ran = 0;
  while (!batch.empty()) {
    std::function<void()> work = std::move(batch.front());
    batch.pop_front();
    try {
      work();
    } catch (...) {
      if (!batch.empty()) {
        std::lock_guard lock(mutex_);
        pending_.insert(pending_.begin(), std::make_move_iterator(batch.begin()),
                        std::make_move_iterator(batch.end()));
        Signal();
      }
      throw;
    }
    ++ran;
  }
  return ran;
}

bool MainThreadQueue::HasPending() const {
  std::lock_guard lock(mutex_);
  return !pending_.empty();
}

bool MainThreadQueue::IsMainThread() const {
  std::lock_guard lock(mutex_);
  return std::this_thread::get_id() == mainThread_;
}

void MainThreadQueue::SetMainThread(std::thread::id id) {
  std::lock_guard lock(mutex_);
  mainThread_ = id;
}

void MainThreadQueue::Signal() {
  const uint64_t one = 1;
  // A full counter (EAGAIN) is still readable, so the wake-up is not lost.
  while (write(wakeFd_, &one, sizeof one) < 0 && errno == EINTR) {
  }
}

void MainThreadQueue::Drain() {
  uint64_t count = 0;
  while (read(wakeFd_, &count, sizeof count) < 0 && errno == EINTR) {
  }
}

}  // namespace vcl
