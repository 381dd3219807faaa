#pragma once
// TZKTAlarmComponent: a collection of alarms, each a fixed date-time or a repeating series;
// while active, a timer thread has the due alarms checked every SleepTime milliseconds and
// OnAlarm is raised for each on the main thread, optionally in priority order. The list can be
// kept in an ini control.

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "core/zkt_custom_component.h"
#include "core/zkt_ini_use.h"
#include "platform/base/liveness.h"
#include "platform/os/sync_objects.h"
#include "system/zkt_alarm_item.h"

namespace zkt {

class TZKTAlarmThread;
class TZKTAlarmTimerThread;
class TZKTIniCtrl;

using TZKTAlarmEvent = std::function<void(vcl::TObject* sender, TZKTAlarmItem* item)>;
using TZKTAlarmInitItemEvent =
    std::function<void(vcl::TObject* sender, TZKTAlarmItem* item, vcl::TDateTime& aDateTime)>;

class TZKTAlarmComponent : public TZKTCustomComponent {
  VCL_DECLARE_CLASS(TZKTAlarmComponent)

  explicit TZKTAlarmComponent(TComponent* owner);
  ~TZKTAlarmComponent() override;

  // --- Published ---
  TZKTAlarmItems* Items() const { return items_.get(); }
  void SetItems(TZKTAlarmItems* value);
  bool Active() const { return active_; }
  void SetActive(bool value);
  bool PriorityExec() const { return priority_; }
  void SetPriorityExec(bool value) { priority_ = value; }
  uint32_t SleepTime() const { return sleep_time_; }
  void SetSleepTime(uint32_t value) { sleep_time_ = value; }
  TZKTIniCtrl* IniLink() const { return ini_link_; }
  void SetIniLink(TZKTIniCtrl* value);
  TZKTIniUse IniUse() const { return ini_use_; }
  void SetIniUse(TZKTIniUse value) { ini_use_ = value; }
  const String& Section() const { return section_; }
  void SetSection(const String& value) { section_ = value; }
  TZKTAlarmEvent OnAlarm;
  TZKTAlarmInitItemEvent OnInitItem;

  // --- Public ---
  // Appends an item with these values, which is scheduled at once; returns its index.
  int AddItem(const String& aDisplayName, const String& aCaption, vcl::TDateTime aDateTime,
              int64_t anIdent, int64_t aRepeatTimes, int64_t anInterval,
              TZKTAlarmInterval anIntervalMode, TZKTAlarmItemMode aMode, int64_t aPriority);
  // Deletes the item at anItem when that index is valid.
  void RemoveItem(int anItem);
  // Drops every scheduled alarm and every alarm waiting to be fired; the items stay.
  void ClearItems();
  // Lets OnInitItem set each item's last computed occurrence, in order; a value the handler
  // leaves alone carries over from the item before (0 for the first).
  void InitItems();
  void Loaded() override;

  // The date-time of the last activation.
  vcl::TDateTime StartTime() const { return start_time_; }
  // The scheduled occurrences, earliest first.
  std::vector<TZKTAlarmListItem> Scheduled() const;
  // Alarms handed over for firing and not yet fired.
  size_t PendingAlarms() const;
  // The ini control IniUse names, or nullptr.
  TZKTIniCtrl* IniCtrl() const;
  // Reads the items from the ini control (Loaded does), or writes them there.
  void ReadItems();
  void WriteItems();

  // ---- For the items and the threads; main thread only ----
  void ItemChanged(TZKTAlarmItem& item);
  void ItemsChanged();
  void ItemRemoved(TZKTAlarmItem& item);
  // Hands every alarm that is due to the alarm thread and schedules the next occurrences.
  void CheckAlarms();
  // Fires one alarm handed over; returns the index of its item, -1 when it is gone.
  int FireEvent(const TZKTAlarmListItem& event);

 protected:
  void Notification(TComponent* component, vcl::TOperation operation) override;

 private:
  void Activate();
  void Deactivate();
  // Adds the item's next occurrences to the alarm list; unsorted. resumeAt (when not 0) is
  // an occurrence that was scheduled already and is taken again as it stands.
  void Schedule(TZKTAlarmItem& item, vcl::TDateTime now, vcl::TDateTime resumeAt = 0);
  void AddEntry(vcl::TDateTime at, const TZKTAlarmItem& item);
  // Removes the item's entries; returns the earliest of them, 0 when there was none.
  vcl::TDateTime RemoveEntries(int64_t ident);
  bool HasEntries(int64_t ident) const;
  void SortAlarmList();
  bool Destroying() const;

  bool priority_ = false;
  bool active_ = false;
  // Whether the alarms are being scheduled; Active read from a form file waits for Loaded.
  bool running_ = false;
  bool destroying_ = false;
  bool firing_ = false;  // OnAlarm runs
  bool saved_ = false;
  vcl::TDateTime start_time_ = 0;
  std::vector<TZKTAlarmListItem> alarm_list_;
  mutable vcl::TCriticalSection exec_timer_;
  std::atomic<uint32_t> sleep_time_{500};
  TZKTIniCtrl* ini_link_ = nullptr;
  TZKTIniUse ini_use_ = ioNone;
  String section_ = u"Common";
  vcl::TLiveness liveness_;
  std::unique_ptr<TZKTAlarmThread> alarm_thread_;
  std::unique_ptr<TZKTAlarmTimerThread> alarm_timer_thread_;
  std::unique_ptr<TZKTAlarmItems> items_;
};

}  // namespace zkt
