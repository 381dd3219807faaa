#pragma once
// The alarm component's two workers. The timer thread wakes every SleepTime milliseconds of the
// process clock and has the component check its due alarms on the main thread; the alarm
// thread takes the alarms handed to it, in order or by priority, and has each fired on the
// main thread. Neither touches an alarm item itself, and neither runs before it has work: the
// alarm thread starts with the first alarms handed to it, the timer thread when first resumed.

#include <cstddef>
#include <vector>

#include "platform/os/clock.h"
#include "platform/os/sync_objects.h"
#include "platform/os/thread.h"
#include "system/zkt_alarm_item.h"

namespace zkt {

class TZKTAlarmThread : public vcl::TThread {
 public:
  explicit TZKTAlarmThread(TZKTAlarmComponent* owner);
  ~TZKTAlarmThread() override;

  void SetOwner(TZKTAlarmComponent* owner);
  // Lets the thread end and free itself, for an owner freed from inside its own OnAlarm,
  // which runs while this thread waits for it.
  void Detach();
  // Queues copies; with sorted set the waiting events are kept in ascending priority.
  void AddEvent(const TZKTAlarmListItem& anEvent, bool sorted) { AddEvents({anEvent}, sorted); }
  // Queues several at once, so the thread takes them in order however fast it is.
  void AddEvents(const std::vector<TZKTAlarmListItem>& newEvents, bool sorted);
  // Drops the events not fired yet.
  void ClearEvents();
  // Events queued and not yet fired, the one being fired included.
  size_t PendingEvents() const;
  // The index of the item fired last (or being fired), -1 before the first.
  int EventNr() const { return event_nr_; }

 protected:
  void Execute() override;

 private:
  void ExecuteTheEvent();

  TZKTAlarmComponent* owner_;
  vcl::TCriticalSection ovalid_;
  std::vector<TZKTAlarmListItem> events_;
  bool firing_ = false;  // the first event is being fired
  mutable vcl::TCriticalSection lock_event_list_;
  vcl::TSemaphore event_list_semaphore_{0, 134217727};
  std::atomic<int> event_nr_{-1};
};

class TZKTAlarmTimerThread : public vcl::TThread {
 public:
  explicit TZKTAlarmTimerThread(TZKTAlarmComponent* owner);
  ~TZKTAlarmTimerThread() override;

  void SetOwner(TZKTAlarmComponent* owner);
  // A suspended thread sleeps until resumed and checks nothing.
  void Suspend();
  void Resume();
  bool Suspended() const { return suspended_; }

 protected:
  void Execute() override;

 private:
  // The owner's SleepTime, at least 1 ms so that the thread never spins; 500 without owner.
  uint32_t SleepSpan();

  TZKTAlarmComponent* owner_;
  vcl::TCriticalSection ovalid_;
  vcl::ClockSleeper sleeper_;
  std::atomic<bool> suspended_{true};
};

}  // namespace zkt
