#pragma once
// The calendar's texts in the locale's words: weekday captions from the first column's day,
// month names for the header, and the hint over a day.

#include <array>

#include "platform/os/date_time.h"
#include "platform/os/format_settings.h"

namespace zkt {

// Seven weekday names starting with startDay (1 = Sunday; other values count as 1).
std::array<vcl::String, 7> CalendarWeekdayCaptions(int startDay, bool longNames,
                                                   const vcl::TFormatSettings& settings);
// Month 1 to 12 (clamped), long or short.
vcl::String CalendarMonthName(int month, bool longNames, const vcl::TFormatSettings& settings);
// The hint over a day: short weekday name, ", ", day, ".", month, "." ("Tue, 10.6.").
vcl::String CalendarDayHint(vcl::TDateTime date, const vcl::TFormatSettings& settings);
// The time of a special date in a hint, in the locale's long time format.
vcl::String CalendarHintTime(vcl::TDateTime date, const vcl::TFormatSettings& settings);

}  // namespace zkt
