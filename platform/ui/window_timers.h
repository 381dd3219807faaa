#pragma once
// Window timers: each (window, id) pair fires WM_TIMER every interval, read from the process
// clock. A timer that fell behind fires once, not once per missed interval.

#include <optional>
#include <vector>

#include "platform/ui/messages.h"

namespace vcl {

class TWindowTimers {
 public:
  // Starts or restarts a timer; an interval below 1 ms counts as 1 ms.
  void Set(HWND window, uintptr_t id, uint32_t intervalMs, uint32_t now);
  void Kill(HWND window, uintptr_t id);
  void KillAll(HWND window);
  // The WM_TIMER message of the timer that has waited longest past its time, rescheduled.
  std::optional<TMsg> TakeDue(uint32_t now);
  // Milliseconds until the next timer is due; none without timers.
  std::optional<uint32_t> TimeToNext(uint32_t now) const;
  bool Empty() const { return timers_.empty(); }

 private:
  struct Timer {
    HWND Window;
    uintptr_t Id;
    uint32_t Interval;
    uint32_t Due;
  };
  std::vector<Timer> timers_;
};

}  // namespace vcl
