#pragma once
// Date-times to text and back, after the process format settings unless others are given.
//
// FormatDateTime fields (letters in any case): c = short date and, when the time is not
// midnight, long time; d dd ddd dddd ddddd dddddd = day, padded day, short and long day name,
// short and long date; m mm mmm mmmm = month, padded month, short and long month name (m and
// mm right after an hour field mean minutes); yy yyyy = year; h hh = hour (12-hour when the
// pattern has an am/pm field); n nn = minute; s ss = second; z zzz = millisecond; t tt = short
// and long time; am/pm, a/p = the literal markers in the pattern's case; ampm = the locale's
// markers; / and : = the locale's separators; '…' and "…" = literal text.

#include "platform/os/date_time.h"
#include "platform/os/format_settings.h"

namespace vcl {

String FormatDateTime(StringView format, TDateTime value,
                      const TFormatSettings& settings = FormatSettings());
String DateToStr(TDateTime value, const TFormatSettings& settings = FormatSettings());
String TimeToStr(TDateTime value, const TFormatSettings& settings = FormatSettings());
String DateTimeToStr(TDateTime value, const TFormatSettings& settings = FormatSettings());

// Dates are read as two or three numbers separated by the date separator, in the order of the
// short date format; a missing year is the current one, a year of one or two digits is placed
// in the two-digit-year window. Times are h[:n[:s[.z]]] with an optional am/pm marker before or
// after. A date-time is a date, then optionally spaces and a time. The Str… forms raise
// EConvertError naming the text.
bool TryStrToDate(StringView text, TDateTime& value,
                  const TFormatSettings& settings = FormatSettings());
bool TryStrToTime(StringView text, TDateTime& value,
                  const TFormatSettings& settings = FormatSettings());
bool TryStrToDateTime(StringView text, TDateTime& value,
                      const TFormatSettings& settings = FormatSettings());
TDateTime StrToDate(StringView text, const TFormatSettings& settings = FormatSettings());
TDateTime StrToTime(StringView text, const TFormatSettings& settings = FormatSettings());
TDateTime StrToDateTime(StringView text, const TFormatSettings& settings = FormatSettings());

}  // namespace vcl
