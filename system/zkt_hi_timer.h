#pragma once
// TZKTHiTimer: a periodic timer that ticks from a thread of its own (UseThread) or from a
// periodic kernel timer, and fires OnTimer on the main thread (or, in thread mode without
// Synchronize, on the tick thread).

#include <atomic>
#include <cstdint>
#include <memory>

#include "core/zkt_custom_component.h"
#include "platform/base/liveness.h"
#include "platform/os/thread.h"

namespace zkt {

struct TZKTTickLink;
class TZKTTimerEvent;

// The periodic timer's range of periods, in milliseconds.
struct TZKTTimerCaps {
  uint32_t PeriodMin;
  uint32_t PeriodMax;
};

class TZKTHiTimer : public TZKTCustomComponent {
  VCL_DECLARE_CLASS(TZKTHiTimer)

  explicit TZKTHiTimer(TComponent* owner) : TZKTHiTimer(owner, 1000) {}
  TZKTHiTimer(TComponent* owner, uint16_t interval);
  ~TZKTHiTimer() override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);
  // Clamped to [MinInterval, MaxInterval].
  uint32_t Interval() const { return interval_; }
  void SetInterval(uint32_t value);
  const vcl::TNotifyEvent& OnTimer() const { return on_timer_; }
  void SetOnTimer(vcl::TNotifyEvent handler);
  bool Synchronize() const { return synchronize_; }
  void SetSynchronize(bool value) { synchronize_ = value; }
  bool UseThread() const { return use_thread_; }
  void SetUseThread(bool value);
  vcl::TThreadPriority ThreadPriority() const { return thread_priority_; }
  void SetThreadPriority(vcl::TThreadPriority value);
  uint32_t MinInterval() const { return timer_caps_.PeriodMin; }
  uint32_t MaxInterval() const { return timer_caps_.PeriodMax; }

  void Loaded() override;

  // ---- For the tick sources ----
  // A tick on the main thread: runs OnTimer unless a tick is being handled; an exception goes
  // to the application's handler.
  void HandleTick();
  // A tick of the periodic timer with this identifier; stale identifiers are ignored.
  void TimerMessage(uint32_t timerId);
  // Runs OnTimer as it stands.
  void FireTimer();

 private:
  void Restart();
  void Stop();

  std::atomic<bool> enabled_{false};
  bool internal_flag_ = false;
  uint32_t interval_;
  uint32_t timer_id_ = 0;
  const TZKTTimerCaps timer_caps_;
  vcl::TNotifyEvent on_timer_;
  std::shared_ptr<TZKTTickLink> thread_link_;
  std::unique_ptr<TZKTTimerEvent> timer_event_;
  vcl::TThreadPriority thread_priority_ = vcl::tpNormal;
  std::atomic<bool> synchronize_{true};
  bool use_thread_ = true;
  bool destroying_ = false;
  vcl::TLiveness liveness_;
};

}  // namespace zkt
