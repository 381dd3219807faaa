#include "system/zkt_threaded_timer.h"

#include <exception>
#include <mutex>

#include "platform/ui/application.h"
#include "system/zkt_hi_timer.h"

namespace zkt {

void TZKTTickLink::Stop() {
  {
    std::lock_guard lock(Guard);
    Timer = nullptr;
  }
  Sleeper.Wake();
}

TZKTThreadedTimer::TZKTThreadedTimer(std::shared_ptr<TZKTTickLink> link, uint32_t interval)
    : vcl::TThread(true), link_(std::move(link)), interval_(interval) {
  SetFreeOnTerminate(true);
}

bool TZKTThreadedTimer::StopDue() {
  if (Terminated() || (vcl::Application != nullptr && vcl::Application->Terminated())) return true;
  std::lock_guard lock(link_->Guard);
  return link_->Timer == nullptr;
}

void TZKTThreadedTimer::Execute() {
  // A stop that is due ends the thread: waiting on would only spin.
  while (!StopDue()) {
    link_->Sleeper.Sleep(interval_);
    if (StopDue()) break;
    Tick();
  }
}

void TZKTThreadedTimer::Tick() {
  bool onMainThread = true;
  {
    std::lock_guard lock(link_->Guard);
    TZKTHiTimer* timer = link_->Timer;
    if (timer == nullptr || !timer->Enabled()) return;
    onMainThread = timer->Synchronize();
    if (!onMainThread) {
      // Held while the handler runs, so the timer cannot be freed under it elsewhere.
      try {
        timer->FireTimer();
      } catch (...) {
        Queue([error = std::current_exception()] {
          try {
            std::rethrow_exception(error);
          } catch (...) {
            if (vcl::Application != nullptr) vcl::Application->HandleException(nullptr);
          }
        });
      }
      return;
    }
  }
  Synchronize([link = link_] {
    TZKTHiTimer* timer = nullptr;
    {
      std::lock_guard lock(link->Guard);
      timer = link->Timer;
    }
    // The main thread frees timers, so the timer stays while the handler runs there, unless
    // the handler frees it itself.
    if (timer != nullptr && timer->Enabled()) timer->HandleTick();
  });
}

}  // namespace zkt
