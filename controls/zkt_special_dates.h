#pragma once
// Special dates of a calendar in groups: each group has a cell style, a list of dates with
// descriptions, a caption for hints and a mode saying whether its dates are painted, hinted or
// both. A group's dates are stored in form files as "FDates": pairs of a serial and a text.

#include <functional>
#include <memory>
#include <utility>

#include "controls/zkt_calendar_cell.h"
#include "controls/zkt_date_list.h"
#include "platform/base/collection.h"
#include "platform/base/enum_info.h"
#include "platform/base/geometry.h"
#include "platform/base/set.h"

namespace vcl {
class TCanvas;
}

namespace zkt {

enum TZKTVisibleMode { vmDefault, vmHintOnly, vmHidden, vmPaintOnly };
VCL_ENUM_IDENTS(TZKTVisibleMode, vmDefault, vmHintOnly, vmHidden, vmPaintOnly)
using TZKTVisibleModes = vcl::Set<TZKTVisibleMode>;

// Draws a day cell of a group in place of its style.
using TZKTSpecialDrawEvent =
    std::function<void(vcl::TObject* sender, vcl::TCanvas* canvas, int day, vcl::TRect rect)>;

class TZKTSpecialDates : public vcl::TCollectionItem {
  VCL_DECLARE_CLASS(TZKTSpecialDates)

  explicit TZKTSpecialDates(vcl::TCollection* collection);
  ~TZKTSpecialDates() override;

  // Copies the other group's style only.
  void Assign(const vcl::TPersistent* source) override;
  void DefineProperties(vcl::TFiler& filer) override;

  TZKTCalendarCell* Style() const { return style_.get(); }
  TZKTDateList* Dates() const { return dates_.get(); }
  // The group takes list and frees it with itself.
  void SetDates(TZKTDateList* list);
  const String& Caption() const { return caption_; }
  void SetCaption(const String& value);
  bool AddTimeToHintText() const { return add_time_; }
  void SetAddTimeToHintText(bool value) { add_time_ = value; }
  TZKTVisibleMode VisibleMode() const { return visible_mode_; }
  void SetVisibleMode(TZKTVisibleMode value);
  const TZKTSpecialDrawEvent& OnDraw() const { return on_draw_; }
  void SetOnDraw(TZKTSpecialDrawEvent handler) { on_draw_ = std::move(handler); }

  // A record as AddSpecialDate makes it: the date, the description in the ANSI code page cut
  // to 40 characters, active and not calculated.
  static TZKTDateListRecord MakeRecord(vcl::TDateTime date, vcl::StringView description);

 private:
  std::unique_ptr<TZKTCalendarCell> style_;
  std::unique_ptr<TZKTDateList> dates_;
  String caption_;
  bool add_time_ = false;
  TZKTVisibleMode visible_mode_ = vmDefault;
  TZKTSpecialDrawEvent on_draw_;
};

class TZKTSpecialDateGroups : public vcl::TOwnedCollection {
  VCL_DECLARE_CLASS(TZKTSpecialDateGroups)

  explicit TZKTSpecialDateGroups(vcl::TPersistent* owner);

  TZKTSpecialDates* Group(int index) const { return ItemsAs<TZKTSpecialDates>(index); }
  TZKTSpecialDates* AddGroup() { return static_cast<TZKTSpecialDates*>(Add()); }

  // Nothing for a group index that is not below the count.
  void AddSpecialDate(int groupIndex, vcl::TDateTime date, vcl::StringView description);
  // Only when both indexes are in range.
  void RemoveSpecialDate(int groupIndex, int dateIndex);
  // Raise EListError for an index out of range.
  void SetSpecialDateDescription(int groupIndex, int dateIndex, vcl::StringView description);
  void SetSpecialDateDT(int groupIndex, int dateIndex, vcl::TDateTime date);

  // The first group (in collection order) whose mode is in modes (any group for an empty set)
  // holding a record on the day of date: (group, record), or (-1, -1). A stored date that is
  // no serial of the years 1 to 9999 matches no day.
  std::pair<int, int> DateInList(vcl::TDateTime date, TZKTVisibleModes modes) const;
  // The hint for the day of date from the groups shown in hints (vmDefault, vmHintOnly): the
  // group captions with ":", the descriptions on lines of their own, the time when a group
  // asks for it (timeText writes it).
  String HintText(vcl::TDateTime date, const std::function<String(vcl::TDateTime)>& timeText) const;

  // Called after a change of a group or of the set of groups.
  std::function<void()> OnChanged;

 protected:
  void Update(vcl::TCollectionItem* item) override;
};

}  // namespace zkt
