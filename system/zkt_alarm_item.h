#pragma once
// An alarm of the alarm component: a fixed date-time, or a start with a repetition interval
// and an optional limit, with the counters of its occurrences; and the collection of them.

#include <cstdint>
#include <functional>

#include "platform/base/collection.h"
#include "platform/base/enum_info.h"
#include "platform/os/date_time.h"

namespace zkt {

using vcl::String;

enum TZKTAlarmItemMode { imFixed, imInterval };
VCL_ENUM_IDENTS(TZKTAlarmItemMode, imFixed, imInterval)

enum TZKTAlarmInterval {
  aiCustomInterval,
  aiSeconds,
  aiMinutes,
  aiHours,
  aiDays,
  aiWeeks,
  aiMonths,
  aiYears
};
VCL_ENUM_IDENTS(TZKTAlarmInterval, aiCustomInterval, aiSeconds, aiMinutes, aiHours, aiDays, aiWeeks,
                aiMonths, aiYears)

class TZKTAlarmItem;

// Chooses the step of a custom interval: anInterval in units of intervalIs (aiSeconds unless
// the handler says otherwise).
using TZKTAlarmCustomInterval =
    std::function<void(vcl::TObject* sender, int64_t& anInterval, TZKTAlarmInterval& intervalIs)>;

class TZKTAlarmItem : public vcl::TCollectionItem {
  VCL_DECLARE_CLASS(TZKTAlarmItem)

  explicit TZKTAlarmItem(vcl::TCollection* collection);
  ~TZKTAlarmItem() override;

  // Copies date-time, caption, identifier, repeat limit, interval, interval mode and mode.
  void Assign(const vcl::TPersistent* source) override;
  void DefineProperties(vcl::TFiler& filer) override;
  // Reports a change of the item to its collection, which schedules it anew.
  void Update() { Changed(false); }

  String DisplayName() const override;
  void SetDisplayName(const String& value);
  const String& Caption() const { return caption_; }
  void SetCaption(const String& value);
  // Setting it starts the alarm afresh: it has not fired and nothing is computed.
  vcl::TDateTime DateTime() const { return date_time_; }
  void SetDateTime(vcl::TDateTime value);
  int64_t Ident() const { return ident_; }
  void SetIdent(int64_t value);
  // -1 (or any value below 1): no limit.
  int64_t RepeatTimes() const { return repeat_times_; }
  void SetRepeatTimes(int64_t value);
  int64_t Interval() const { return interval_; }
  void SetInterval(int64_t value);
  TZKTAlarmInterval IntervalMode() const { return interval_mode_; }
  void SetIntervalMode(TZKTAlarmInterval value);
  TZKTAlarmItemMode Mode() const { return mode_; }
  void SetMode(TZKTAlarmItemMode value);
  int64_t Priority() const { return priority_; }
  void SetPriority(int64_t value);

  // The date part and the time part of DateTime as locale text; setting either keeps the
  // other part. Text that is no date (time) raises EConvertError.
  String Date() const;
  void SetDate(const String& value);
  String Time() const;
  void SetTime(const String& value);

  vcl::TDateTime ExecutedLast() const { return last_exec_; }
  int64_t Executed() const { return exec_times_; }
  int64_t PassTimes() const { return pass_times_; }
  TZKTAlarmCustomInterval OnCustom;

  // ---- For the alarm component ----
  vcl::TDateTime LastCalc() const { return last_calc_; }
  void SetLastCalc(vcl::TDateTime value) { last_calc_ = value; }
  void SetExecutedLast(vcl::TDateTime value) { last_exec_ = value; }
  void SetCounters(int64_t executed, int64_t passed);
  void CountExecution() { ++exec_times_; }
  void CountPass() { ++pass_times_; }
  // The occurrence after `from` (the first one when none was computed yet), or 0 when the
  // alarm occurs no more; it becomes LastCalc.
  vcl::TDateTime NextOccurrence(vcl::TDateTime from);
  // From the occurrence `from`, lying before `limit`: the first occurrence not before it, or 0;
  // every occurrence computed on the way counts as passed. Works by arithmetic, so a start
  // decades back costs no more than one a minute back.
  vcl::TDateTime SkipTo(vcl::TDateTime from, vcl::TDateTime limit);

 private:
  // A step of the series: Count units (years are taken as months).
  struct TStep {
    TZKTAlarmInterval Unit;
    int64_t Count;
  };
  TStep CurrentStep();
  // Occurrences still allowed by the repeat limit.
  int64_t Remaining() const;
  vcl::TDateTime Advance(vcl::TDateTime from, const TStep& step, int64_t times) const;

  String display_name_;
  String caption_;
  vcl::TDateTime last_exec_ = 0;
  vcl::TDateTime last_calc_ = 0;
  vcl::TDateTime date_time_ = 0;
  int64_t priority_ = 0;
  int64_t pass_times_ = 0;
  int64_t exec_times_ = 0;
  int64_t repeat_times_ = -1;
  int64_t ident_ = 0;
  int64_t interval_ = 0;
  TZKTAlarmItemMode mode_ = imFixed;
  TZKTAlarmInterval interval_mode_ = aiHours;
};

class TZKTAlarmComponent;

// Owned by the alarm component, which hears of every change.
class TZKTAlarmItems : public vcl::TOwnedCollection {
  VCL_DECLARE_CLASS(TZKTAlarmItems)

  explicit TZKTAlarmItems(TZKTAlarmComponent* owner);

  TZKTAlarmItem* Add() { return static_cast<TZKTAlarmItem*>(vcl::TCollection::Add()); }
  TZKTAlarmItem* Items(int index) const { return ItemsAs<TZKTAlarmItem>(index); }
  // The index of the first item with this identifier, -1 when none.
  int GetIndexByID(int64_t id) const;

 protected:
  void Update(vcl::TCollectionItem* item) override;
  void Notify(vcl::TCollectionItem* item, vcl::TCollectionNotification action) override;

 private:
  TZKTAlarmComponent* owner_;
};

// One scheduled occurrence.
struct TZKTAlarmListItem {
  vcl::TDateTime dateTime;
  int64_t priority;
  int64_t index;  // the item's identifier
};

}  // namespace zkt
