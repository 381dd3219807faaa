/*
 * Runs a monotonic timerfd on a thread of its own. Execute polls the timer and a stop eventfd and
 * calls tick once for each read. The destructor signals the eventfd to end the wait, then joins
 * the thread.
 */
#include "system/zkt_timer_event.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/timerfd.h>

#include <cerrno>

#include "platform/base/exceptions.h"

namespace zkt {

vcl::UniqueFd OpenPeriodicTimer(uint32_t periodMs) {
  vcl::UniqueFd timer(timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC | TFD_NONBLOCK));
  if (!timer.Valid()) throw vcl::EOutOfResources(u"Not enough timers available");
  itimerspec period{};
  // The first expiry comes one full period after arming; 1500 ms gives 1 s and 500,000,000 ns.
  period.it_interval.tv_sec = periodMs / 1000;
  period.it_interval.tv_nsec = static_cast<long>(periodMs % 1000) * 1'000'000;
  period.it_value = period.it_interval;
  if (timerfd_settime(timer.Get(), 0, &period, nullptr) != 0)
    throw vcl::EOutOfResources(u"Not enough timers available");
  return timer;
}

TZKTTimerEvent::TZKTTimerEvent(vcl::UniqueFd timer, std::function<void()> tick)
    : vcl::TThread(true),
      timer_(std::move(timer)),
      stop_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      tick_(std::move(tick)) {
  if (!stop_.Valid()) throw vcl::EOutOfResources(u"Not enough timers available");
  Start();
}

TZKTTimerEvent::~TZKTTimerEvent() {
  Terminate();
  const uint64_t one = 1;
  // Writing to the eventfd wakes poll at once. The write is retried only when a signal interrupts
  // it.
  while (write(stop_.Get(), &one, sizeof one) < 0 && errno == EINTR) {
  }
  WaitFor();
}

void TZKTTimerEvent::Execute() {
  while (!Terminated()) {
    pollfd fds[2] = {{timer_.Get(), POLLIN, 0}, {stop_.Get(), POLLIN, 0}};
    if (poll(fds, 2, -1) < 0 && errno != EINTR) return;
    if (Terminated() || (fds[1].revents & POLLIN) != 0) return;
    uint64_t expirations = 0;
    // Expiries missed meanwhile come as one tick, as a periodic timer's messages do.
    if ((fds[0].revents & POLLIN) != 0 &&
        read(timer_.Get(), &expirations, sizeof expirations) == sizeof expirations)
      tick_();
  }
}

}  // namespace zkt
