/*
 * Lets the events of a second connection be handled on the main thread. A watcher thread polls the
 * display descriptor and a stop eventfd, posts one Pump for each readable wakeup, and waits until
 * Pump has drained the events and cleared pumpPending. The destructor sets stopping, wakes both
 * waits and joins the thread.
 */
#include "platform/backend/x11/x11_side_connection.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/os/main_thread_queue.h"

namespace vcl {

// The watching thread posts one pump at a time and waits until it ran, so that a descriptor
// still readable before the main thread read it posts no second one.
struct TX11SideConnection::TWatch {
  std::mutex mutex;
  std::condition_variable served;
  bool pumpPending = false;
  bool stopping = false;
  int stopFd = eventfd(0, EFD_CLOEXEC);
  std::thread thread;

  ~TWatch() { close(stopFd); }
};

TX11SideConnection::TX11SideConnection(const char* displayName, std::function<void(XEvent&)> handle)
    : connection_(displayName), handle_(std::move(handle)), watch_(std::make_shared<TWatch>()) {
  MainThreadQueue& queue = MainThreadQueue::Instance();
  const int descriptor = ConnectionNumber(connection_.display);
  watch_->thread = std::thread(
      [watch = watch_.get(), weak = std::weak_ptr<TWatch>(watch_), descriptor, this, &queue] {
        for (;;) {
          pollfd sources[2] = {{descriptor, POLLIN, 0}, {watch->stopFd, POLLIN, 0}};
          // An interrupted poll is retried.
          if (poll(sources, 2, -1) < 0) continue;
          std::unique_lock lock(watch->mutex);
          // An error or hangup on the display's descriptor ends the watch; no pump is posted after
          // that.
          if (watch->stopping || (sources[0].revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) return;
          watch->pumpPending = true;
          queue.Post([weak, this] {
            // The posted task may run after this object is gone; the weak pointer expires with
            // watch_, and the task then does nothing.
            if (weak.expired()) return;
            Pump();
          });
          watch->served.wait(lock, [watch] { return !watch->pumpPending || watch->stopping; });
          if (watch->stopping) return;
        }
      });
}

TX11SideConnection::~TX11SideConnection() {
  {
    const std::lock_guard lock(watch_->mutex);
    watch_->stopping = true;
  }
  watch_->served.notify_all();
  const uint64_t one = 1;
  (void)!write(watch_->stopFd, &one, sizeof one);
  watch_->thread.join();
}

void TX11SideConnection::Pump() {
  // A handler may free the service and this connection with it.
  const std::weak_ptr<TWatch> alive = watch_;
  Display* display = connection_.display;
  if (!connection_.Lost()) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      handle_(event);
      // Returns at once if the handler destroyed this object, touching no member.
      if (alive.expired()) return;
    }
  }
  {
    const std::lock_guard lock(watch_->mutex);
    watch_->pumpPending = false;
  }
  watch_->served.notify_all();
}

}  // namespace vcl
