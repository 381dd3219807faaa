#pragma once
// Format settings of a day-first locale with a comma decimal separator, for tests.

#include "platform/os/format_settings.h"

namespace vcl::testing {

inline TFormatSettings GermanStyleSettings() {
  TFormatSettings settings = DefaultFormatSettings();
  settings.DecimalSeparator = u',';
  settings.ThousandSeparator = u'.';
  settings.DateSeparator = u'.';
  settings.TimeSeparator = u':';
  settings.ShortDateFormat = u"dd/mm/yyyy";
  settings.LongDateFormat = u"dddd, d. mmmm yyyy";
  settings.ShortTimeFormat = u"hh:nn";
  settings.LongTimeFormat = u"hh:nn:ss";
  settings.LongMonthNames[2] = u"März";
  settings.LongDayNames[2] = u"Dienstag";
  settings.CurrencyString = u"€";
  settings.CurrencyFormat = 3;
  settings.NegCurrFormat = 8;
  return settings;
}

}  // namespace vcl::testing
