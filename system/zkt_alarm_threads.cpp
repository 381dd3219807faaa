#include "system/zkt_alarm_threads.h"

#include <algorithm>
#include <mutex>

#include "system/zkt_alarm_component.h"

namespace zkt {

// ---- TZKTAlarmThread ----

TZKTAlarmThread::TZKTAlarmThread(TZKTAlarmComponent* owner) : vcl::TThread(true), owner_(owner) {}

TZKTAlarmThread::~TZKTAlarmThread() {
  SetOwner(nullptr);
  Terminate();
  event_list_semaphore_.Release();
  if (!FreeOnTerminate() && Started()) WaitFor();
}

void TZKTAlarmThread::Detach() {
  SetOwner(nullptr);
  Terminate();
  SetFreeOnTerminate(true);
  event_list_semaphore_.Release();
  // Only a running thread can end and free itself.
  Start();
}

void TZKTAlarmThread::SetOwner(TZKTAlarmComponent* owner) {
  std::lock_guard lock(ovalid_);
  owner_ = owner;
}

void TZKTAlarmThread::AddEvents(const std::vector<TZKTAlarmListItem>& newEvents, bool sorted) {
  if (newEvents.empty()) return;
  {
    std::lock_guard lock(lock_event_list_);
    events_.insert(events_.end(), newEvents.begin(), newEvents.end());
    // The event being fired stays first: only those waiting are ordered.
    if (sorted)
      std::stable_sort(events_.begin() + (firing_ ? 1 : 0), events_.end(),
                       [](const TZKTAlarmListItem& a, const TZKTAlarmListItem& b) {
                         return a.priority < b.priority;
                       });
  }
  event_list_semaphore_.Release(static_cast<int64_t>(newEvents.size()));
  Start();
}

void TZKTAlarmThread::ClearEvents() {
  std::lock_guard lock(lock_event_list_);
  // The event being fired finishes and takes itself off.
  events_.erase(events_.begin() + (firing_ ? 1 : 0), events_.end());
}

size_t TZKTAlarmThread::PendingEvents() const {
  std::lock_guard lock(lock_event_list_);
  return events_.size();
}

void TZKTAlarmThread::Execute() {
  while (!Terminated()) {
    if (event_list_semaphore_.WaitFor(1000) == vcl::TWaitResult::wrSignaled && !Terminated())
      ExecuteTheEvent();
  }
}

void TZKTAlarmThread::ExecuteTheEvent() {
  TZKTAlarmListItem event{};
  {
    std::lock_guard lock(lock_event_list_);
    if (events_.empty()) return;
    event = events_.front();
    firing_ = true;
  }
  bool owned = false;
  {
    std::lock_guard lock(ovalid_);
    owned = owner_ != nullptr;
  }
  // The owner is asked again on the main thread, where it is freed: never held across the
  // hand-over, so freeing it there cannot wait for this thread while this thread waits for it.
  if (owned) {
    Synchronize([this, &event] {
      std::lock_guard lock(ovalid_);
      if (owner_ != nullptr) event_nr_ = owner_->FireEvent(event);
    });
  }
  std::lock_guard lock(lock_event_list_);
  firing_ = false;
  if (!events_.empty()) events_.erase(events_.begin());
}

// ---- TZKTAlarmTimerThread ----

TZKTAlarmTimerThread::TZKTAlarmTimerThread(TZKTAlarmComponent* owner)
    : vcl::TThread(true), owner_(owner) {}

TZKTAlarmTimerThread::~TZKTAlarmTimerThread() {
  SetOwner(nullptr);
  Terminate();
  sleeper_.Wake();
  if (Started()) WaitFor();
}

void TZKTAlarmTimerThread::SetOwner(TZKTAlarmComponent* owner) {
  std::lock_guard lock(ovalid_);
  owner_ = owner;
}

void TZKTAlarmTimerThread::Suspend() {
  suspended_ = true;
  sleeper_.Wake();
}

void TZKTAlarmTimerThread::Resume() {
  suspended_ = false;
  sleeper_.Wake();
  Start();
}

uint32_t TZKTAlarmTimerThread::SleepSpan() {
  std::lock_guard lock(ovalid_);
  return owner_ != nullptr ? std::max<uint32_t>(owner_->SleepTime(), 1) : 500;
}

void TZKTAlarmTimerThread::Execute() {
  while (!Terminated()) {
    const bool suspended = suspended_;
    const uint32_t span = suspended ? vcl::ClockSleeper::kForever : SleepSpan();
    if (!sleeper_.Sleep(span) || suspended_ || Terminated()) continue;
    bool owned = false;
    {
      std::lock_guard lock(ovalid_);
      owned = owner_ != nullptr;
    }
    if (!owned) continue;
    // The check touches the items, which belong to the main thread.
    Synchronize([this] {
      std::lock_guard lock(ovalid_);
      if (owner_ != nullptr && !suspended_) owner_->CheckAlarms();
    });
  }
}

}  // namespace zkt
