/*
 * Models one alarm of the alarm component and the collection holding the alarms. An item is either
 * fixed, firing once at DateTime, or a series starting at DateTime that steps by Interval units
 * until executions and passes use up RepeatTimes. The component asks NextOccurrence for each next
 * date-time and SkipTo to jump over occurrences already behind a limit; both store their answer in
 * last_calc_. Setters report through Changed, and the collection forwards item changes and
 * removals to its owning component.
 */
#include "system/zkt_alarm_item.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/base/filer.h"
#include "platform/base/published.h"
#include "platform/base/reader.h"
#include "platform/os/date_format.h"
#include "system/zkt_alarm_component.h"

namespace zkt {

namespace {

// Occurrences past the calendar's last day end a series.
const vcl::TDateTime kLastDay = vcl::EncodeDate(9999, 12, 31) + 1;
// Month counts above this span of 10000 years are refused, which keeps products such as times *
// step.Count, at most 120000 * 120000, far from int64 overflow.
constexpr int64_t kCalendarMonths = 12 * 10000;

int64_t MonthNumber(vcl::TDateTime value) {
  int year = 0, month = 0, day = 0;
  vcl::DecodeDate(value, year, month, day);
  // Months since year 0, so differences count calendar months: March 2024 gives 2024 * 12 + 2 =
  // 24290.
  return int64_t{year} * 12 + month - 1;
}

// Length of one unit in days, the unit of TDateTime; every unit not listed, aiSeconds included,
// counts as one second.
double DaysPerUnit(TZKTAlarmInterval unit) {
  switch (unit) {
    case aiMinutes:
      return 1.0 / 1440;
    case aiHours:
      return 1.0 / 24;
    case aiDays:
      return 1;
    case aiWeeks:
      return 7;
    default:
      return 1.0 / 86400;
  }
}

bool CalendarStep(TZKTAlarmInterval unit) {
  return unit == aiMonths || unit == aiYears;
}

}  // namespace

VCL_IMPLEMENT_CLASS(TZKTAlarmItem, vcl::TCollectionItem)

VCL_PUBLISH(TZKTAlarmItem, p) {
  using P = TZKTAlarmItem;
  p.Str(u"DisplayName", &P::DisplayName, &P::SetDisplayName);
  p.Str(u"Caption", &P::Caption, &P::SetCaption);
  p.Float(u"DateTime", &P::DateTime, &P::SetDateTime).Default(0.0);
  p.Int(u"Ident", &P::Ident, &P::SetIdent).NoDefault();
  p.Int(u"RepeatTimes", &P::RepeatTimes, &P::SetRepeatTimes).Default(int64_t{-1});
  p.Int(u"Interval", &P::Interval, &P::SetInterval).Default(int64_t{0});
  p.Enum(u"IntervalMode", &P::IntervalMode, &P::SetIntervalMode).Default(aiHours);
  p.Enum(u"Mode", &P::Mode, &P::SetMode).Default(imFixed);
  p.Int(u"Priority", &P::Priority, &P::SetPriority).Default(int64_t{0});
}

TZKTAlarmItem::TZKTAlarmItem(vcl::TCollection* collection) : vcl::TCollectionItem(nullptr) {
  // Joins the collection only in the body, once the fields have their defaults, so the
  // collection's notifications meet a fully built item.
  SetCollection(collection);
  // Items made one after another keep apart until given identifiers of their own.
  ident_ = ID();
}

TZKTAlarmItem::~TZKTAlarmItem() {
  // Leaves while still whole, so the component can drop the item's scheduled entries.
  SetCollection(nullptr);
}

void TZKTAlarmItem::Assign(const vcl::TPersistent* source) {
  const auto* other = dynamic_cast<const TZKTAlarmItem*>(source);
  if (other == nullptr) {
    vcl::TCollectionItem::Assign(source);
    return;
  }
  date_time_ = other->date_time_;
  caption_ = other->caption_;
  ident_ = other->ident_;
  repeat_times_ = other->repeat_times_;
  interval_ = other->interval_;
  interval_mode_ = other->interval_mode_;
  mode_ = other->mode_;
  Changed(false);
}

void TZKTAlarmItem::DefineProperties(vcl::TFiler& filer) {
  vcl::TCollectionItem::DefineProperties(filer);
  // Older form files kept the date and the time apart, as text.
  filer.DefineProperty(
      u"Date", [this](vcl::TReader& reader) { SetDate(reader.ReadString()); }, nullptr, false);
  filer.DefineProperty(
      u"Time", [this](vcl::TReader& reader) { SetTime(reader.ReadString()); }, nullptr, false);
}

String TZKTAlarmItem::DisplayName() const {
  return display_name_.empty() ? vcl::TCollectionItem::DisplayName() : display_name_;
}

void TZKTAlarmItem::SetDisplayName(const String& value) {
  display_name_ = value;
}

void TZKTAlarmItem::SetCaption(const String& value) {
  if (value == caption_) return;
  caption_ = value;
  Changed(false);
}

void TZKTAlarmItem::SetDateTime(vcl::TDateTime value) {
  // Sets without comparing, so even the same value restarts the item: last execution, execution
  // count and computed occurrence all go back to 0.
  date_time_ = value;
  last_exec_ = 0;
  exec_times_ = 0;
  last_calc_ = 0;
  Changed(false);
}

void TZKTAlarmItem::SetIdent(int64_t value) {
  if (value == ident_) return;
  ident_ = value;
  Changed(false);
}

void TZKTAlarmItem::SetRepeatTimes(int64_t value) {
  if (value == repeat_times_) return;
  repeat_times_ = value;
  Changed(false);
}

void TZKTAlarmItem::SetInterval(int64_t value) {
  if (value == interval_) return;
  interval_ = value;
  Changed(false);
}

void TZKTAlarmItem::SetIntervalMode(TZKTAlarmInterval value) {
  if (value == interval_mode_) return;
  interval_mode_ = value;
  Changed(false);
}

void TZKTAlarmItem::SetMode(TZKTAlarmItemMode value) {
  if (value == mode_) return;
  mode_ = value;
  Changed(false);
}

void TZKTAlarmItem::SetPriority(int64_t value) {
  if (value == priority_) return;
  priority_ = value;
  Changed(false);
}

String TZKTAlarmItem::Date() const {
  return vcl::DateToStr(std::trunc(date_time_));
}

void TZKTAlarmItem::SetDate(const String& value) {
  // Keeps the time of day: for a date_time_ of 45000.75 the fraction 0.75 is kept under the new
  // date.
  SetDateTime(vcl::ComposeDateTime(vcl::StrToDate(value), date_time_ - std::trunc(date_time_)));
}

String TZKTAlarmItem::Time() const {
  return vcl::TimeToStr(date_time_ - std::trunc(date_time_));
}

void TZKTAlarmItem::SetTime(const String& value) {
  SetDateTime(vcl::ComposeDateTime(std::trunc(date_time_), vcl::StrToTime(value)));
}

void TZKTAlarmItem::SetCounters(int64_t executed, int64_t passed) {
  exec_times_ = executed;
  pass_times_ = passed;
}

int64_t TZKTAlarmItem::Remaining() const {
  if (repeat_times_ <= 0) return std::numeric_limits<int64_t>::max();
  // Executions and passes both use up the limit: RepeatTimes 5 with 2 executed and 1 passed leaves
  // 2, and the result never drops below 0.
  return std::max<int64_t>(0, repeat_times_ - exec_times_ - pass_times_);
}

TZKTAlarmItem::TStep TZKTAlarmItem::CurrentStep() {
  TStep step{interval_mode_, interval_};
  if (step.Unit == aiCustomInterval) {
    step.Unit = aiSeconds;
    if (OnCustom) OnCustom(this, step.Count, step.Unit);
    // A handler that answers with the custom unit again means seconds.
    if (step.Unit == aiCustomInterval) step.Unit = aiSeconds;
  }
  // Years become months, so Advance handles one calendar unit: 2 years give 24 months, and counts
  // above 120000 years are cut to 120000 months.
  if (step.Unit == aiYears)
    step = step.Count > kCalendarMonths ? TStep{aiMonths, kCalendarMonths}
                                        : TStep{aiMonths, step.Count * 12};
  return step;
}

vcl::TDateTime TZKTAlarmItem::Advance(vcl::TDateTime from, const TStep& step, int64_t times) const {
  if (CalendarStep(step.Unit)) {
    // Counted from the start, so a series from the 31st comes back to the 31st after a
    // shorter month.
    const int64_t offset = MonthNumber(from) - MonthNumber(date_time_);
    // Any factor above the calendar span gives 0, the end of the series, before the month sum is
    // formed.
    if (times > kCalendarMonths || step.Count > kCalendarMonths ||
        offset + times * step.Count > kCalendarMonths)
      return 0;
    // Start 31 January, monthly: from 29 February the offset is 1, so one step asks IncMonth for 2
    // months from the start, 31 March.
    const int64_t months = offset + times * step.Count;
    if (MonthNumber(date_time_) + months >= int64_t{10000} * 12) return 0;
    return vcl::IncMonth(date_time_, static_cast<int>(months));
  }
  // Other units add plain day fractions to `from`: 3 steps of 2 hours add 3 * 2 / 24 = 0.25 days.
  const double result =
      from + static_cast<double>(times) * static_cast<double>(step.Count) * DaysPerUnit(step.Unit);
  return result < kLastDay ? result : 0;
}

vcl::TDateTime TZKTAlarmItem::NextOccurrence(vcl::TDateTime from) {
  vcl::TDateTime result = 0;
  if (mode_ == imFixed) {
    // A fixed alarm answers only when asked from its own DateTime with nothing computed yet.
    if (from == date_time_ && last_calc_ == 0) result = date_time_;
  } else if (Remaining() > 0) {
    if (last_calc_ == 0) {
      result = from;
    } else {
      // An interval of 0 or less would never move on: it ends the series.
      const TStep step = CurrentStep();
      if (step.Count > 0) result = Advance(from, step, 1);
    }
  }
  // Kept as LastCalc even when 0, and a 0 makes the next call behave as if nothing had been
  // computed.
  last_calc_ = result;
  return result;
}

vcl::TDateTime TZKTAlarmItem::SkipTo(vcl::TDateTime from, vcl::TDateTime limit) {
  if (mode_ == imFixed) return NextOccurrence(from);
  const int64_t remaining = Remaining();
  // With the limit used up the step count is 0, which ends the series just below.
  const TStep step = remaining > 0 ? CurrentStep() : TStep{aiSeconds, 0};
  if (step.Count <= 0) {
    last_calc_ = 0;
    return 0;
  }
  // The smallest number of steps that reaches the limit, first estimated, then made exact.
  int64_t steps = 1;
  if (CalendarStep(step.Unit)) {
    // Calendar estimate from month numbers: 14 months apart with a 3-month step gives 4, at least
    // 1.
    steps = std::max<int64_t>(1, (MonthNumber(limit) - MonthNumber(from)) / step.Count);
  } else {
    const double span = (limit - from) / (static_cast<double>(step.Count) * DaysPerUnit(step.Unit));
    // Time estimate: hourly from 10:00 to a 13:30 limit spans 3.5 steps, so 3; larger spans are
    // capped at 1e15.
    steps = span < 1 ? 1 : static_cast<int64_t>(std::min(span, 1e15));
  }
  // A step past the calendar counts as reaching the limit. The estimate walks down while one step
  // fewer still reaches, then up until it reaches: 3 steps give 13:00, short of 13:30, so 4 steps
  // give 14:00.
  const auto reached = [&](int64_t n) {
    const vcl::TDateTime at = Advance(from, step, n);
    return at == 0 || at >= limit;
  };
  while (steps > 1 && reached(steps - 1)) --steps;
  while (!reached(steps)) ++steps;
  // More steps than the limit allows: the remaining occurrences count as passed and the series
  // ends, so remaining 3 against 4 steps passes 3 and returns 0.
  if (steps > remaining) {
    pass_times_ += remaining;
    last_calc_ = 0;
    return 0;
  }
  const vcl::TDateTime result = Advance(from, step, steps);
  if (result != 0) pass_times_ += steps;
  last_calc_ = result;
  return result;
}

// ---- TZKTAlarmItems ----

VCL_IMPLEMENT_CLASS(TZKTAlarmItems, vcl::TOwnedCollection)

TZKTAlarmItems::TZKTAlarmItems(TZKTAlarmComponent* owner)
    : vcl::TOwnedCollection(owner, TZKTAlarmItem::StaticClassInfo()), owner_(owner) {}

int TZKTAlarmItems::GetIndexByID(int64_t id) const {
  for (int i = 0; i < Count(); ++i)
    if (Items(i)->Ident() == id) return i;
  return -1;
}

void TZKTAlarmItems::Update(vcl::TCollectionItem* item) {
  // A null item stands for a change of the whole collection; any other item for that item alone.
  if (item != nullptr)
    owner_->ItemChanged(*static_cast<TZKTAlarmItem*>(item));
  else
    owner_->ItemsChanged();
}

void TZKTAlarmItems::Notify(vcl::TCollectionItem* item, vcl::TCollectionNotification action) {
  // The base notification runs first; on cnExtracting the owner hears of the item while it still
  // exists, as when its destructor leaves the collection.
  vcl::TOwnedCollection::Notify(item, action);
  if (action == vcl::cnExtracting) owner_->ItemRemoved(*static_cast<TZKTAlarmItem*>(item));
}

}  // namespace zkt
