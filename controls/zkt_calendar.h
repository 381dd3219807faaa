#pragma once
// A month as a grid of day cells: weekday captions, a header with the month and year, special
// dates in groups with their own cell styles, two marked weekdays, the selected day, keys and
// clicks that move it, and bounds for the dates that may be chosen.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "controls/zkt_calendar_cell.h"
#include "controls/zkt_calendar_header.h"
#include "controls/zkt_calendar_layout.h"
#include "controls/zkt_calendar_selection.h"
#include "controls/zkt_custom_panel_fill.h"
#include "controls/zkt_special_dates.h"

namespace vcl {
class THintWindow;
class TPen;
class TTimer;
}  // namespace vcl

namespace zkt {

// Preset looks and their colours.
enum TZKTCalendarStyle { clsSimple, clsWinXP, clsVista };
VCL_ENUM_IDENTS(TZKTCalendarStyle, clsSimple, clsWinXP, clsVista)
enum TZKTColorScheme {
  csBlue,
  csMetallic,
  csHomestead,
  csBlack,
  csVistaBasic,
  csCustom,
  csDefaultScheme,
  csUnknown
};
VCL_ENUM_IDENTS(TZKTColorScheme, csBlue, csMetallic, csHomestead, csBlack, csVistaBasic, csCustom,
                csDefaultScheme, csUnknown)

using TZKTCalendarDayEvent = std::function<void(vcl::TObject* sender, int value)>;
using TZKTCalendarDateEvent = std::function<void(vcl::TObject* sender, vcl::TDateTime date)>;
// Draws a day cell instead of the calendar's style.
using TZKTCalendarDrawEvent =
    std::function<void(vcl::TObject* sender, vcl::TCanvas* canvas, int day, vcl::TRect rect)>;
// May change a copy of a cell's style before it is drawn.
using TZKTCalendarCellSettingsEvent = std::function<void(
    vcl::TObject* sender, int day, TZKTFillObject* fill, TZKTBevel* bevel, TZKT3DCaption* font3d,
    vcl::TFont* font, TZKTAlignment& alignment, String& mask)>;

class TZKTCustomCalendar : public TZKTCustomPanelFill {
  VCL_DECLARE_CLASS(TZKTCustomCalendar)

  explicit TZKTCustomCalendar(vcl::TComponent* owner);
  ~TZKTCustomCalendar() override;

  uint16_t Day() const { return static_cast<uint16_t>(selection_.Day()); }
  void SetDay(uint16_t value) { selection_.SetDay(value); }
  uint16_t Month() const { return static_cast<uint16_t>(selection_.Month()); }
  void SetMonth(uint16_t value) { selection_.SetMonth(value); }
  uint16_t Year() const { return static_cast<uint16_t>(selection_.Year()); }
  void SetYear(uint16_t value) { selection_.SetYear(value); }
  vcl::TDateTime Date() const { return selection_.Date(); }
  void SetDate(vcl::TDateTime value) { selection_.SetDate(value); }
  vcl::TDateTime MinDate() const;
  void SetMinDate(vcl::TDateTime value);
  vcl::TDateTime MaxDate() const;
  void SetMaxDate(vcl::TDateTime value);

  uint8_t StartDay() const { return start_day_; }
  void SetStartDay(uint8_t value);
  TZKTDayCaptions DayCaptions() const { return day_captions_; }
  void SetDayCaptions(TZKTDayCaptions value);
  TZKTDayDirections DayDirection() const { return day_direction_; }
  void SetDayDirection(TZKTDayDirections value);
  bool FixedDimens() const { return fixed_dimens_; }
  void SetFixedDimens(bool value);
  bool ShowGrid() const { return show_grid_; }
  void SetShowGrid(bool value);
  vcl::TPen* GridPen() const { return grid_pen_.get(); }
  bool UseLongDayNames() const { return long_day_names_; }
  void SetUseLongDayNames(bool value);
  bool ShowDayHint() const { return show_day_hint_; }
  void SetShowDayHint(bool value) { show_day_hint_ = value; }
  bool ShowSpecialDayHint() const { return show_special_hint_; }
  void SetShowSpecialDayHint(bool value) { show_special_hint_ = value; }
  bool StartWithActualDate() const { return start_with_today_; }
  void SetStartWithActualDate(bool value) { start_with_today_ = value; }
  uint8_t MarkedDay() const { return marked_day_; }
  void SetMarkedDay(uint8_t value);
  uint8_t MarkedDay2() const { return marked_day2_; }
  void SetMarkedDay2(uint8_t value);
  bool ReadOnly() const { return read_only_; }
  void SetReadOnly(bool value) { read_only_ = value; }
  bool Modified() const { return modified_; }
  void SetModified(bool value) { modified_ = value; }
  // A style other than the current one restyles the header and the cells and then takes the
  // style's colour scheme; a scheme is applied whenever it is set. While a form file is read
  // both are only recorded: the stored styles already hold their look.
  TZKTCalendarStyle Style() const { return style_; }
  void SetStyle(TZKTCalendarStyle value);
  TZKTColorScheme ColorScheme() const { return color_scheme_; }
  void SetColorScheme(TZKTColorScheme value);

  TZKTCalendarCell* CellStyle() const { return cells_[kNormal].get(); }
  TZKTCalendarCell* InactiveCellStyle() const { return cells_[kInactive].get(); }
  TZKTCalendarCell* SelectedCellStyle() const { return cells_[kSelected].get(); }
  TZKTCalendarCell* MarkedCellStyle() const { return cells_[kMarked].get(); }
  TZKTCalendarCell* Marked2CellStyle() const { return cells_[kMarked2].get(); }
  TZKTCalendarCell* DayCaptionCellStyle() const { return cells_[kCaption].get(); }
  TZKTSpecialDateGroups* SpecialDates() const { return special_.get(); }
  TZKTCalendarHeader* Header() const { return header_.get(); }

  void AddSpecialDate(int groupIndex, vcl::TDateTime date, const String& description);
  void RemoveSpecialDate(int groupIndex, int dateIndex);
  void SetSpecialDateDescription(int groupIndex, int dateIndex, const String& description);
  void SetSpecialDateDT(int groupIndex, int dateIndex, vcl::TDateTime date);
  std::pair<int, int> DateInList(vcl::TDateTime date, TZKTVisibleModes modes) const;
  // The day of the shown month at a point of the client area, or 0.
  int DayAtPos(int x, int y) const;
  // The grid as the calendar lays it out now.
  TZKTCalendarGrid Grid() const;
  // The header's rectangle (empty without elements).
  vcl::TRect HeaderRect() const;

  // The header's buttons as they stand: "<<" and "<" at the left, ">" and ">>" at the right
  // (heMonthBtns, heYearBtns), "Today" after the left ones (heTodayBtn), the "#" of the month
  // list at the left and of the year list at the right (heMonthCombo, heYearCombo). A click on
  // "<" or ">" moves a month (across the year's end), on "<<" or ">>" a year, on "Today" to
  // today; a list drops below its button and sets the month or year picked.
  enum THeaderButton {
    hbYearBack,
    hbMonthBack,
    hbToday,
    hbMonthForward,
    hbYearForward,
    hbMonthList,
    hbYearList
  };
  // Caption names the button ("<<", "#", "Today") unless its object gives a caption it shows.
  struct THeaderButtonPlace {
    THeaderButton Button;
    vcl::TRect Rect;
    String Caption;
    const TZKTHeaderObject* Object;
    TZKTHeaderSymbol Symbol;
    bool CaptionShown;  // the caption is written, not the symbol drawn
  };
  std::vector<THeaderButtonPlace> HeaderButtons() const;
  // Where the month and year are written: the room between the left and the right buttons,
  // or, with centred buttons, the place kept for the text among them.
  vcl::TRect HeaderTextRect() const;
  // Disabled with the calendar; pressed while held with the pointer on it and while its list
  // is open; hot while the pointer is over it.
  TZKTButtonState HeaderButtonState(THeaderButton button) const;
  // The month and year as the header writes them.
  String HeaderText() const;
  void HeaderButtonClick(THeaderButton button);
  // The entries of the month and year lists.
  std::vector<String> MonthListEntries() const;
  std::vector<String> YearListEntries() const;

  // The window of the day hints (nullptr until the first hint).
  vcl::THintWindow* DayHintWindow() const { return hint_window_; }

  // Asks for the arrow keys, which would otherwise move the focus.
  void Dispatch(vcl::TMessage& message) override;

  TZKTCalendarDayEvent OnDayChange;
  TZKTCalendarDayEvent OnMonthChange;
  TZKTCalendarDayEvent OnYearChange;
  TZKTCalendarDateEvent OnDateSel;
  TZKTCalendarCellSettingsEvent OnGetCellSettings;
  TZKTCalendarDrawEvent OnDraw;
  vcl::TNotifyEvent OnMouseClick;
  vcl::TKeyEvent OnKeyPressed;

 protected:
  void Loaded() override;
  void Paint() override;
  void KeyDown(uint16_t& key, vcl::TShiftState shift) override;
  void MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;
  // Day hints: the special dates' descriptions, else the weekday and date.
  void MouseMove(vcl::TShiftState shift, int x, int y) override;
  void MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;
  void MouseExit() override;

 private:
  enum CellKind { kNormal, kInactive, kSelected, kMarked, kMarked2, kCaption, kCellKinds };

  vcl::TRect DaysArea() const;
  struct THeaderLayout {
    std::vector<THeaderButtonPlace> Places;
    vcl::TRect Text;
  };
  THeaderLayout HeaderLayout() const;
  std::optional<THeaderButton> HeaderButtonAt(vcl::TPoint p) const;
  // Marks a part of the client area for painting, or the two cells of a moved selection.
  void InvalidateClientArea(const vcl::TRect& area);
  void InvalidateDays(int oldDay, int newDay);
  // The painting steps call out to handlers, which may free the calendar: each answers false
  // when it did.
  bool PaintHeader(vcl::TCanvas& canvas);
  // textArea, when given, narrows where the text goes.
  bool PaintCell(vcl::TCanvas& canvas, const TZKTCalendarCell& style, const vcl::TRect& rect,
                 int day, const String& text, const vcl::TRect* textArea = nullptr);
  bool PaintDay(vcl::TCanvas& canvas, const TZKTCalendarGrid& grid, int column, int row);
  void Changed();

  TZKTCalendarSelection selection_;
  std::unique_ptr<TZKTCalendarCell> cells_[kCellKinds];
  std::unique_ptr<TZKTSpecialDateGroups> special_;
  std::unique_ptr<TZKTCalendarHeader> header_;
  std::unique_ptr<vcl::TPen> grid_pen_;
  // Bounds read from a form file, applied together once it is loaded.
  vcl::TDateTime loaded_min_ = 0;
  vcl::TDateTime loaded_max_ = 0;
  uint8_t start_day_ = 1;
  TZKTDayCaptions day_captions_ = dpFirst;
  TZKTDayDirections day_direction_ = ddLeftRight;
  bool fixed_dimens_ = true;
  bool show_grid_ = true;
  bool long_day_names_ = false;
  bool show_day_hint_ = false;
  bool show_special_hint_ = true;
  bool start_with_today_ = false;
  uint8_t marked_day_ = 0;
  uint8_t marked_day2_ = 0;
  bool read_only_ = false;
  bool modified_ = false;
  bool painting_ = false;
  TZKTCalendarStyle style_ = clsSimple;
  TZKTColorScheme color_scheme_ = csDefaultScheme;
  bool restyling_ = false;
  // Not owned as a component, so a form file never holds it; freed with the calendar.
  vcl::THintWindow* hint_window_ = nullptr;
  // Repeats an arrow button while it is held (RepeatedBtnClick): 500 ms for the month arrows,
  // RepeatingInterval for the year arrows.
  std::unique_ptr<vcl::TTimer> repeat_timer_;
  THeaderButton repeat_button_ = hbMonthForward;
  std::optional<THeaderButton> hot_button_;
  std::optional<THeaderButton> pressed_button_;
  std::optional<THeaderButton> dropped_button_;
  void StopRepeat();
  int hint_day_ = 0;  // the day the hint was last shown for
};

class TZKTCalendar : public TZKTCustomCalendar {
  VCL_DECLARE_CLASS(TZKTCalendar)

  explicit TZKTCalendar(vcl::TComponent* owner) : TZKTCustomCalendar(owner) {}
};

}  // namespace zkt
