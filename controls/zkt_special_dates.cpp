/*
 * Keeps a calendar's special dates in groups and answers date queries against them. Each group
 * item owns a cell style and a date list; a change to either, or to its caption or mode, goes
 * through Changed, and the group collection's Update then calls OnChanged. The collection's
 * helpers edit one group's dates by index and then call Changed themselves. DateInList and
 * HintText scan every group in collection order and compare the day numbers that ValidSerialDay
 * gives rather than the raw serials.
 */
#include "controls/zkt_special_dates.h"

#include <cmath>

#include "platform/base/exceptions.h"
#include "platform/base/filer.h"
#include "platform/base/published.h"
#include "platform/base/reader.h"
#include "platform/base/writer.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTSpecialDates, vcl::TCollectionItem)

VCL_PUBLISH(TZKTSpecialDates, p) {
  using P = TZKTSpecialDates;
  p.Bool(u"AddTimeToHintText", &P::AddTimeToHintText, &P::SetAddTimeToHintText).Default(false);
  p.Str(u"Caption", &P::Caption, &P::SetCaption);
  p.Object(u"Style", &P::Style);
  p.Enum(u"VisibleMode", &P::VisibleMode, &P::SetVisibleMode).Default(vmDefault);
  p.Event(u"OnDraw", &P::OnDraw, &P::SetOnDraw);
}

// The item is built without a collection and joins it only at the end, so style and dates exist
// before the collection sees the new item.
TZKTSpecialDates::TZKTSpecialDates(vcl::TCollection* collection)
    : vcl::TCollectionItem(nullptr),
      style_(std::make_unique<TZKTCalendarCell>(this)),
      dates_(std::make_unique<TZKTDateList>()) {
  // Any edit of the style marks the group changed, which reaches OnChanged through the
  // collection's Update.
  style_->SetOnChange([this](vcl::TObject*) { Changed(false); });
  SetCollection(collection);
}

TZKTSpecialDates::~TZKTSpecialDates() {
  // The handler captures this, so it is cleared before the members are torn down.
  style_->SetOnChange(nullptr);
}

void TZKTSpecialDates::Assign(const vcl::TPersistent* source) {
  if (const auto* other = dynamic_cast<const TZKTSpecialDates*>(source)) {
    style_->Assign(other->style_.get());
    return;
  }
  // Sources other than a group go to the base class.
  vcl::TCollectionItem::Assign(source);
}

void TZKTSpecialDates::SetDates(TZKTDateList* list) {
  // Without this check, reset would free the list that is being installed.
  if (list == dates_.get()) return;
  // A null list is replaced by an empty one, so Dates() never returns null.
  dates_.reset(list != nullptr ? list : new TZKTDateList);
  Changed(false);
}

void TZKTSpecialDates::SetCaption(const String& value) {
  if (caption_ == value) return;
  caption_ = value;
  Changed(false);
}

void TZKTSpecialDates::SetVisibleMode(TZKTVisibleMode value) {
  if (visible_mode_ == value) return;
  visible_mode_ = value;
  Changed(false);
}

TZKTDateListRecord TZKTSpecialDates::MakeRecord(vcl::TDateTime date, vcl::StringView description) {
  TZKTDateListRecord record;
  record.Date = date;
  record.SetText(description);
  record.Active = true;
  record.Calculated = false;
  return record;
}

void TZKTSpecialDates::DefineProperties(vcl::TFiler& filer) {
  vcl::TCollectionItem::DefineProperties(filer);
  auto read = [this](vcl::TReader& reader) {
    // Reading appends to the current list. Each pair becomes a record through MakeRecord, so it is
    // active and not calculated, and Changed is called once after the whole list.
    reader.ReadListBegin();
    while (!reader.EndOfList()) {
      const double date = reader.ReadFloat();
      const String text = reader.ReadString();
      dates_->AddDate(MakeRecord(date, text));
    }
    reader.ReadListEnd();
    Changed(false);
  };
  auto write = [this](vcl::TWriter& writer) {
    writer.WriteListBegin();
    for (int i = 0; i < dates_->Count(); ++i) {
      const TZKTDateListRecord& r = dates_->Items(i);
      // A form file holds finite numbers only; a damaged serial is written as 0.
      writer.WriteFloat(std::isfinite(r.Date) ? r.Date : 0.0);
      writer.WriteString(r.Text());
    }
    writer.WriteListEnd();
  };
  // The property is written only when the group holds at least one date.
  filer.DefineProperty(u"FDates", read, write, dates_->Count() > 0);
}

VCL_IMPLEMENT_CLASS(TZKTSpecialDateGroups, vcl::TOwnedCollection)

TZKTSpecialDateGroups::TZKTSpecialDateGroups(vcl::TPersistent* owner)
    : vcl::TOwnedCollection(owner, TZKTSpecialDates::StaticClassInfo()) {}

void TZKTSpecialDateGroups::Update(vcl::TCollectionItem* item) {
  vcl::TOwnedCollection::Update(item);
  // OnChanged runs after every item or collection update, once the base class has handled it.
  if (OnChanged) OnChanged();
}

void TZKTSpecialDateGroups::AddSpecialDate(int groupIndex, vcl::TDateTime date,
                                           vcl::StringView description) {
  // A group index out of range does nothing, and Changed is not called.
  if (groupIndex < 0 || groupIndex >= Count()) return;
  Group(groupIndex)->Dates()->AddDate(TZKTSpecialDates::MakeRecord(date, description));
  Changed();
}

void TZKTSpecialDateGroups::RemoveSpecialDate(int groupIndex, int dateIndex) {
  if (groupIndex < 0 || groupIndex >= Count()) return;
  TZKTDateList* dates = Group(groupIndex)->Dates();
  if (dateIndex < 0 || dateIndex >= dates->Count()) return;
  dates->DeleteDate(dateIndex);
  Changed();
}

void TZKTSpecialDateGroups::SetSpecialDateDescription(int groupIndex, int dateIndex,
                                                      vcl::StringView description) {
  TZKTDateList* dates = Group(groupIndex)->Dates();
  // The record is copied, edited and written back with PutDate, so its other fields, such as
  // Active and Date, stay as they were.
  TZKTDateListRecord record = dates->Items(dateIndex);
  record.SetText(description);
  dates->PutDate(dateIndex, record);
  Changed();
}

void TZKTSpecialDateGroups::SetSpecialDateDT(int groupIndex, int dateIndex, vcl::TDateTime date) {
  TZKTDateList* dates = Group(groupIndex)->Dates();
  TZKTDateListRecord record = dates->Items(dateIndex);
  record.Date = date;
  dates->PutDate(dateIndex, record);
  Changed();
}

std::pair<int, int> TZKTSpecialDateGroups::DateInList(vcl::TDateTime date,
                                                      TZKTVisibleModes modes) const {
  int64_t day = 0;
  // A query date that gives no valid day matches nothing, even when stored dates do.
  if (!ValidSerialDay(date, day)) return {-1, -1};
  for (int g = 0; g < Count(); ++g) {
    const TZKTSpecialDates* group = Group(g);
    // An empty modes set lets every group take part. Otherwise a group takes part only when its
    // mode is in the set.
    if (!modes.Empty() && !modes.Contains(group->VisibleMode())) continue;
    const TZKTDateList* dates = group->Dates();
    for (int i = 0; i < dates->Count(); ++i) {
      int64_t stored = 0;
      if (ValidSerialDay(dates->Items(i).Date, stored) && stored == day) return {g, i};
    }
  }
  return {-1, -1};
}

String TZKTSpecialDateGroups::HintText(
    vcl::TDateTime date, const std::function<String(vcl::TDateTime)>& timeText) const {
  int64_t day = 0;
  String text;
  if (!ValidSerialDay(date, day)) return text;
  for (int g = 0; g < Count(); ++g) {
    const TZKTSpecialDates* group = Group(g);
    // Only vmDefault and vmHintOnly groups add to the hint. vmHidden and vmPaintOnly groups are
    // skipped.
    if (group->VisibleMode() != vmDefault && group->VisibleMode() != vmHintOnly) continue;
    bool first = true;
    const TZKTDateList* dates = group->Dates();
    for (int i = 0; i < dates->Count(); ++i) {
      const TZKTDateListRecord& record = dates->Items(i);
      int64_t stored = 0;
      if (!ValidSerialDay(record.Date, stored) || stored != day) continue;
      // A group's caption and line break are added once, at its first record on the day, so groups
      // with no match add nothing.
      if (first) {
        first = false;
        if (!group->Caption().empty()) {
          if (!text.empty()) text += u"\n\r";
          text += group->Caption() + u":";
        }
        if (!text.empty()) text += u"\r\n";
      }
      const String description = record.Text();
      // The first description starts the text with no leading break. After that, an empty
      // description adds no line.
      if (text.empty())
        text = description;
      else if (!description.empty())
        text += u"\r\n" + description;
      // The time is appended in parentheses straight after the description, and only when the
      // group asks for it and a formatter was passed.
      if (group->AddTimeToHintText() && timeText) text += u"(" + timeText(record.Date) + u")";
    }
  }
  return text;
}

}  // namespace zkt
