/*
 * Converts between calendar dates, clock times and the serial TDateTime. The whole part of a
 * serial counts days from 30 December 1899, and the fraction is the time of day. Before that day,
 * the time's magnitude is subtracted from the negative day. DaysFromCivil and CivilFromDays do
 * proleptic Gregorian arithmetic in 400-year eras. SplitDateTime is the checked step that turns a
 * double into a day and a millisecond of that day, and every decode goes through it. Now() reads
 * the process clock's wall time and converts it to local time with localtime_r.
 */
#include "platform/os/date_time.h"

#include <time.h>

#include <algorithm>
#include <cmath>

#include "platform/os/clock.h"

namespace vcl {
namespace {

// Days from 1 March of year 0 (proleptic) to the given date, counting in 400-year eras.
constexpr int64_t DaysFromCivil(int64_t year, int month, int day) {
  // Counting January and February as months 11 and 12 of the previous year puts the leap day at
  // the end of the year.
  year -= month <= 2;
  // Rounds toward minus infinity, so negative years land in the right era.
  const int64_t era = (year >= 0 ? year : year - 399) / 400;
  const int64_t yearOfEra = year - era * 400;
  const int monthFromMarch = (month + 9) % 12;
  // Days before each month, counted from March: March gives 0, April (153 + 2) / 5 = 31, and
  // February 337.
  const int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + day - 1;
  // 365 days per year, plus one per fourth year, less one per hundredth. Because the year starts
  // in March, the leap day is already counted for the year in which it falls.
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // An era of 400 years has 146,097 days.
  return era * 146097 + dayOfEra;
}

void CivilFromDays(int64_t days, int& year, int& month, int& day) {
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const int64_t dayOfEra = days - era * 146097;
  const int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
  day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
  month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
  year = static_cast<int>(yearOfEra + era * 400 + (month <= 2));
}

// Subtracting this makes 30 December 1899 serial 0, so 31 December 1899 is 1 and 1 January 1900 is
// 2.
constexpr int64_t kSerialEpoch = DaysFromCivil(1899, 12, 30);

// Compared as a double, before any conversion: a serial far outside the calendar has no
// integer to become.
void CheckSerial(double day) {
  // Raises EConvertError for a whole day outside kMinDateSerial..kMaxDateSerial.
  if (day < static_cast<double>(kMinDateSerial) || day > static_cast<double>(kMaxDateSerial))
    throw EConvertError(u"date-time value out of range");
}

}  // namespace

// 1900 is not a leap year; 2000 is.
bool IsLeapYear(int year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// month must already be 1..12, because it indexes the table directly.
int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool TryEncodeDate(int year, int month, int day, TDateTime& date) {
  if (year < kMinYear || year > kMaxYear || month < 1 || month > 12 || day < 1 ||
      day > DaysInMonth(year, month))
    return false;
  // Exact in a double, so a date encodes to a whole serial.
  date = static_cast<double>(DaysFromCivil(year, month, day) - kSerialEpoch);
  return true;
}

TDateTime EncodeDate(int year, int month, int day) {
  TDateTime date = 0;
  if (!TryEncodeDate(year, month, day, date)) throw EConvertError(u"invalid date");
  return date;
}

DateTimeParts SplitDateTime(TDateTime value) {
  // NaN and infinity are refused before any conversion.
  if (!std::isfinite(value)) throw EConvertError(u"date-time value is not a number");
  const double whole = std::trunc(value);
  CheckSerial(whole);
  DateTimeParts parts{static_cast<int64_t>(whole),
                      std::llround(std::fabs(value - whole) * kMillisecondsPerDay)};
  // A fraction that rounds up to a full day carries into the day, away from zero for negative
  // values.
  if (parts.MillisecondOfDay >= kMillisecondsPerDay) {
    parts.MillisecondOfDay -= kMillisecondsPerDay;
    parts.Day += value < 0 ? -1 : 1;
  }
  return parts;
}

void DecodeDate(TDateTime date, int& year, int& month, int& day) {
  CivilFromDays(SplitDateTime(date).Day + kSerialEpoch, year, month, day);
}

bool TryEncodeTime(int hour, int minute, int second, int millisecond, TDateTime& time) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
      millisecond < 0 || millisecond > 999)
    return false;
  // Computed in 64 bits, then divided by kMillisecondsPerDay into a fraction of a day.
  const int64_t ms = ((hour * 60LL + minute) * 60 + second) * 1000 + millisecond;
  time = static_cast<double>(ms) / kMillisecondsPerDay;
  return true;
}

TDateTime EncodeTime(int hour, int minute, int second, int millisecond) {
  TDateTime time = 0;
  if (!TryEncodeTime(hour, minute, second, millisecond, time)) throw EConvertError(u"invalid time");
  return time;
}

void DecodeTime(TDateTime time, int& hour, int& minute, int& second, int& millisecond) {
  int64_t ms = SplitDateTime(time).MillisecondOfDay;
  millisecond = static_cast<int>(ms % 1000);
  ms /= 1000;
  second = static_cast<int>(ms % 60);
  ms /= 60;
  minute = static_cast<int>(ms % 60);
  // MillisecondOfDay is below kMillisecondsPerDay, so the hour is no more than 23.
  hour = static_cast<int>(ms / 60);
}

TDateTime ComposeDateTime(TDateTime date, TDateTime time) {
  const double day = std::trunc(date);
  // Only the time's fraction is kept, as a magnitude, and the sign follows the date: date -1 with
  // time 0.25 gives -1.25.
  const double timeOfDay = std::fabs(time - std::trunc(time));
  return day < 0 ? day - timeOfDay : day + timeOfDay;
}

int DayOfWeek(TDateTime date) {
  // Serial 0 (30 December 1899) was a Saturday.
  const int64_t day = SplitDateTime(date).Day;
  // The + 7 makes negative remainders positive. Serial 0 gives 7 (Saturday), so 1 is Sunday, and
  // serial -1 gives 6 (Friday).
  return static_cast<int>(((day % 7) + 7 + 6) % 7) + 1;
}

TDateTime IncMonth(TDateTime date, int months) {
  int year = 0, month = 0, day = 0;
  DecodeDate(date, year, month, day);
  // Counts months from year 0, so one addition handles any number of months, and negative counts
  // work too.
  const int64_t monthIndex = int64_t{year} * 12 + (month - 1) + months;
  // Floor division, so a negative month index still gives a month from 1 to 12.
  const int64_t newYear = monthIndex >= 0 ? monthIndex / 12 : (monthIndex - 11) / 12;
  const int newMonth = static_cast<int>(monthIndex - newYear * 12) + 1;
  if (newYear < kMinYear || newYear > kMaxYear) throw EConvertError(u"date out of range");
  const int newYearInt = static_cast<int>(newYear);
  // The day is clamped to the new month: 31 January plus one month gives 28 or 29 February.
  const int newDay = std::min(day, DaysInMonth(newYearInt, newMonth));
  // Passing the original value as the time keeps its time of day.
  return ComposeDateTime(EncodeDate(newYearInt, newMonth, newDay), date);
}

TDateTime UnixMicrosecondsToLocalDateTime(int64_t microseconds) {
  // Floor division, so the microsecond remainder stays in 0..999,999. For example, -1 µs gives
  // second -1 and remainder 999,999.
  const time_t seconds = static_cast<time_t>(
      microseconds >= 0 ? microseconds / 1'000'000 : -((-microseconds + 999'999) / 1'000'000));
  const int64_t micros = microseconds - int64_t{seconds} * 1'000'000;
  tm local{};
  localtime_r(&seconds, &local);
  const TDateTime date = EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
  // A leap second of 60 is clamped to 59. The microseconds are added as a fraction of a day.
  const TDateTime time = EncodeTime(local.tm_hour, local.tm_min, std::min(local.tm_sec, 59), 0) +
                         static_cast<double>(micros) / (kMillisecondsPerDay * 1000.0);
  return ComposeDateTime(date, time);
}

TDateTime Now() {
  return UnixMicrosecondsToLocalDateTime(Clock().NowMicroseconds());
}
TDateTime Date() {
  // Drops the time of day.
  return std::trunc(Now());
}
TDateTime Time() {
  const TDateTime now = Now();
  // Keeps only the time of day.
  return now - std::trunc(now);
}

}  // namespace vcl
