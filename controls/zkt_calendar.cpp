/*
 * A calendar control: selection_ holds the year, month, day and date bounds, and a
 * TZKTCalendarGrid rebuilt from the current settings maps cells to days. The class paints a header
 * with buttons and a day grid, and turns mouse and key input into calls on selection_. Layout is
 * recomputed on each query (HeaderRect, then DaysArea, then Grid, and HeaderLayout), so painting
 * and hit testing use the same geometry. Change callbacks from cells, header, special dates and
 * grid pen all lead to Changed. After each call into user handlers the code checks a liveness
 * watch and stops if the control is gone.
 */
#include "controls/zkt_calendar.h"

#include <algorithm>
#include <optional>

#include "controls/zkt_calendar_texts.h"
#include "controls/zkt_panel_caption.h"
#include "core/zkt_graph_text3d.h"
#include "platform/base/published.h"
#include "platform/graphics/brush.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"
#include "platform/graphics/pen.h"
#include "platform/graphics/text/draw_text.h"
#include "platform/os/format_settings.h"
#include "platform/ui/hint_window.h"
#include "platform/ui/menus/menu_item.h"
#include "platform/ui/messages.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/timer.h"
#include "platform/ui/window_painter.h"
#include "platform/ui/window_system.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTCustomCalendar, TZKTCustomPanelFill)
VCL_IMPLEMENT_CLASS(TZKTCalendar, TZKTCustomCalendar)

VCL_PUBLISH(TZKTCalendar, p) {
  using P = TZKTCalendar;
  // Day, Month and Year are never written to the stream; they are parts of Date, which is stored.
  const auto never = [](const P&) { return false; };
  // The look first: the cell styles read after it keep their stored values.
  p.Enum(u"Style", &P::Style, &P::SetStyle).Default(clsSimple);
  p.Enum(u"ColorScheme", &P::ColorScheme, &P::SetColorScheme).Default(csDefaultScheme);
  p.Object(u"Bevel", &P::Bevel);
  p.Color(u"Color", &P::Color, &P::SetColor).NoDefault();
  p.Object(u"FillObject", &P::FillObject);
  p.Enum(u"ThemeMode", &P::ThemeMode, &P::SetThemeMode).Default(ttmPlatform);
  p.Object(u"CellStyle", &P::CellStyle);
  p.Float(u"Date", &P::Date, &P::SetDate).Default(0.0);
  p.Enum(u"DayCaptions", &P::DayCaptions, &P::SetDayCaptions).Default(dpFirst);
  p.Object(u"DayCaptionCellStyle", &P::DayCaptionCellStyle);
  p.Enum(u"DayDirection", &P::DayDirection, &P::SetDayDirection).Default(ddLeftRight);
  p.Int(u"Day", &P::Day, &P::SetDay).Default(uint16_t{30}).Stored(never);
  p.Bool(u"FixedDimens", &P::FixedDimens, &P::SetFixedDimens).Default(true);
  p.Object(u"GridPen", &P::GridPen);
  p.Object(u"Header", &P::Header);
  p.Reference(u"ImageList", &P::ImageList, &P::SetImageList);
  p.Int(u"ListIndex", &P::ListIndex, &P::SetListIndex).Default(0);
  p.Object(u"InactiveCellStyle", &P::InactiveCellStyle);
  p.Object(u"Marked2CellStyle", &P::Marked2CellStyle);
  p.Object(u"MarkedCellStyle", &P::MarkedCellStyle);
  p.Int(u"MarkedDay", &P::MarkedDay, &P::SetMarkedDay).Default(uint8_t{0});
  p.Int(u"MarkedDay2", &P::MarkedDay2, &P::SetMarkedDay2).Default(uint8_t{0});
  // MaxDate and MinDate are only kept while loading and reach selection_ together in Loaded, so
  // the order they are read in does not matter.
  p.Float(u"MaxDate", &P::MaxDate, &P::SetMaxDate).Default(0.0);
  p.Float(u"MinDate", &P::MinDate, &P::SetMinDate).Default(0.0);
  p.Bool(u"Modified", &P::Modified, &P::SetModified).Default(false);
  p.Int(u"Month", &P::Month, &P::SetMonth).Default(uint16_t{12}).Stored(never);
  p.Bool(u"ReadOnly", &P::ReadOnly, &P::SetReadOnly).Default(false);
  p.Object(u"SelectedCellStyle", &P::SelectedCellStyle);
  p.Bool(u"ShowDayHint", &P::ShowDayHint, &P::SetShowDayHint).Default(false);
  p.Bool(u"ShowGrid", &P::ShowGrid, &P::SetShowGrid).Default(true);
  p.Bool(u"ShowSpecialDayHint", &P::ShowSpecialDayHint, &P::SetShowSpecialDayHint).Default(true);
  p.Object(u"SpecialDates", &P::SpecialDates);
  p.Int(u"StartDay", &P::StartDay, &P::SetStartDay).Default(uint8_t{1});
  p.Bool(u"StartWithActualDate", &P::StartWithActualDate, &P::SetStartWithActualDate)
      .Default(false);
  p.Bool(u"UseLongDayNames", &P::UseLongDayNames, &P::SetUseLongDayNames).Default(false);
  p.Int(u"Year", &P::Year, &P::SetYear).Default(uint16_t{1899}).Stored(never);
  p.Event<TZKTCalendarDayEvent>(u"OnDayChange", &P::OnDayChange);
  p.Event<TZKTCalendarDayEvent>(u"OnMonthChange", &P::OnMonthChange);
  p.Event<TZKTCalendarDayEvent>(u"OnYearChange", &P::OnYearChange);
  p.Event<TZKTCalendarDateEvent>(u"OnDateSel", &P::OnDateSel);
  p.Event<TZKTCalendarCellSettingsEvent>(u"OnGetCellSettings", &P::OnGetCellSettings);
  p.Event<TZKTCalendarDrawEvent>(u"OnDraw", &P::OnDraw);
  p.Event<vcl::TNotifyEvent>(u"OnMouseClick", &P::OnMouseClick);
  p.Event<vcl::TKeyEvent>(u"OnKeyPressed", &P::OnKeyPressed);
}

// Every sub-object's change callback is wired to Changed or to a narrower repaint, so changing any
// style or setting repaints the control.
TZKTCustomCalendar::TZKTCustomCalendar(vcl::TComponent* owner)
    : TZKTCustomPanelFill(owner),
      special_(std::make_unique<TZKTSpecialDateGroups>(this)),
      header_(std::make_unique<TZKTCalendarHeader>(this)),
      grid_pen_(std::make_unique<vcl::TPen>()) {
  SetTabStop(true);
  SetThemeMode(ttmPlatform);
  SetBounds(Left(), Top(), 200, 180);
  for (auto& cell : cells_) {
    cell = std::make_unique<TZKTCalendarCell>(this);
    cell->SetOnChange([this](vcl::TObject*) { Changed(); });
  }
  SelectedCellStyle()->Font()->SetColor(vcl::clNavy);
  DayCaptionCellStyle()->Bevel()->SetMode(bmStandard);
  DayCaptionCellStyle()->Bevel()->SetStandardStyle(lsRaisedspb);
  DayCaptionCellStyle()->FillObject()->SetStyle(sfBrush);
  DayCaptionCellStyle()->FillObject()->Brush()->SetColor(vcl::clBtnFace);
  header_->SetOnChange([this](vcl::TObject*) { Changed(); });
  special_->OnChanged = [this] { Changed(); };
  grid_pen_->OnChange = [this](vcl::TObject*) { Changed(); };
  // A new day within the shown month repaints only the old and new cells; a month change repaints
  // everything.
  selection_.OnDayRedraw = [this](int oldDay, int newDay) { InvalidateDays(oldDay, newDay); };
  selection_.OnMonthRedraw = [this] { Changed(); };
  selection_.OnDayChange = [this](int v) {
    if (OnDayChange) OnDayChange(this, v);
  };
  selection_.OnMonthChange = [this](int v) {
    if (OnMonthChange) OnMonthChange(this, v);
  };
  selection_.OnYearChange = [this](int v) {
    if (OnYearChange) OnYearChange(this, v);
  };
}

// The callbacks are detached before the members holding them are destroyed, so no change notice
// reaches a half-destroyed control. The timer's handler is cleared because it captures this.
TZKTCustomCalendar::~TZKTCustomCalendar() {
  if (repeat_timer_) repeat_timer_->OnTimer = nullptr;
  // hint_window_ is a raw pointer created on demand in MouseMove and owned here.
  delete hint_window_;
  for (auto& cell : cells_) cell->SetOnChange(nullptr);
  header_->SetOnChange(nullptr);
  special_->OnChanged = nullptr;
  grid_pen_->OnChange = nullptr;
}

void TZKTCustomCalendar::Changed() {
  // While restyling_ is set, changes do not invalidate the control.
  if (!restyling_) Invalidate();
}

vcl::TDateTime TZKTCustomCalendar::MinDate() const {
  // During loading the getter returns the streamed value, because selection_ has not received the
  // bounds yet.
  return ComponentState().Contains(vcl::csLoading) ? loaded_min_ : selection_.MinDate();
}

vcl::TDateTime TZKTCustomCalendar::MaxDate() const {
  return ComponentState().Contains(vcl::csLoading) ? loaded_max_ : selection_.MaxDate();
}

void TZKTCustomCalendar::SetMinDate(vcl::TDateTime value) {
  if (ComponentState().Contains(vcl::csLoading))
    loaded_min_ = value;
  else
    selection_.SetMinDate(value);
}

void TZKTCustomCalendar::SetMaxDate(vcl::TDateTime value) {
  if (ComponentState().Contains(vcl::csLoading))
    loaded_max_ = value;
  else
    selection_.SetMaxDate(value);
}

void TZKTCustomCalendar::Loaded() {
  TZKTCustomPanelFill::Loaded();
  // Both bounds are applied in one call after every property has been read.
  selection_.SetBounds(loaded_min_, loaded_max_);
  // With StartWithActualDate, today's date replaces any streamed Date.
  if (start_with_today_) selection_.SetDate(vcl::Date());
}

void TZKTCustomCalendar::SetStartDay(uint8_t value) {
  // Out-of-range values fall back to 1; for example 0 or 8 becomes 1.
  value = value >= 1 && value <= 7 ? value : 1;
  if (start_day_ == value) return;
  start_day_ = value;
  Changed();
}

void TZKTCustomCalendar::SetDayCaptions(TZKTDayCaptions value) {
  if (day_captions_ == value) return;
  day_captions_ = value;
  Changed();
}

void TZKTCustomCalendar::SetDayDirection(TZKTDayDirections value) {
  if (day_direction_ == value) return;
  day_direction_ = value;
  Changed();
}

void TZKTCustomCalendar::SetFixedDimens(bool value) {
  if (fixed_dimens_ == value) return;
  fixed_dimens_ = value;
  Changed();
}

void TZKTCustomCalendar::SetShowGrid(bool value) {
  if (show_grid_ == value) return;
  show_grid_ = value;
  Changed();
}

void TZKTCustomCalendar::SetUseLongDayNames(bool value) {
  if (long_day_names_ == value) return;
  long_day_names_ = value;
  Changed();
}

void TZKTCustomCalendar::SetMarkedDay(uint8_t value) {
  // Values above 7 become 0, which PaintDay treats as no marked weekday.
  value = value > 7 ? 0 : value;
  if (marked_day_ == value) return;
  marked_day_ = value;
  Changed();
}

void TZKTCustomCalendar::SetMarkedDay2(uint8_t value) {
  value = value > 7 ? 0 : value;
  if (marked_day2_ == value) return;
  marked_day2_ = value;
  Changed();
}

void TZKTCustomCalendar::AddSpecialDate(int groupIndex, vcl::TDateTime date,
                                        const String& description) {
  special_->AddSpecialDate(groupIndex, date, description);
}

void TZKTCustomCalendar::RemoveSpecialDate(int groupIndex, int dateIndex) {
  special_->RemoveSpecialDate(groupIndex, dateIndex);
}

void TZKTCustomCalendar::SetSpecialDateDescription(int groupIndex, int dateIndex,
                                                   const String& description) {
  special_->SetSpecialDateDescription(groupIndex, dateIndex, description);
}

void TZKTCustomCalendar::SetSpecialDateDT(int groupIndex, int dateIndex, vcl::TDateTime date) {
  special_->SetSpecialDateDT(groupIndex, dateIndex, date);
}

std::pair<int, int> TZKTCustomCalendar::DateInList(vcl::TDateTime date,
                                                   TZKTVisibleModes modes) const {
  return special_->DateInList(date, modes);
}

vcl::TRect TZKTCustomCalendar::HeaderRect() const {
  vcl::TRect inner = EffectiveBevel().ClientRect(ClientRect());
  // With no header elements the header has zero height at the top, so DaysArea gets the whole
  // inner area.
  if (header_->Elements().Empty()) return vcl::Rect(inner.Left, inner.Top, inner.Right, inner.Top);
  // A 1×1 bitmap canvas measures text in the header font without needing the control's own canvas.
  vcl::TBitmap scratch;
  scratch.SetSize(1, 1);
  vcl::TCanvas measure(scratch);
  measure.Font()->Assign(header_->Style()->Font());
  const TZKTBevel& bevel = *header_->Style()->Bevel();
  // The bevel's inset is found by applying it to a 100×100 rect; its top inset counts twice, for
  // top and bottom. Example: a text height of 16 with an inset of 2 gives 16 + 4 + 4 = 24, raised
  // to MinHeight if smaller and clipped to the inner bottom.
  const vcl::TRect probe = bevel.ClientRect(vcl::Rect(0, 0, 100, 100));
  const int text = measure.TextHeight(u"Wg") + (probe.Top - 0) * 2 + 4;
  const int height = std::max(header_->MinHeight(), text);
  return vcl::Rect(inner.Left, inner.Top, inner.Right, std::min(inner.Bottom, inner.Top + height));
}

vcl::TRect TZKTCustomCalendar::DaysArea() const {
  vcl::TRect area = EffectiveBevel().ClientRect(ClientRect());
  area.Top = HeaderRect().Bottom;
  return area;
}

TZKTCalendarGrid TZKTCustomCalendar::Grid() const {
  TZKTCalendarGridSettings s;
  s.Area = DaysArea();
  s.Year = selection_.Year();
  s.Month = selection_.Month();
  s.StartDay = start_day_;
  s.DayCaptions = day_captions_;
  s.DayDirection = day_direction_;
  s.FixedDimens = fixed_dimens_;
  s.PenWidth =
      show_grid_ && grid_pen_->Style() != vcl::psClear ? std::max(1, grid_pen_->Width()) : 0;
  return TZKTCalendarGrid(s);
}

int TZKTCustomCalendar::DayAtPos(int x, int y) const {
  return Grid().DayAtPos(x, y);
}

bool TZKTCustomCalendar::PaintCell(vcl::TCanvas& canvas, const TZKTCalendarCell& style,
                                   const vcl::TRect& rect, int day, const String& text,
                                   const vcl::TRect* textArea) {
  // Returns false only when a handler destroyed the control; callers stop painting then.
  if (rect.IsEmpty()) return true;
  TZKTAlignment alignment = style.Alignment();
  String mask = style.Mask();
  // The handler changes a copy; without one the style is drawn as it is.
  std::optional<TZKTCalendarCell> copy;
  if (OnGetCellSettings) {
    // The copy has no owner and lives only for this paint, so the handler's changes never reach
    // the stored style.
    copy.emplace(nullptr);
    copy->Assign(&style);
    const vcl::TLiveness::TWatch alive = Watch();
    OnGetCellSettings(this, day, copy->FillObject(), copy->Bevel(), copy->Font3D(), copy->Font(),
                      alignment, mask);
    if (!alive) return false;
  }
  const TZKTCalendarCell& cell = copy ? *copy : style;
  if (cell.FillObject()->Style() != sfNone) cell.FillObject()->FillCanvas(canvas, rect, Color());
  vcl::TRect inner = cell.Bevel()->PaintBevel(canvas, rect, true);
  if (textArea != nullptr) inner = vcl::IntersectRect(inner, *textArea);
  canvas.Font()->Assign(cell.Font());
  canvas.Brush()->SetStyle(vcl::bsClear);
  // An empty text makes the mask format the day number.
  const String shown = text.empty() ? CalendarCellText(mask, day) : text;
  Draw3DText(canvas, shown, cell.Font3D(), &rect, (Enabled() ? k3DTextEnabled : 0) | k3DTextClip,
             AlignmentTextFormat(alignment) | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX, inner);
  return true;
}

bool TZKTCustomCalendar::PaintDay(vcl::TCanvas& canvas, const TZKTCalendarGrid& grid, int column,
                                  int row) {
  // Cells before or after the month get numbers below 1 or above the month's length. Adding
  // (number - 1) to the first of the month gives their real date: 0 is the previous month's last
  // day and 32 in a 31-day month is the next month's 1st. d is the day printed.
  const int number = grid.DayAtCell(column, row);
  const bool own = number >= 1 && number <= grid.DaysInMonth();
  // In top-to-bottom order, cells outside the month stay blank.
  if (!own && day_direction_ == ddTopBottom) return true;
  const vcl::TRect rect = grid.CellRect(column, row);
  const vcl::TDateTime first = vcl::EncodeDate(selection_.Year(), selection_.Month(), 1);
  const vcl::TDateTime date = first + (number - 1);
  int y, m, d;
  vcl::DecodeDate(date, y, m, d);
  const vcl::TLiveness::TWatch alive = Watch();
  // A special date wins over inactive, marked and OnDraw painting, even for a neighbouring month's
  // cell.
  const auto [group, index] = special_->DateInList(date, {vmDefault, vmPaintOnly});
  if (group >= 0) {
    TZKTSpecialDates* g = special_->Group(group);
    if (!g->OnDraw()) return PaintCell(canvas, *g->Style(), rect, d, {});
    const TZKTSpecialDrawEvent handler = g->OnDraw();
    // The group's handler replaces the drawing; the return value reports whether the control still
    // exists.
    handler(g, &canvas, d, rect);
    return static_cast<bool>(alive);
  }
  if (!own) return PaintCell(canvas, *InactiveCellStyle(), rect, d, {});
  const int weekday = vcl::DayOfWeek(date);
  // The first marked weekday takes precedence when both marked days are equal.
  if (marked_day_ != 0 && weekday == marked_day_)
    return PaintCell(canvas, *MarkedCellStyle(), rect, d, {});
  if (marked_day2_ != 0 && weekday == marked_day2_)
    return PaintCell(canvas, *Marked2CellStyle(), rect, d, {});
  // OnDraw applies only to ordinary days of the shown month and replaces the default drawing.
  if (!OnDraw) return PaintCell(canvas, *CellStyle(), rect, d, {});
  OnDraw(this, &canvas, d, rect);
  return static_cast<bool>(alive);
}

std::vector<TZKTCustomCalendar::THeaderButtonPlace> TZKTCustomCalendar::HeaderButtons() const {
  return HeaderLayout().Places;
}

vcl::TRect TZKTCustomCalendar::HeaderTextRect() const {
  return HeaderLayout().Text;
}

// Buttons are collected by the header's elements and sorted by Order. Left-aligned buttons are
// laid out from the left edge and right-aligned ones end at the right edge. The text gets the room
// between those groups, with centred buttons placed around it. With ButtonsToText, the arrows are
// then moved to hug the text.
TZKTCustomCalendar::THeaderLayout TZKTCustomCalendar::HeaderLayout() const {
  THeaderLayout layout;
  std::vector<THeaderButtonPlace>& places = layout.Places;
  const vcl::TRect header = HeaderRect();
  layout.Text = header;
  if (header.IsEmpty()) return layout;
  const TZKTHeaderElements elements = header_->Elements();
  const TZKTCalendarHeader& h = *header_;
  using S = TZKTHeaderSymbol;
  // Name is the caption used when the object's own caption is off or empty.
  struct Wanted {
    THeaderButton Button;
    const TZKTHeaderObject* Object;
    const char16_t* Name;
    TZKTHeaderSymbol Symbol;
  };
  std::vector<Wanted> wanted;
  if (elements.Contains(heYearBtns)) {
    wanted.push_back({hbYearBack, h.YearDn(), u"<<", S::TwoBack});
    wanted.push_back({hbYearForward, h.YearUp(), u">>", S::TwoForward});
  }
  if (elements.Contains(heMonthBtns)) {
    wanted.push_back({hbMonthBack, h.MonthDn(), u"<", S::OneBack});
    wanted.push_back({hbMonthForward, h.MonthUp(), u">", S::OneForward});
  }
  if (elements.Contains(heTodayBtn)) wanted.push_back({hbToday, h.Today(), u"Today", S::Text});
  if (elements.Contains(heMonthCombo))
    wanted.push_back({hbMonthList, h.MonthCombo(), u"#", S::DropDown});
  if (elements.Contains(heYearCombo))
    wanted.push_back({hbYearList, h.YearCombo(), u"#", S::DropDown});
  // By order within each group; equal orders keep the list's order.
  std::stable_sort(wanted.begin(), wanted.end(), [](const Wanted& a, const Wanted& b) {
    return a.Object->Order() < b.Object->Order();
  });
  vcl::TBitmap scratch;
  scratch.SetSize(1, 1);
  vcl::TCanvas measure(scratch);
  measure.Font()->Assign(header_->Style()->Font());
  // The text is measured in the header font and the buttons in the button font.
  const int textWidth = measure.TextWidth(HeaderText());
  measure.Font()->Assign(header_->ButtonFont());
  const int height = std::max(0, header.Height() - 1);
  const auto shown = [](const Wanted& w) {
    return w.Object->UseCaption() && !w.Object->Caption().empty();
  };
  const auto caption = [&](const Wanted& w) {
    return shown(w) ? w.Object->Caption() : String(w.Name);
  };
  const auto width = [&](const Wanted& w) {
    // Only the Today button is sized to its caption (plus 4); all others use the header's fixed
    // button width.
    return w.Button == hbToday ? measure.TextWidth(caption(w)) + 4 : h.ButtonWidth();
  };
  const auto place = [&](const Wanted& w, int x) {
    places.push_back({w.Button, vcl::Bounds(x, header.Top, width(w), height), caption(w), w.Object,
                      w.Symbol, shown(w) || w.Symbol == S::Text});
  };
  const auto aligned = [](const Wanted& w, vcl::TAlignment a) {
    return w.Object->Alignment() == a;
  };
  const auto isArrow = [](THeaderButton b) {
    return b == hbMonthBack || b == hbMonthForward || b == hbYearBack || b == hbYearForward;
  };
  // Arrows that go beside the text take no place in their group.
  const auto grouped = [&](const Wanted& w) { return !(h.ButtonsToText() && isArrow(w.Button)); };

  // An arrow that is not grouped is placed at the current position without moving it on; the
  // ButtonsToText step repositions it later.
  int left = header.Left;
  for (const Wanted& w : wanted)
    if (aligned(w, vcl::taLeftJustify)) {
      place(w, left);
      if (grouped(w)) left += width(w);
    }
  int right = header.Right;
  // The first pass sums the widths so the second can place the group left to right. Example:
  // widths 20 and 30 against a right edge of 200 start at 150, placing the buttons at 150 and 170.
  for (const Wanted& w : wanted)
    if (aligned(w, vcl::taRightJustify) && grouped(w)) right -= width(w);
  for (const Wanted& w : wanted)
    if (aligned(w, vcl::taRightJustify)) {
      place(w, right);
      if (grouped(w)) right += width(w);
    }
  // The text keeps to the room between the left and the right group; centred buttons stand
  // with the text in its middle, those of negative order before it, the others after it.
  vcl::TRect between = header;
  for (const THeaderButtonPlace& p : places) {
    // A Wanted is rebuilt from the place only to reuse grouped; its Name is not read.
    if (!grouped({p.Button, p.Object, nullptr, p.Symbol})) continue;
    if (p.Object->Alignment() == vcl::taLeftJustify)
      between.Left = std::max(between.Left, p.Rect.Right);
    if (p.Object->Alignment() == vcl::taRightJustify)
      between.Right = std::min(between.Right, p.Rect.Left);
  }
  layout.Text = between;
  int centreWidth = 0;
  for (const Wanted& w : wanted)
    if (aligned(w, vcl::taCenter) && grouped(w)) centreWidth += width(w);
  if (centreWidth > 0) {
    const int slot = textWidth + 4;
    // Centred buttons and the text slot are centred together in the free room. Example: room
    // 0–200, centred buttons 40 wide and text 60 wide give a slot of 64 and x = (200 - 40 - 64) /
    // 2 = 48.
    int x = between.Left + (between.Width() - centreWidth - slot) / 2;
    bool textPlaced = false;
    const auto placeText = [&] {
      layout.Text = vcl::Rect(x, header.Top, x + slot, header.Bottom);
      x += slot;
      textPlaced = true;
    };
    for (const Wanted& w : wanted) {
      if (!aligned(w, vcl::taCenter) || !grouped(w)) {
        // Ungrouped centred arrows take the current x without advancing it.
        if (aligned(w, vcl::taCenter)) place(w, x);
        continue;
      }
      // The text goes before the first centred button whose order is 0 or more; if none has such
      // an order, it goes after them all.
      if (!textPlaced && w.Object->Order() >= 0) placeText();
      place(w, x);
      x += width(w);
    }
    if (!textPlaced) placeText();
  }
  if (h.ButtonsToText()) {
    // The arrows close around the text: the backward ones before it, the forward ones after.
    int before = (layout.Text.Left + layout.Text.Right - textWidth) / 2 - 2;
    int after = before + textWidth + 4;
    // Walking the list backwards stacks each backward arrow leftwards from the text, so the one
    // earliest in the list ends up furthest left.
    for (auto it = places.rbegin(); it != places.rend(); ++it)
      if (it->Button == hbMonthBack || it->Button == hbYearBack) {
        before -= it->Rect.Width();
        it->Rect = vcl::Bounds(before, it->Rect.Top, it->Rect.Width(), it->Rect.Height());
      }
    for (THeaderButtonPlace& p : places)
      if (p.Button == hbMonthForward || p.Button == hbYearForward) {
        p.Rect = vcl::Bounds(after, p.Rect.Top, p.Rect.Width(), p.Rect.Height());
        after += p.Rect.Width();
      }
  }
  return layout;
}

// The result is the month name, the year, or both joined by a space. A month name element also
// brings the year; a year combo shows only the year.
String TZKTCustomCalendar::HeaderText() const {
  const TZKTHeaderElements elements = header_->Elements();
  String text;
  if (elements.Contains(heMonthName) || elements.Contains(heMonthCombo))
    text =
        CalendarMonthName(selection_.Month(), header_->UseLongMonthNames(), vcl::FormatSettings());
  if (elements.Contains(heYear) || elements.Contains(heYearCombo) || elements.Contains(heMonthName))
    text += (text.empty() ? u"" : u" ") + vcl::IntToStr(selection_.Year());
  return text;
}

void TZKTCustomCalendar::HeaderButtonClick(THeaderButton button) {
  switch (button) {
    case hbYearBack:
      selection_.SetYear(selection_.Year() - 1);
      break;
    case hbYearForward:
      selection_.SetYear(selection_.Year() + 1);
      break;
    case hbMonthBack:
    case hbMonthForward:
      // As the page keys: across the year's end only to an allowed day.
      selection_.Key(button == hbMonthBack ? vcl::VK_PRIOR : vcl::VK_NEXT, false, ddLeftRight);
      break;
    case hbToday:
      selection_.SetDate(vcl::Date());
      break;
    case hbMonthList:
    case hbYearList: {
      const bool months = button == hbMonthList;
      vcl::TRect below;
      for (const THeaderButtonPlace& place : HeaderButtons())
        if (place.Button == button) below = place.Rect;
      auto menu = std::make_unique<vcl::TPopupMenu>(nullptr);
      const std::vector<String> entries = months ? MonthListEntries() : YearListEntries();
      // The watch is copied into each item's click handler, so a click arriving after the control
      // is destroyed does nothing.
      const vcl::TLiveness::TWatch alive = Watch();
      for (size_t i = 0; i < entries.size(); ++i) {
        auto* item = new vcl::TMenuItem(menu.get());
        item->SetCaption(entries[i]);
        item->OnClick = [this, alive, months, i](vcl::TObject* sender) {
          if (!alive) return;
          if (months) {
            // Items follow MonthListEntries, so index i is month i + 1.
            selection_.SetMonth(static_cast<int>(i) + 1);
          } else {
            // The year is read back from the item's caption with any '&' removed; a caption that
            // does not parse leaves the year unchanged.
            String caption = static_cast<vcl::TMenuItem*>(sender)->Caption();
            std::erase(caption, u'&');
            int64_t year = 0;
            if (vcl::TryStrToInt(caption, year)) selection_.SetYear(static_cast<int>(year));
          }
        };
        menu->Items()->Add(item);
      }
      const vcl::TPoint p = ClientToScreen({below.Left, below.Bottom});
      // The button shows pressed while its list is open, then hot when the pointer is on it.
      dropped_button_ = button;
      InvalidateClientArea(HeaderRect());
      // Update paints the pressed look before the popup opens; the paint can destroy the control,
      // hence the check.
      Update();
      if (!alive) return;
      menu->Popup(p.X, p.Y);
      if (!alive) return;
      dropped_button_.reset();
      pressed_button_.reset();
      // After Popup returns, the hot button is found again from the pointer's current position,
      // because the pointer may have moved while the list was open.
      hot_button_ = HeaderButtonAt(ScreenToClient(vcl::TWindowSystem::Current().CursorPos()));
      InvalidateClientArea(HeaderRect());
      break;
    }
  }
}

std::vector<String> TZKTCustomCalendar::MonthListEntries() const {
  std::vector<String> entries;
  for (int m = 1; m <= 12; ++m)
    entries.push_back(CalendarMonthName(m, header_->UseLongMonthNames(), vcl::FormatSettings()));
  return entries;
}

std::vector<String> TZKTCustomCalendar::YearListEntries() const {
  const int delta = header_->YearListDelta();
  // The list runs from Year - delta, but not before 1899, for 2·delta + 1 years, capped at
  // kMaxYear. Example: year 1900 with delta 5 lists 1899 to 1909.
  const int first = std::max(selection_.Year() - delta, 1899);
  std::vector<String> entries;
  for (int y = first; y <= std::min(first + 2 * delta, vcl::kMaxYear); ++y)
    entries.push_back(vcl::IntToStr(y));
  return entries;
}

bool TZKTCustomCalendar::PaintHeader(vcl::TCanvas& canvas) {
  const vcl::TRect rect = HeaderRect();
  // The header is skipped when it is empty or lies outside the area being painted.
  if (rect.IsEmpty() || !canvas.RectVisible(rect)) return true;
  const String text = HeaderText();
  const THeaderLayout layout = HeaderLayout();
  const std::vector<THeaderButtonPlace>& places = layout.Places;
  // An empty header text becomes a space so PaintCell does not format the mask with day 0.
  if (!PaintCell(canvas, *header_->Style(), rect, 0, text.empty() ? String(u" ") : text,
                 &layout.Text))
    return false;
  for (const THeaderButtonPlace& place : places) {
    TZKTHeaderButtonFace face;
    face.Rect = place.Rect;
    face.State = HeaderButtonState(place.Button);
    face.Object = place.Object;
    face.Symbol = place.Symbol;
    if (place.CaptionShown) face.Text = place.Caption;
    PaintCalendarHeaderButton(canvas, *header_, face, IsThemed() ? ThemeMode() : ttmNone, Color(),
                              ImageList(), ListIndex());
  }
  return true;
}

// State precedence: disabled, then the open list's button, then a pressed button (down only while
// the pointer is on it), then hover, which only shows while no button is pressed.
TZKTButtonState TZKTCustomCalendar::HeaderButtonState(THeaderButton button) const {
  if (!Enabled()) return bsDisabledUp;
  if (dropped_button_ == button) return bsDown;
  if (pressed_button_ == button) return hot_button_ == button ? bsDown : bsUp;
  if (hot_button_ == button && !pressed_button_) return bsMouseOver;
  return bsUp;
}

std::optional<TZKTCustomCalendar::THeaderButton> TZKTCustomCalendar::HeaderButtonAt(
    vcl::TPoint p) const {
  for (const THeaderButtonPlace& place : HeaderButtons())
    if (place.Rect.Contains(p)) return place.Button;
  return std::nullopt;
}

void TZKTCustomCalendar::InvalidateClientArea(const vcl::TRect& area) {
  // Without a window handle or with an empty area, nothing is invalidated.
  if (!HandleAllocated() || area.IsEmpty()) return;
  vcl::TWindowSystem& system = vcl::TWindowSystem::Current();
  if (vcl::TWindow* window = system.Find(Handle()))
    system.Painter().Invalidate(*window, &area, !ControlStyle().Contains(vcl::csOpaque));
}

void TZKTCustomCalendar::InvalidateDays(int oldDay, int newDay) {
  if (restyling_) return;
  const TZKTCalendarGrid grid = Grid();
  if (!grid.HasCells()) return;
  // Only the old and the new selected cells are invalidated, so a new selection repaints two
  // cells.
  for (const int day : {oldDay, newDay}) {
    int column = 0, row = 0;
    grid.CellOfDay(day, column, row);
    InvalidateClientArea(grid.GridCell(column, row));
  }
}

void TZKTCustomCalendar::Paint() {
  // painting_ blocks a nested Paint while one is running.
  if (painting_) return;
  painting_ = true;
  TZKTCustomPanelFill::Paint();
  vcl::TCanvas& canvas = *Canvas();
  if (!PaintHeader(canvas)) return;
  const TZKTCalendarGrid grid = Grid();
  if (grid.HasCells()) {
    // Only the cells inside the area to paint: a new selection repaints two cells.
    const auto shown = [&](int column, int row) {
      return canvas.RectVisible(grid.GridCell(column, row));
    };
    const auto names = CalendarWeekdayCaptions(start_day_, long_day_names_, vcl::FormatSettings());
    const bool across = day_direction_ == ddLeftRight;
    // The grid gives up to two caption lines; a negative index means that line is absent.
    for (const int line : {grid.LeadingCaptionLine(), grid.TrailingCaptionLine()}) {
      if (line < 0) continue;
      for (int i = 0; i < 7; ++i) {
        // Left to right, a caption line is a row of seven columns; top to bottom, it is a column
        // of seven rows.
        const int column = across ? i : line, row = across ? line : i;
        if (shown(column, row) &&
            !PaintCell(canvas, *DayCaptionCellStyle(), grid.CellRect(column, row), 0,
                       names[static_cast<size_t>(i)]))
          return;
      }
    }
    for (int c = 0; c < grid.Columns(); ++c)
      for (int r = 0; r < grid.Rows(); ++r)
        if (!grid.IsCaptionCell(c, r) && shown(c, r) && !PaintDay(canvas, grid, c, r)) return;
    int column = 0, row = 0;
    // The selected cell is painted last over its ordinary drawing. It is filled with the control's
    // colour first so that drawing does not show through.
    grid.CellOfDay(selection_.Day(), column, row);
    if (shown(column, row)) {
      const vcl::TRect selected = grid.CellRect(column, row);
      canvas.Brush()->SetStyle(vcl::bsSolid);
      canvas.Brush()->SetColor(Color());
      canvas.FillRect(selected);
      if (!PaintCell(canvas, *SelectedCellStyle(), selected, selection_.Day(), {})) return;
    }
    // The grid lines are drawn last, as filled rects in the pen's colour, so they lie on top of
    // every cell.
    if (show_grid_ && grid_pen_->Style() != vcl::psClear) {
      canvas.Brush()->SetStyle(vcl::bsSolid);
      canvas.Brush()->SetColor(grid_pen_->Color());
      for (const vcl::TRect& line : grid.GridLineRects()) canvas.FillRect(line);
    }
  }
  painting_ = false;
}

void TZKTCustomCalendar::Dispatch(vcl::TMessage& message) {
  if (message.Msg == vcl::WM_GETDLGCODE) {
    // Claiming the arrow keys makes them reach KeyDown instead of moving the focus between
    // controls.
    message.Result = vcl::DLGC_WANTARROWS;
    return;
  }
  TZKTCustomPanelFill::Dispatch(message);
}

void TZKTCustomCalendar::KeyDown(uint16_t& key, vcl::TShiftState shift) {
  const vcl::TLiveness::TWatch alive = Watch();
  TZKTCustomPanelFill::KeyDown(key, shift);
  // A key set to 0 by the inherited handling is left alone.
  if (!alive || key == 0) return;
  // Key returns true when the date changed, and only then is OnDateSel raised.
  const bool changed = selection_.Key(key, shift.Contains(vcl::ssShift), day_direction_);
  if (!alive) return;
  if (changed && OnDateSel) {
    OnDateSel(this, Date());
    if (!alive) return;
  }
  if (OnKeyPressed) OnKeyPressed(this, key, shift);
}

void TZKTCustomCalendar::MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) {
  const vcl::TLiveness::TWatch alive = Watch();
  TZKTCustomPanelFill::MouseDown(button, shift, x, y);
  if (!alive || button != vcl::mbLeft) return;
  // Taking the focus can run other code, so liveness is checked again.
  if (CanFocus()) SetFocus();
  if (!alive) return;
  for (const THeaderButtonPlace& place : HeaderButtons())
    if (place.Rect.Contains({x, y})) {
      // A press makes the button both pressed and hot, so HeaderButtonState draws it down.
      pressed_button_ = hot_button_ = place.Button;
      InvalidateClientArea(HeaderRect());
      HeaderButtonClick(place.Button);
      if (!alive) return;
      const bool arrow = place.Button == hbMonthBack || place.Button == hbMonthForward ||
                         place.Button == hbYearBack || place.Button == hbYearForward;
      if (arrow && header_->RepeatedBtnClick()) {
        // The repeat timer is created once and clicks whichever button repeat_button_ names when
        // it fires.
        if (!repeat_timer_) {
          repeat_timer_ = std::make_unique<vcl::TTimer>(nullptr);
          repeat_timer_->OnTimer = [this](vcl::TObject*) {
            const vcl::TLiveness::TWatch alive = Watch();
            HeaderButtonClick(repeat_button_);
            if (alive) Update();
          };
        }
        repeat_button_ = place.Button;
        const bool month = place.Button == hbMonthBack || place.Button == hbMonthForward;
        // Disabling before setting the interval restarts the count. Month arrows repeat every 500
        // ms; year arrows use the header's RepeatingInterval.
        repeat_timer_->SetEnabled(false);
        repeat_timer_->SetInterval(
            static_cast<uint32_t>(month ? 500 : header_->RepeatingInterval()));
        repeat_timer_->SetEnabled(true);
      }
      if (OnMouseClick) OnMouseClick(this);
      return;
    }
  // ReadOnly blocks picking a day, but OnMouseClick still fires.
  if (!read_only_) {
    const int day = DayAtPos(x, y);
    // Modified is set and OnDateSel raised only when Pick reports a change.
    if (day > 0 && selection_.Pick(day)) {
      modified_ = true;
      if (OnDateSel) {
        OnDateSel(this, Date());
        if (!alive) return;
      }
    }
  }
  if (OnMouseClick) OnMouseClick(this);
}

void TZKTCustomCalendar::MouseMove(vcl::TShiftState shift, int x, int y) {
  const vcl::TLiveness::TWatch alive = Watch();
  TZKTCustomPanelFill::MouseMove(shift, x, y);
  if (!alive) return;
  const std::optional<THeaderButton> hot = HeaderButtonAt({x, y});
  if (hot != hot_button_) {
    hot_button_ = hot;
    InvalidateClientArea(HeaderRect());
  }
  const int day = DayAtPos(x, y);
  // The hint is only rebuilt when the pointer moves to another day; 0 means no day.
  if (day == hint_day_) return;
  hint_day_ = day;
  if (hint_window_ != nullptr) hint_window_->Hide();
  if (day == 0) return;
  const vcl::TDateTime date = vcl::EncodeDate(selection_.Year(), selection_.Month(), day);
  const vcl::TPoint p = ClientToScreen({x, y});
  const vcl::TFormatSettings& settings = vcl::FormatSettings();
  String text;
  if (show_special_hint_)
    text = special_->HintText(
        date, [&](vcl::TDateTime time) { return CalendarHintTime(time, settings); });
  vcl::TRect rect;
  if (!text.empty()) {
    if (hint_window_ == nullptr) hint_window_ = new vcl::THintWindow(nullptr);
    rect = hint_window_->CalcHintRect(1000, text);
    // The hint sits 20 pixels right of and below the pointer, 4 pixels wider than measured.
    rect = vcl::Bounds(p.X + 20, p.Y + 20, rect.Width() + 4, rect.Height());
  } else if (show_day_hint_) {
    text = CalendarDayHint(date, settings);
    if (hint_window_ == nullptr) hint_window_ = new vcl::THintWindow(nullptr);
    hint_window_->Canvas()->Font()->Assign(hint_window_->Font());
    // Text width + 5 by 15, unless the hint window's margins need more to show it whole.
    const vcl::TRect needed = hint_window_->CalcHintRect(1000, text);
    rect = vcl::Bounds(p.X + 20, p.Y + 20,
                       std::max(hint_window_->Canvas()->TextWidth(text) + 5, needed.Width()),
                       std::max(15, needed.Height()));
  } else {
    return;
  }
  hint_window_->ActivateHint(rect, text);
}

// Stops any repeating arrow and releases the pressed button, redrawing the header if one was
// pressed.
void TZKTCustomCalendar::StopRepeat() {
  if (repeat_timer_) repeat_timer_->SetEnabled(false);
  if (pressed_button_) {
    pressed_button_.reset();
    InvalidateClientArea(HeaderRect());
  }
}

void TZKTCustomCalendar::MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) {
  StopRepeat();
  TZKTCustomPanelFill::MouseUp(button, shift, x, y);
}

void TZKTCustomCalendar::MouseExit() {
  StopRepeat();
  if (hot_button_) {
    hot_button_.reset();
    InvalidateClientArea(HeaderRect());
  }
  TZKTCustomPanelFill::MouseExit();
  // Resetting the hint day lets the same day show its hint again when the pointer comes back.
  hint_day_ = 0;
  if (hint_window_ != nullptr) hint_window_->Hide();
}

}  // namespace zkt
