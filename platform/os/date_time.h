#pragma once
// Date-time serials: whole days since 30 December 1899, the fraction the time of day. Before that
// day the serial is negative and its fraction still counts forward from midnight: -1.25 is
// 29 December 1899, 06:00. Valid years are 1 to 9999 of the proleptic Gregorian calendar.

#include <cstdint>

#include "platform/base/exceptions.h"

namespace vcl {

using TDateTime = double;

constexpr int kMinYear = 1;
constexpr int kMaxYear = 9999;
// Serials of 1 January 0001 and 31 December 9999.
constexpr int kMinDateSerial = -693593;
constexpr int kMaxDateSerial = 2958465;
constexpr int64_t kMillisecondsPerDay = 86'400'000;

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);

bool TryEncodeDate(int year, int month, int day, TDateTime& date);
// Raises EConvertError for a day that does not exist.
TDateTime EncodeDate(int year, int month, int day);
void DecodeDate(TDateTime date, int& year, int& month, int& day);
bool TryEncodeTime(int hour, int minute, int second, int millisecond, TDateTime& time);
TDateTime EncodeTime(int hour, int minute, int second, int millisecond);
void DecodeTime(TDateTime time, int& hour, int& minute, int& second, int& millisecond);
// Joins a date serial and a time of day, following the sign rule above.
TDateTime ComposeDateTime(TDateTime date, TDateTime time);

// A serial taken apart: the day (whole serial) and the milliseconds into it, rounded to the
// nearest millisecond. A time that rounds up to midnight moves to the next day.
struct DateTimeParts {
  int64_t Day;
  int64_t MillisecondOfDay;
};
DateTimeParts SplitDateTime(TDateTime value);

// 1 = Sunday … 7 = Saturday.
int DayOfWeek(TDateTime date);
// Adds whole months; a day past the end of the target month becomes its last day. The time
// of day is kept.
TDateTime IncMonth(TDateTime date, int months = 1);

// The process clock's wall time in local time.
TDateTime Now();
TDateTime Date();
TDateTime Time();
// Microseconds since the Unix epoch (UTC) to a local date-time.
TDateTime UnixMicrosecondsToLocalDateTime(int64_t microseconds);

}  // namespace vcl
