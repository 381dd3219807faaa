/*
 * Keeps an alarm component's schedule: Schedule turns each item's occurrences into entries in
 * alarm_list_, which the exec_timer_ lock guards and SortAlarmList keeps earliest first.
 * CheckAlarms takes the due entries off the front, books the next occurrences and hands the due
 * ones to the alarm thread, which brings each back through FireEvent to raise OnAlarm. SetActive
 * starts or stops all of this, and Active read while loading waits for Loaded, which first reads
 * the items from the ini control. Items report edits through ItemChanged, ItemsChanged and
 * ItemRemoved, and Destroying() makes these and CheckAlarms ignore calls during teardown.
 */
#include "system/zkt_alarm_component.h"

#include <algorithm>
#include <mutex>

#include "core/zkt_ini_store_access.h"
#include "platform/base/published.h"
#include "platform/ui/application.h"
#include "system/zkt_alarm_storage.h"
#include "system/zkt_alarm_threads.h"
#include "system/zkt_ini_ctrl.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTAlarmComponent, TZKTCustomComponent)

VCL_PUBLISH(TZKTAlarmComponent, p) {
  using P = TZKTAlarmComponent;
  // The defaults given here match the field initializers in the header (false, 500, ioNone,
  // "Common"), so change both together.
  p.Object(u"Items", &P::Items);
  p.Bool(u"Active", &P::Active, &P::SetActive).Default(false);
  p.Bool(u"PriorityExec", &P::PriorityExec, &P::SetPriorityExec).Default(false);
  p.Int(u"SleepTime", &P::SleepTime, &P::SetSleepTime).Default(uint32_t{500});
  p.Reference(u"IniLink", &P::IniLink, &P::SetIniLink);
  p.Enum(u"IniUse", &P::IniUse, &P::SetIniUse).Default(ioNone);
  p.Str(u"Section", &P::Section, &P::SetSection).Default(String(u"Common"));
  p.Event(u"OnAlarm", &P::OnAlarm);
  p.Event(u"OnInitItem", &P::OnInitItem);
}

TZKTAlarmComponent::TZKTAlarmComponent(TComponent* owner)
    : TZKTCustomComponent(owner), items_(std::make_unique<TZKTAlarmItems>(this)) {
  // Both threads get this and are made after items_, which the initializer list builds first.
  alarm_thread_ = std::make_unique<TZKTAlarmThread>(this);
  alarm_timer_thread_ = std::make_unique<TZKTAlarmTimerThread>(this);
}

// destroying_ is set first so item callbacks and CheckAlarms return at once, and liveness_.End()
// makes a FireEvent still inside OnAlarm see its watch as dead and return -1 without touching
// members.
TZKTAlarmComponent::~TZKTAlarmComponent() {
  destroying_ = true;
  liveness_.End();
  // Saves once, unless Notification already saved, and never at design time.
  if (!saved_ && !ComponentState().Contains(vcl::csDesigning)) WriteItems();
  {
    std::lock_guard lock(exec_timer_);
    alarm_list_.clear();
  }
  // Freed from inside OnAlarm, the alarm thread waits for this very call: it ends on its own.
  if (firing_) alarm_thread_.release()->Detach();
  // Explicit resets free the threads before items_; plain member destruction would free items_
  // first, as it is declared last.
  alarm_thread_.reset();
  alarm_timer_thread_.reset();
  items_.reset();
}

bool TZKTAlarmComponent::Destroying() const {
  return destroying_ || ComponentState().Contains(vcl::csDestroying);
}

// The collection is copied through Assign; the pointer passed in is not kept.
void TZKTAlarmComponent::SetItems(TZKTAlarmItems* value) {
  items_->Assign(value);
}

// Registering for free notification is what lets Notification learn that the linked control is
// going.
void TZKTAlarmComponent::SetIniLink(TZKTIniCtrl* value) {
  if (value == ini_link_) return;
  if (ini_link_ != nullptr) ini_link_->RemoveFreeNotification(this);
  ini_link_ = value;
  if (ini_link_ != nullptr) ini_link_->FreeNotification(this);
}

// Any IniUse other than the two handled gives nullptr, which makes ReadItems and WriteItems do
// nothing.
TZKTIniCtrl* TZKTAlarmComponent::IniCtrl() const {
  switch (ini_use_) {
    case ioUseLink:
      return ini_link_;
    case ioUseGlobal:
      return GlobalIniCtrl();
    default:
      return nullptr;
  }
}

void TZKTAlarmComponent::Notification(TComponent* component, vcl::TOperation operation) {
  TZKTCustomComponent::Notification(component, operation);
  // Only the removal of the current link matters here.
  if (operation != vcl::opRemove || component != ini_link_) return;
  // The list is saved while the link still stands, as the form that holds both goes.
  const TComponent* owner = Owner();
  if (owner != nullptr && owner->ComponentState().Contains(vcl::csDestroying) &&
      !ComponentState().Contains(vcl::csDesigning) && !saved_) {
    WriteItems();
  }
  // Cleared only after the save above, which still reaches the link through IniCtrl().
  ini_link_ = nullptr;
}

void TZKTAlarmComponent::ReadItems() {
  TZKTIniCtrl* ini = IniCtrl();
  if (ini == nullptr) return;
  // Storage errors are reported, not thrown, so loading and teardown go on.
  try {
    ReadAlarmItems(*ini, section_, *items_);
  } catch (const std::exception& error) {
    ReportSettingsFailure(u"cannot read the alarms of " + Name(), error);
  }
}

void TZKTAlarmComponent::WriteItems() {
  TZKTIniCtrl* ini = IniCtrl();
  if (ini == nullptr) return;
  // Set before writing, so a failed write is not tried again by the destructor.
  saved_ = true;
  try {
    WriteAlarmItems(*ini, section_, *items_);
  } catch (const std::exception& error) {
    ReportSettingsFailure(u"cannot save the alarms of " + Name(), error);
  }
}

void TZKTAlarmComponent::Loaded() {
  TZKTCustomComponent::Loaded();
  ReadItems();
  // While loading, SetActive only stored the flag and start time; turning it off and on runs
  // Deactivate and then a full Activate with a fresh start time.
  if (active_) {
    SetActive(false);
    SetActive(true);
  } else {
    alarm_timer_thread_->Suspend();
  }
}

void TZKTAlarmComponent::SetActive(bool value) {
  if (value == active_) return;
  active_ = value;
  if (value) {
    // Each activation resets start_time_, and Schedule counts occurrences before it only as
    // passed.
    start_time_ = vcl::Now();
    if (!ComponentState().Contains(vcl::csLoading)) Activate();
  } else {
    Deactivate();
  }
}

void TZKTAlarmComponent::Activate() {
  std::lock_guard lock(exec_timer_);
  running_ = true;
  alarm_list_.clear();
  const vcl::TDateTime now = vcl::Now();
  for (int i = 0; i < items_->Count(); ++i) Schedule(*items_->Items(i), now);
  SortAlarmList();
  // At design time the list is built but the timer thread is not resumed.
  if (!ComponentState().Contains(vcl::csDesigning)) alarm_timer_thread_->Resume();
}

void TZKTAlarmComponent::Deactivate() {
  std::lock_guard lock(exec_timer_);
  running_ = false;
  alarm_list_.clear();
  for (int i = 0; i < items_->Count(); ++i) {
    TZKTAlarmItem* item = items_->Items(i);
    // Fixed items forget their last computed occurrence, so the next activation starts again from
    // DateTime.
    if (item->Mode() == imFixed) item->SetLastCalc(0);
  }
  alarm_timer_thread_->Suspend();
  // An inactive component rings no more, not even for alarms that were due before.
  alarm_thread_->ClearEvents();
}

// The field named index holds the item's Ident, not its position; entries survive items being
// reordered.
void TZKTAlarmComponent::AddEntry(vcl::TDateTime at, const TZKTAlarmItem& item) {
  alarm_list_.push_back({at, item.Priority(), item.Ident()});
}

void TZKTAlarmComponent::Schedule(TZKTAlarmItem& item, vcl::TDateTime now,
                                  vcl::TDateTime resumeAt) {
  if (!running_) return;
  vcl::TDateTime next = 0;
  if (resumeAt != 0) {
    item.SetLastCalc(0);
    next = item.NextOccurrence(resumeAt);
  } else {
    next = item.NextOccurrence(item.LastCalc() != 0 ? item.LastCalc() : item.DateTime());
  }
  // Example: start 10:00, now 10:30, first occurrence 10:05. It is not listed here, as it is
  // before now; the loop counts a pass and lists whatever NextOccurrence gives after it, even when
  // that is still before 10:30.
  if (next != 0 && next >= start_time_ && next >= now) AddEntry(next, item);
  // Occurrences before the activation only count as passed; those since then fire at the
  // next check.
  while (next != 0 && next < now) {
    if (next < start_time_) {
      next = item.SkipTo(next, start_time_);
    } else {
      next = item.NextOccurrence(next);
      if (next != 0) item.CountPass();
    }
    if (next != 0 && next >= start_time_) AddEntry(next, item);
  }
}

void TZKTAlarmComponent::SortAlarmList() {
  // Stable, so entries with equal times keep the order in which they were added.
  std::stable_sort(alarm_list_.begin(), alarm_list_.end(),
                   [](const TZKTAlarmListItem& a, const TZKTAlarmListItem& b) {
                     return a.dateTime < b.dateTime;
                   });
}

vcl::TDateTime TZKTAlarmComponent::RemoveEntries(int64_t ident) {
  // 0 doubles as "none", the same value the code uses for an unset date-time.
  vcl::TDateTime earliest = 0;
  std::erase_if(alarm_list_, [&](const TZKTAlarmListItem& entry) {
    if (entry.index != ident) return false;
    if (earliest == 0 || entry.dateTime < earliest) earliest = entry.dateTime;
    return true;
  });
  return earliest;
}

bool TZKTAlarmComponent::HasEntries(int64_t ident) const {
  return std::any_of(alarm_list_.begin(), alarm_list_.end(),
                     [ident](const TZKTAlarmListItem& entry) { return entry.index == ident; });
}

void TZKTAlarmComponent::ItemChanged(TZKTAlarmItem& item) {
  if (Destroying()) return;
  std::lock_guard lock(exec_timer_);
  // The occurrence that was due next stays due: a changed caption loses no alarm.
  const vcl::TDateTime pending = RemoveEntries(item.Ident());
  // Keeps the executed count and zeroes the other counter.
  item.SetCounters(item.Executed(), 0);
  // The earliest removed time is passed on only for an item that had a computed occurrence;
  // otherwise scheduling starts from its DateTime.
  Schedule(item, vcl::Now(), item.LastCalc() != 0 ? pending : 0);
  SortAlarmList();
}

void TZKTAlarmComponent::ItemsChanged() {
  if (Destroying()) return;
  std::lock_guard lock(exec_timer_);
  const vcl::TDateTime now = vcl::Now();
  for (int i = 0; i < items_->Count(); ++i) {
    TZKTAlarmItem& item = *items_->Items(i);
    // Only items never computed and not yet listed are scheduled, so a second call adds no
    // duplicates.
    if (item.LastCalc() == 0 && !HasEntries(item.Ident())) Schedule(item, now);
  }
  SortAlarmList();
}

void TZKTAlarmComponent::ItemRemoved(TZKTAlarmItem& item) {
  if (Destroying()) return;
  std::lock_guard lock(exec_timer_);
  // Alarms already handed to the alarm thread are not reached here; FireEvent drops those whose
  // item is gone.
  RemoveEntries(item.Ident());
}

std::vector<TZKTAlarmListItem> TZKTAlarmComponent::Scheduled() const {
  std::lock_guard lock(exec_timer_);
  // A copy, so the caller reads it without holding the lock.
  return alarm_list_;
}

size_t TZKTAlarmComponent::PendingAlarms() const {
  return alarm_thread_->PendingEvents();
}

int TZKTAlarmComponent::AddItem(const String& aDisplayName, const String& aCaption,
                                vcl::TDateTime aDateTime, int64_t anIdent, int64_t aRepeatTimes,
                                int64_t anInterval, TZKTAlarmInterval anIntervalMode,
                                TZKTAlarmItemMode aMode, int64_t aPriority) {
  // Made whole first, then scheduled once as the update ends.
  items_->BeginUpdate();
  TZKTAlarmItem* item = nullptr;
  try {
    item = items_->Add();
    item->SetDisplayName(aDisplayName);
    item->SetCaption(aCaption);
    item->SetDateTime(aDateTime);
    item->SetIdent(anIdent);
    item->SetRepeatTimes(aRepeatTimes);
    item->SetInterval(anInterval);
    item->SetIntervalMode(anIntervalMode);
    item->SetMode(aMode);
    item->SetPriority(aPriority);
  } catch (...) {
    items_->EndUpdate();
    throw;
  }
  items_->EndUpdate();
  return item->Index();
}

void TZKTAlarmComponent::RemoveItem(int anItem) {
  // Indexes out of range are ignored silently.
  if (anItem >= 0 && anItem < items_->Count()) items_->Delete(anItem);
}

void TZKTAlarmComponent::ClearItems() {
  std::lock_guard lock(exec_timer_);
  alarm_list_.clear();
  alarm_thread_->ClearEvents();
}

void TZKTAlarmComponent::InitItems() {
  vcl::TDateTime at = 0;
  for (int i = 0; i < items_->Count(); ++i) {
    TZKTAlarmItem* item = items_->Items(i);
    // at is passed by reference and is not reset between items, which is why an untouched value
    // carries over.
    if (OnInitItem) OnInitItem(this, item, at);
    item->SetLastCalc(at);
  }
}

void TZKTAlarmComponent::CheckAlarms() {
  // The check is made before locking, and Destroying() keeps a dying component from scheduling.
  if (!running_ || Destroying()) return;
  std::lock_guard lock(exec_timer_);
  const vcl::TDateTime now = vcl::Now();
  bool scheduled = false;
  std::vector<TZKTAlarmListItem> due;
  // The list is sorted, so the first entry not strictly before now ends the loop.
  while (!alarm_list_.empty() && alarm_list_.front().dateTime < now) {
    const TZKTAlarmListItem entry = alarm_list_.front();
    alarm_list_.erase(alarm_list_.begin());
    const int index = items_->GetIndexByID(entry.index);
    if (index < 0) continue;  // its item is gone
    TZKTAlarmItem& item = *items_->Items(index);
    item.CountExecution();
    due.push_back(entry);
    // Rescheduling is skipped while the item's last computed occurrence lies in the future, since
    // its entries are still listed.
    if (now >= item.LastCalc()) {
      Schedule(item, now);
      scheduled = true;
    }
  }
  if (scheduled) SortAlarmList();
  // Called even when nothing is due; priority_ is handed along for the order of firing.
  alarm_thread_->AddEvents(due, priority_);
}

int TZKTAlarmComponent::FireEvent(const TZKTAlarmListItem& event) {
  int index = items_->GetIndexByID(event.index);
  if (index >= 0 && OnAlarm && running_ && !Destroying()) {
    const auto alive = liveness_.Watch();
    firing_ = true;
    // A copy: the handler may free the component and with it OnAlarm.
    const TZKTAlarmEvent handler = OnAlarm;
    try {
      handler(this, items_->Items(index));
    } catch (...) {
      // If the handler freed the component, the exception is reported without a sender.
      vcl::Application->HandleException(alive ? this : nullptr);
    }
    // The component is gone, so firing_ and items_ must not be touched.
    if (!alive) return -1;
    firing_ = false;
    // Looked up again because the handler may have deleted or moved items.
    index = items_->GetIndexByID(event.index);
  }
  if (index >= 0) {
    items_->Items(index)->SetExecutedLast(event.dateTime);
  } else {
    std::lock_guard lock(exec_timer_);
    // The item vanished, so its remaining scheduled entries are dropped under the lock.
    RemoveEntries(event.index);
  }
  return index;
}

}  // namespace zkt
