/*
 * Keeps a flat list of window timers keyed by window and id, and turns the ones that are due into
 * WM_TIMER messages, one per call. The caller supplies the current tick to every method, so the
 * list never reads a clock itself; TakeDue and TimeToNext together let a message loop fire what is
 * due and know how long it may wait.
 */
#include "platform/ui/window_timers.h"

#include <algorithm>

#include "platform/os/clock.h"

namespace vcl {

void TWindowTimers::Set(HWND window, uintptr_t id, uint32_t intervalMs, uint32_t now) {
  // A zero interval becomes 1 ms, so a timer can never be due again at the tick it fired.
  intervalMs = std::max<uint32_t>(intervalMs, 1);
  // Setting an existing (window, id) pair reschedules it in place, so a pair never appears twice.
  for (Timer& t : timers_) {
    if (t.Window == window && t.Id == id) {
      t.Interval = intervalMs;
      t.Due = now + intervalMs;
      return;
    }
  }
  timers_.push_back({window, id, intervalMs, now + intervalMs});
}

void TWindowTimers::Kill(HWND window, uintptr_t id) {
  std::erase_if(timers_, [&](const Timer& t) { return t.Window == window && t.Id == id; });
}

void TWindowTimers::KillAll(HWND window) {
  std::erase_if(timers_, [&](const Timer& t) { return t.Window == window; });
}

std::optional<TMsg> TWindowTimers::TakeDue(uint32_t now) {
  Timer* oldest = nullptr;
  for (Timer& t : timers_)
    if (TickReached(now, t.Due) && (!oldest || TickBefore(t.Due, oldest->Due))) oldest = &t;
  if (!oldest) return std::nullopt;
  // Rescheduling from now rather than from Due drops missed periods: interval 100, due 1000, taken
  // at 1350 gives next due 1450, one message.
  oldest->Due = now + oldest->Interval;
  TMsg msg;
  msg.hwnd = oldest->Window;
  msg.message = WM_TIMER;
  msg.wParam = oldest->Id;
  msg.time = now;
  return msg;
}

std::optional<uint32_t> TWindowTimers::TimeToNext(uint32_t now) const {
  std::optional<uint32_t> best;
  for (const Timer& t : timers_) {
    // An overdue timer counts as 0 ms, never negative.
    const int32_t wait = std::max<int32_t>(0, TickDifference(t.Due, now));
    if (!best || static_cast<uint32_t>(wait) < *best) best = static_cast<uint32_t>(wait);
  }
  return best;
}

}  // namespace vcl
