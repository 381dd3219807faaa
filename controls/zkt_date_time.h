#pragma once
// A date and time of day as a property object: its parts one by one, the serial itself, and
// the ISO 8601 and RFC 822 text forms.
//
// Only the serial is stored: the parts, set one after another while loading, could pass through
// a day that does not exist (29 February read before its year).

#include "core/zkt_object.h"
#include "platform/os/date_time.h"

namespace zkt {

class TZKTDateTime : public TZKTObject {
  VCL_DECLARE_CLASS(TZKTDateTime)

  // 1 January 1990, 00:00:00.
  static constexpr vcl::TDateTime kInitialValue = 32874.0;

  explicit TZKTDateTime(vcl::TPersistent* owner) : TZKTObject(owner) {}

  void Assign(const vcl::TPersistent* source) override;

  // The part setters raise EConvertError for a date or time that does not exist and keep the
  // value. A date part keeps the hour, minute and second (the milliseconds are dropped); a time
  // part keeps the date, the other time parts and the milliseconds.
  uint8_t Day() const;
  void SetDay(uint8_t value);
  uint8_t Month() const;
  void SetMonth(uint8_t value);
  int Year() const;
  void SetYear(int value);
  uint8_t Hour() const;
  void SetHour(uint8_t value);
  uint8_t Minute() const;
  void SetMinute(uint8_t value);
  uint8_t Second() const;
  void SetSecond(uint8_t value);

  vcl::TDateTime DateTimeValue() const { return value_; }
  // Raises EConvertError for a value that is not a finite serial of the years 1 to 9999.
  void SetDateTimeValue(vcl::TDateTime value);

  // "2003-06-10T04:00:00+05:30": the zone is the local standard offset. Setting reads year,
  // month and day separated by "-", "T", then hour, minute and second separated by ":"; a
  // missing field reads 0 and what follows the seconds is ignored.
  String DateISO8601() const;
  void SetDateISO8601(const String& text);
  // Reading gives an empty text. Setting reads "Tue, 10 Jun 2003 04:00:00 GMT": after the first
  // comma (the whole text without one), the day, the month word (its first three letters), the
  // year and the time; the zone is ignored. A word naming no month raises EConvertError.
  String DateRFC822() const { return {}; }
  void SetDateRFC822(const String& text);

 private:
  void SetDatePart(int year, int month, int day);
  void SetTimePart(int hour, int minute, int second);

  vcl::TDateTime value_ = kInitialValue;
};

}  // namespace zkt
