#pragma once
// TZKTCalendarEdit: a date edit that takes digits and the date's separators only, dropping the
// pack's calendar. DateFormat chooses the numeric fields and their separator ("yyyy-mm-dd",
// "dd.mm.yyyy"; empty: the locale's short date format). '/', '.', ',' and a blank typed stand
// for the format's separator; + and - step the date a day, as Up and Down do (where the
// separator is '-', - types it); the calendar,
// the bounds and the reading of the typed date on Enter or leaving are the calendar combo's.

#include "controls/zkt_calendar_combo.h"
#include "platform/os/format_settings.h"

namespace zkt {

class TZKTCalendarEdit : public TZKTCalendarCombo {
  VCL_DECLARE_CLASS(TZKTCalendarEdit)

  explicit TZKTCalendarEdit(vcl::TComponent* owner);

  const String& DateFormat() const { return date_format_; }
  // A format of other fields than d, dd, m, mm, yy and yyyy, or with more than one kind of
  // separator, is refused (the format stays).
  void SetDateFormat(const String& value);

 protected:
  String FormatDate(vcl::TDateTime date) const override;
  bool ParseDate(vcl::StringView text, vcl::TDateTime& date) const override;

 private:
  vcl::TFormatSettings Settings() const;
  char16_t Separator() const;
  void EditKeyPress(char16_t& key);

  String date_format_;
};

}  // namespace zkt
