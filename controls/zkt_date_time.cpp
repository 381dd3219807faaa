/*
 * Holds a single serial, value_; every part getter decodes it again and every part setter rebuilds
 * it from the current parts with one part replaced, through SetDatePart or SetTimePart, and writes
 * it with Store. The two text setters run a FieldReader over the text and encode the fields they
 * read in one step. The published list marks each part as never stored, so loading restores the
 * value only through DateTimeValue.
 */
#include "controls/zkt_date_time.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "controls/zkt_date_list.h"
#include "platform/base/exceptions.h"
#include "platform/base/published.h"
#include "platform/os/time_zone.h"

namespace zkt {

namespace {

// Reads the fields of a text one after another: a run of decimal digits (0 when there is none)
// and then the expected separator. Any other character, or the end, sends the reader to the
// end, so every later field reads 0.
class FieldReader {
 public:
  // The reader keeps a reference to the text, so it must not outlive the string it was given.
  explicit FieldReader(const String& text) : text_(text) {}

  // Example with '-': on "2003-06" it returns 2003 and steps past the '-'. The 999,999,999 cap
  // raises before the int conversion could overflow.
  int Number(char16_t separator) {
    int64_t value = 0;
    while (pos_ < text_.size() && text_[pos_] >= u'0' && text_[pos_] <= u'9') {
      value = value * 10 + (text_[pos_] - u'0');
      if (value > 999'999'999) throw vcl::EConvertError(u"Number too large in date text");
      ++pos_;
    }
    // A blank separator is any blank: a space or a tab.
    if (pos_ < text_.size() &&
        (text_[pos_] == separator || (separator == u' ' && IsBlank(text_[pos_]))))
      ++pos_;
    else
      pos_ = text_.size();
    return static_cast<int>(value);
  }
  void SkipBlanks() {
    while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
  }
  // The run of non-blank characters from the current place; empty at the end of the text or on a
  // blank.
  String Word() {
    const size_t start = pos_;
    while (pos_ < text_.size() && !IsBlank(text_[pos_])) ++pos_;
    return text_.substr(start, pos_ - start);
  }
  void MoveTo(size_t pos) { pos_ = pos; }

  static bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }

 private:
  const String& text_;
  size_t pos_ = 0;
};

// Milliseconds are always 0 here, which is why a date-part change drops them.
vcl::TDateTime Encoded(int year, int month, int day, int hour, int minute, int second) {
  return vcl::ComposeDateTime(vcl::EncodeDate(year, month, day),
                              vcl::EncodeTime(hour, minute, second, 0));
}

// Only the first three letters count, in ASCII case only: "June" and "JUNK" both give 6, and a
// word shorter than three letters gives 0.
int MonthOfWord(const String& word) {
  static const char16_t* const kMonths[] = {u"jan", u"feb", u"mar", u"apr", u"may", u"jun",
                                            u"jul", u"aug", u"sep", u"oct", u"nov", u"dec"};
  if (word.size() < 3) return 0;
  String head = word.substr(0, 3);
  for (char16_t& c : head)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  for (int i = 0; i < 12; ++i)
    if (head == kMonths[i]) return i + 1;
  return 0;
}

}  // namespace

VCL_IMPLEMENT_CLASS(TZKTDateTime, TZKTObject)

VCL_PUBLISH(TZKTDateTime, p) {
  using P = TZKTDateTime;
  const auto never = [](const P&) { return false; };
  p.Int(u"Day", &P::Day, &P::SetDay).Default(uint8_t{1}).Stored(never);
  p.Int(u"Month", &P::Month, &P::SetMonth).Default(uint8_t{1}).Stored(never);
  p.Int(u"Year", &P::Year, &P::SetYear).Default(1990).Stored(never);
  p.Int(u"Hour", &P::Hour, &P::SetHour).Default(uint8_t{0}).Stored(never);
  p.Int(u"Minute", &P::Minute, &P::SetMinute).Default(uint8_t{0}).Stored(never);
  p.Int(u"Second", &P::Second, &P::SetSecond).Default(uint8_t{0}).Stored(never);
  p.Float(u"DateTimeValue", &P::DateTimeValue, &P::SetDateTimeValue).Default(P::kInitialValue);
}

void TZKTDateTime::Assign(const vcl::TPersistent* source) {
  // Only the serial is copied; any other source goes to TZKTObject::Assign.
  if (const auto* other = dynamic_cast<const TZKTDateTime*>(source)) {
    Store(value_, other->value_);
    return;
  }
  TZKTObject::Assign(source);
}

// Each getter decodes value_ on every call, so a setter that reads several parts decodes it
// several times.
uint8_t TZKTDateTime::Day() const {
  int y, m, d;
  vcl::DecodeDate(value_, y, m, d);
  return static_cast<uint8_t>(d);
}

uint8_t TZKTDateTime::Month() const {
  int y, m, d;
  vcl::DecodeDate(value_, y, m, d);
  return static_cast<uint8_t>(m);
}

int TZKTDateTime::Year() const {
  int y, m, d;
  vcl::DecodeDate(value_, y, m, d);
  return y;
}

uint8_t TZKTDateTime::Hour() const {
  int h, n, s, ms;
  vcl::DecodeTime(value_, h, n, s, ms);
  return static_cast<uint8_t>(h);
}

uint8_t TZKTDateTime::Minute() const {
  int h, n, s, ms;
  vcl::DecodeTime(value_, h, n, s, ms);
  return static_cast<uint8_t>(n);
}

uint8_t TZKTDateTime::Second() const {
  int h, n, s, ms;
  vcl::DecodeTime(value_, h, n, s, ms);
  return static_cast<uint8_t>(s);
}

void TZKTDateTime::SetDatePart(int year, int month, int day) {
  int h, n, s, ms;
  vcl::DecodeTime(value_, h, n, s, ms);
  Store(value_, Encoded(year, month, day, h, n, s));
}

// std::trunc keeps the day part of the serial, and the decoded milliseconds are passed back into
// EncodeTime.
void TZKTDateTime::SetTimePart(int hour, int minute, int second) {
  int h, n, s, ms;
  vcl::DecodeTime(value_, h, n, s, ms);
  const vcl::TDateTime time = vcl::EncodeTime(hour, minute, second, ms);
  Store(value_, vcl::ComposeDateTime(std::trunc(value_), time));
}

// A part equal to the current one returns before Store. Otherwise the other parts come from the
// current value: SetDay(31) on 15 February asks for 31 February, which raises.
void TZKTDateTime::SetDay(uint8_t value) {
  if (value == Day()) return;
  SetDatePart(Year(), Month(), value);
}

void TZKTDateTime::SetMonth(uint8_t value) {
  if (value == Month()) return;
  SetDatePart(Year(), value, Day());
}

void TZKTDateTime::SetYear(int value) {
  if (value == Year()) return;
  SetDatePart(value, Month(), Day());
}

void TZKTDateTime::SetHour(uint8_t value) {
  if (value == Hour()) return;
  SetTimePart(value, Minute(), Second());
}

void TZKTDateTime::SetMinute(uint8_t value) {
  if (value == Minute()) return;
  SetTimePart(Hour(), value, Second());
}

void TZKTDateTime::SetSecond(uint8_t value) {
  if (value == Second()) return;
  SetTimePart(Hour(), Minute(), value);
}

void TZKTDateTime::SetDateTimeValue(vcl::TDateTime value) {
  int64_t day = 0;
  // The value is checked before Store, so a rejected value leaves value_ unchanged.
  if (!ValidSerialDay(value, day)) throw vcl::EConvertError(u"Date value out of range");
  Store(value_, value);
}

String TZKTDateTime::DateISO8601() const {
  int y, m, d, h, n, s, ms;
  vcl::DecodeDate(value_, y, m, d);
  vcl::DecodeTime(value_, h, n, s, ms);
  // The sign and the hours and minutes come apart from the minute offset: 330 gives "+05:30" and
  // -90 gives "-01:30".
  const int offset = vcl::LocalStandardOffsetMinutes();
  char text[64];
  // %.4d pads the year to four digits, so year 987 is written as "0987".
  std::snprintf(text, sizeof text, "%.4d-%.2d-%.2dT%.2d:%.2d:%.2d%c%.2d:%.2d", y, m, d, h, n, s,
                offset < 0 ? '-' : '+', std::abs(offset) / 60, std::abs(offset) % 60);
  return vcl::AsciiToString(text);
}

// Example "2003-06-10T04:00:00+05:30": 2003, 6, 10, 4 and 0 are read; the seconds read "00" and
// then meet '+' rather than ':', so the reader jumps to the end and the zone is never read.
// "2003-06-10" alone gives midnight.
void TZKTDateTime::SetDateISO8601(const String& text) {
  FieldReader r(text);
  const int year = r.Number(u'-');
  const int month = r.Number(u'-');
  const int day = r.Number(u'T');
  const int hour = r.Number(u':');
  const int minute = r.Number(u':');
  const int second = r.Number(u':');
  Store(value_, Encoded(year, month, day, hour, minute, second));
}

void TZKTDateTime::SetDateRFC822(const String& text) {
  FieldReader r(text);
  const size_t comma = text.find(u',');
  // The comma is searched in the whole text; without one, reading starts at the first character.
  r.MoveTo(comma == String::npos ? 0 : comma + 1);
  r.SkipBlanks();
  // Example "Tue, 10 Jun 2003 04:00:00 GMT": the day reads 10 and takes the blank, then the word
  // "Jun" gives 6, the year 2003, and the time 4, 0, 0; the seconds take the blank before "GMT",
  // which is never read.
  const int day = r.Number(u' ');
  r.SkipBlanks();
  const String word = r.Word();
  const int month = MonthOfWord(word);
  if (month == 0) throw vcl::EConvertError(u"'" + word + u"' is not a month");
  r.SkipBlanks();
  const int year = r.Number(u' ');
  const int hour = r.Number(u':');
  const int minute = r.Number(u':');
  const int second = r.Number(u' ');
  Store(value_, Encoded(year, month, day, hour, minute, second));
}

}  // namespace zkt
