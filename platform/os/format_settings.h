#pragma once
// The locale's conventions for numbers, currency and dates. The process settings are filled
// once from the C library's locale (LC_ALL, LC_TIME, LC_NUMERIC, LC_MONETARY) when one other
// than C/POSIX is installed, else from the project's own table; tests install their own.

#include <array>

#include "platform/base/ustring.h"

namespace vcl {

struct TFormatSettings {
  char16_t DecimalSeparator = u'.';
  char16_t ThousandSeparator = u',';
  char16_t DateSeparator = u'/';
  char16_t TimeSeparator = u':';
  char16_t ListSeparator = u',';
  // Patterns in FormatDateTime's notation.
  String ShortDateFormat;
  String LongDateFormat;
  String ShortTimeFormat;
  String LongTimeFormat;
  std::array<String, 12> ShortMonthNames;
  std::array<String, 12> LongMonthNames;
  // Index 0 is Sunday.
  std::array<String, 7> ShortDayNames;
  std::array<String, 7> LongDayNames;
  String TimeAMString;
  String TimePMString;
  String CurrencyString;
  // 0 "$1", 1 "1$", 2 "$ 1", 3 "1 $".
  int CurrencyFormat = 0;
  // 0 "($1)", 1 "-$1", 2 "$-1", 3 "$1-", 4 "(1$)", 5 "-1$", 6 "1-$", 7 "1$-", 8 "-1 $",
  // 9 "-$ 1", 10 "1 $-", 11 "$ 1-", 12 "$ -1", 13 "1- $", 14 "($ 1)", 15 "(1 $)".
  int NegCurrFormat = 0;
  int CurrencyDecimals = 2;
  // A two-digit year is placed in the century window that starts this many years before the
  // current year; 0 keeps it in the current century.
  int TwoDigitYearCenturyWindow = 50;
};

// The project's own table: English names, month/day/year order.
TFormatSettings DefaultFormatSettings();
// Settings from the named C library locale (or the environment's for an empty name); false
// when that locale is not installed or is C/POSIX.
bool FormatSettingsFromLocale(const char* localeName, TFormatSettings& settings);

// The process settings.
const TFormatSettings& FormatSettings();
// Replaces the process settings (main thread only, like every reader of them).
void SetFormatSettings(const TFormatSettings& settings);

// Installs settings for a scope and restores the previous ones after it.
class ScopedFormatSettings {
 public:
  explicit ScopedFormatSettings(const TFormatSettings& settings);
  ~ScopedFormatSettings();
  ScopedFormatSettings(const ScopedFormatSettings&) = delete;
  ScopedFormatSettings& operator=(const ScopedFormatSettings&) = delete;

 private:
  TFormatSettings previous_;
};

// Converts a C library strftime pattern (%d, %m, %Y, %H, %M, %S, %p, %b, %B, %a, %A …) into
// FormatDateTime's notation; literal text is quoted.
String StrftimeToDateFormat(std::string_view pattern);

}  // namespace vcl
