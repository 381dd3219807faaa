#pragma once
// TZKTCalendarCombo: a combo whose drop-down is the pack's calendar. The edit part shows Date
// in the locale's short date format. The calendar opens on the date; a click on a day takes
// it and closes, the arrow and page keys move the day while it shows and Enter takes it,
// Escape leaves the date as it was; Up and Down step the closed combo's date a day. Text
// typed into the closed combo is read as a date when Enter is pressed or the focus leaves;
// text that is no date, or a date outside MinDate and MaxDate, is refused through OnError and
// the date's text comes back.

#include "controls/zkt_custom_combo_box.h"
#include "controls/zkt_mask_edit.h"
#include "platform/os/date_time.h"

namespace zkt {

class TZKTCustomCalendar;

class TZKTCalendarCombo : public TZKTCustomComboBox {
  VCL_DECLARE_CLASS(TZKTCalendarCombo)

  // The date starts as today.
  explicit TZKTCalendarCombo(vcl::TComponent* owner);

  // The day only (a time of day is dropped); a date outside the bounds is refused.
  vcl::TDateTime Date() const { return date_; }
  void SetDate(vcl::TDateTime value);
  // The bounds as the calendar has them: dates from MinDate on, up to MaxDate (0: no upper
  // bound). A bound that would cross the other is refused; the date moves inside new bounds.
  vcl::TDateTime MinDate() const { return min_date_; }
  void SetMinDate(vcl::TDateTime value);
  vcl::TDateTime MaxDate() const { return max_date_; }
  void SetMaxDate(vcl::TDateTime value);
  bool Allowed(vcl::TDateTime date) const;
  // The date as the edit part shows it.
  String DateText() const;

  // Takes the typed text as the date. False when it reads as no date or one outside the
  // bounds (reported through OnError, the date's text shown again) or a handler freed the
  // combo.
  bool ReadTypedText();

  // The calendar that drops, for its looks (Style, ColorScheme, Header, SpecialDates).
  TZKTCustomCalendar* Calendar() const { return calendar_; }

  TZKTMaskErrorEvent OnError;

  void Dispatch(vcl::TMessage& message) override;

 protected:
  vcl::TControl* DropContent() const override;
  vcl::TSize DropContentSize() override;
  void PrepareDropContent() override;
  bool DropContentKey(uint16_t key, vcl::TShiftState shift) override;
  bool DropContentChar(char16_t key) override;
  bool AcceptDropContent() override;
  void DoExit() override;
  // The date as the edit part shows it, and a trimmed text read as a date: the locale's short
  // date format unless overridden.
  virtual String FormatDate(vcl::TDateTime date) const;
  virtual bool ParseDate(vcl::StringView text, vcl::TDateTime& date) const;
  // Steps the date by days when the day is allowed; false when a handler freed the combo.
  bool StepDay(int days);

 private:
  void ShowDate();
  // The date brought inside the bounds.
  vcl::TDateTime Clamped(vcl::TDateTime date) const;

  vcl::TDateTime date_ = 0;
  vcl::TDateTime min_date_ = 0;
  vcl::TDateTime max_date_ = 0;
  TZKTCustomCalendar* calendar_ = nullptr;
};

}  // namespace zkt
