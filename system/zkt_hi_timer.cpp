/*
 * Restart first tears down any running tick source through Stop. It then starts a new one only
 * when the component is neither designing, loading nor being destroyed, is enabled, and has a
 * handler. In thread mode, a TZKTThreadedTimer shares a TZKTTickLink that points back at this
 * timer. Otherwise, a periodic kernel timer is wrapped in a TZKTTimerEvent whose callback posts to
 * the main-thread queue, and the main thread runs TimerMessage, then HandleTick, then FireTimer.
 * Each setter that changes the source calls Restart, and Loaded calls it once streaming ends.
 */
#include "system/zkt_hi_timer.h"

#include <algorithm>
#include <mutex>

#include "platform/base/published.h"
#include "platform/os/main_thread_queue.h"
#include "platform/ui/application.h"
#include "system/zkt_threaded_timer.h"
#include "system/zkt_timer_event.h"

namespace zkt {

namespace {

// A kernel timer takes any period; these bounds keep it to what a timer of milliseconds means.
constexpr TZKTTimerCaps kTimerCaps{1, 1'000'000};

}  // namespace

VCL_IMPLEMENT_CLASS(TZKTHiTimer, TZKTCustomComponent)

VCL_PUBLISH(TZKTHiTimer, p) {
  using P = TZKTHiTimer;
  p.Bool(u"Enabled", &P::Enabled, &P::SetEnabled).Default(false);
  p.Int(u"Interval", &P::Interval, &P::SetInterval).Default(uint32_t{1000});
  p.Event(u"OnTimer", &P::OnTimer, &P::SetOnTimer);
  p.Bool(u"Synchronize", &P::Synchronize, &P::SetSynchronize).Default(true);
  p.Bool(u"UseThread", &P::UseThread, &P::SetUseThread).Default(true);
  p.Enum(u"ThreadPriority", &P::ThreadPriority, &P::SetThreadPriority).Default(vcl::tpNormal);
}

TZKTHiTimer::TZKTHiTimer(TComponent* owner, uint16_t interval)
    : TZKTCustomComponent(owner),
      interval_(std::clamp<uint32_t>(interval, kTimerCaps.PeriodMin, kTimerCaps.PeriodMax)),
      timer_caps_(kTimerCaps) {}

TZKTHiTimer::~TZKTHiTimer() {
  // destroying_ stops Restart from starting anything, and ending liveness_ makes already-posted
  // callbacks skip TimerMessage.
  destroying_ = true;
  liveness_.End();
  on_timer_ = nullptr;
  enabled_ = false;
  Stop();
}

void TZKTHiTimer::SetEnabled(bool value) {
  if (value == enabled_) return;
  enabled_ = value;
  Restart();
}

void TZKTHiTimer::SetInterval(uint32_t value) {
  value = std::clamp(value, timer_caps_.PeriodMin, timer_caps_.PeriodMax);
  if (value == interval_) return;
  interval_ = value;
  Restart();
}

void TZKTHiTimer::SetOnTimer(vcl::TNotifyEvent handler) {
  on_timer_ = std::move(handler);
  Restart();
}

void TZKTHiTimer::SetUseThread(bool value) {
  if (value == use_thread_) return;
  use_thread_ = value;
  Restart();
}

void TZKTHiTimer::SetThreadPriority(vcl::TThreadPriority value) {
  if (value == thread_priority_) return;
  thread_priority_ = value;
  // Priority only affects the tick thread, so the kernel-timer path is left running.
  if (use_thread_) Restart();
}

void TZKTHiTimer::Loaded() {
  TZKTCustomComponent::Loaded();
  Restart();
}

void TZKTHiTimer::Stop() {
  if (thread_link_) {
    thread_link_->Stop();
    thread_link_.reset();
  }
  timer_event_.reset();
}

void TZKTHiTimer::Restart() {
  const auto state = ComponentState();
  // Nothing starts while designing or during streaming; Loaded calls Restart when streaming ends.
  if (state.Contains(vcl::csDesigning) || state.Contains(vcl::csLoading)) return;
  Stop();
  if (destroying_ || !enabled_ || !on_timer_) return;
  if (use_thread_) {
    thread_link_ = std::make_shared<TZKTTickLink>();
    thread_link_->Timer = this;
    // The thread is not stored here; only the shared link ties it to this timer, and Stop goes
    // through that link.
    auto* thread = new TZKTThreadedTimer(thread_link_, interval_);
    thread->SetPriority(thread_priority_);
    thread->Start();
    return;
  }
  vcl::UniqueFd timer = OpenPeriodicTimer(interval_);
  // Each start gets a fresh identifier. After a restart moves it from 3 to 4, a tick still queued
  // with 3 is dropped by TimerMessage.
  const uint32_t id = ++timer_id_;
  internal_flag_ = false;
  // One tick waits at most: a busy main thread gets one, not a backlog.
  auto pending = std::make_shared<std::atomic<bool>>(false);
  timer_event_ = std::make_unique<TZKTTimerEvent>(
      std::move(timer), [this, id, pending, alive = liveness_.Watch()] {
        // exchange returns the previous value: true means a post is already queued, so this kernel
        // tick is discarded.
        if (pending->exchange(true)) return;
        vcl::MainThreadQueue::Instance().Post([this, id, pending, alive] {
          // The flag is cleared before handling, so a kernel tick arriving during OnTimer can
          // queue exactly one more.
          pending->store(false);
          if (alive) TimerMessage(id);
        });
      });
}

void TZKTHiTimer::TimerMessage(uint32_t timerId) {
  // timer_event_ is empty after Stop, so ticks that land after disabling do nothing.
  if (timerId != timer_id_ || !timer_event_) return;
  HandleTick();
}

void TZKTHiTimer::HandleTick() {
  // This blocks re-entry, for example when the handler pumps messages and another tick arrives
  // inside it.
  if (internal_flag_) return;
  internal_flag_ = true;
  const auto alive = liveness_.Watch();
  try {
    FireTimer();
  } catch (...) {
    // The component is passed to the exception handler only if it still exists after the handler
    // ran.
    if (vcl::Application != nullptr) vcl::Application->HandleException(alive ? this : nullptr);
  }
  // If the handler freed the timer, its members must not be touched.
  if (alive) internal_flag_ = false;
}

void TZKTHiTimer::FireTimer() {
  // A copy: the handler may replace itself or free the timer.
  const vcl::TNotifyEvent handler = on_timer_;
  if (handler) handler(this);
}

}  // namespace zkt
