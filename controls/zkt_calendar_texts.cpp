/*
 * Builds the calendar's texts from the format settings passed in; no function keeps state.
 */
#include "controls/zkt_calendar_texts.h"

#include <algorithm>

#include "platform/os/date_format.h"

namespace zkt {

std::array<vcl::String, 7> CalendarWeekdayCaptions(int startDay, bool longNames,
                                                   const vcl::TFormatSettings& settings) {
  const int start = startDay >= 1 && startDay <= 7 ? startDay : 1;
  const auto& names = longNames ? settings.LongDayNames : settings.ShortDayNames;
  std::array<vcl::String, 7> captions;
  // Column i takes name (start - 1 + i) mod 7: with startDay 2 the captions run names[1] to
  // names[6], then names[0].
  for (int i = 0; i < 7; ++i) captions[static_cast<size_t>(i)] = names[(start - 1 + i) % 7];
  return captions;
}

vcl::String CalendarMonthName(int month, bool longNames, const vcl::TFormatSettings& settings) {
  // Out-of-range months clamp: 0 gives the first name, 13 the last.
  const size_t index = static_cast<size_t>(std::clamp(month, 1, 12) - 1);
  return longNames ? settings.LongMonthNames[index] : settings.ShortMonthNames[index];
}

vcl::String CalendarDayHint(vcl::TDateTime date, const vcl::TFormatSettings& settings) {
  int y, m, d;
  vcl::DecodeDate(date, y, m, d);
  // DayOfWeek counts from 1, hence the index minus one.
  return settings.ShortDayNames[static_cast<size_t>(vcl::DayOfWeek(date) - 1)] + u", " +
         vcl::IntToStr(d) + u"." + vcl::IntToStr(m) + u".";
}

vcl::String CalendarHintTime(vcl::TDateTime date, const vcl::TFormatSettings& settings) {
  return vcl::TimeToStr(date, settings);
}

}  // namespace zkt
