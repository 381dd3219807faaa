#pragma once
// How the mask edit writes and reads dates and times: the format (the locale's short or long
// one, or the user's own), split into fields (runs of one letter) and literals, written from a
// day or a time and read back, with the field positions inside a text for the caret.
//
// Date formats use D, M and Y (upper case after reading); a run of D is the day (DDD and DDDD the
// weekday's names), of M the month (MMM and MMMM its names), of Y the year (Y and YYYY the full
// year, YY two digits). Time formats use H (24 hours), h (12 hours), M or m, S or s, and T or t
// for the AM/PM sign. "/" in a date format is the locale's date separator, ":" in a time format
// its time separator.

#include <vector>

#include "core/zkt_object.h"
#include "platform/base/enum_info.h"

namespace zkt {

enum TZKTDateFormats { dfShortSystem, dfLongSystem, dfCustom };
VCL_ENUM_IDENTS(TZKTDateFormats, dfShortSystem, dfLongSystem, dfCustom)
enum TZKTTimeFormats { tfShortSystem, tfLongSystem, tfCustom };
VCL_ENUM_IDENTS(TZKTTimeFormats, tfShortSystem, tfLongSystem, tfCustom)

// Field types: day runs 1 to 4, month runs 11 to 14, year runs 21 to 24 (a run of three Y or
// of more than four is 23 or 25 and writes nothing), the AM/PM sign 31, 24-hour runs 41 and 42,
// 12-hour runs 43 and 44, minutes 51 and 52, seconds 61 and 62; 0 is a literal.
enum : int {
  kPatLiteral = 0,
  kPatDay = 1,
  kPatMonth = 11,
  kPatYear = 21,
  kPatAmPm = 31,
  kPatHour = 41,
  kPatHour12 = 43,
  kPatMinute = 51,
  kPatSecond = 61,
};
// The kind of a field type (kPatDay, kPatMonth, ... or kPatLiteral).
int PatKind(int type);

// One field or literal of a format.
struct TZKTPatRun {
  int Type = kPatLiteral;
  int Length = 1;
  char16_t Literal = 0;
};

// One field as it stands in a text: its type, its first position (1-based) and its length.
struct TZKTTextField {
  int Type = kPatLiteral;
  int Start = 1;
  int Length = 0;
};

// What date and time formats share: the runs of the effective format, and the fields of a text
// written in it, with the caret positions they offer.
class TZKTDateTimeFormatBase : public TZKTObject {
  VCL_DECLARE_CLASS(TZKTDateTimeFormatBase)

  explicit TZKTDateTimeFormatBase(vcl::TPersistent* owner) : TZKTObject(owner) {}

  const String& FormatStr() const { return format_str_; }
  void SetFormatStr(const String& value);
  // The format in effect, in this unit's notation.
  virtual String GetFormatStr() const = 0;
  std::vector<TZKTPatRun> Runs() const;
  // The fields of text, as far as the text follows the format; end (when given) receives the
  // number of characters the format covers.
  std::vector<TZKTTextField> Fields(vcl::StringView text, int* end = nullptr) const;

  // The type of the field at pos (the one it stands in or just after); the field is kept as
  // CurrentType, CurrentStart and CurrentLength.
  int GetPattern(int pos, vcl::StringView text);
  // The field at pos: false when the format has no fields.
  bool GetPatInfo(int pos, vcl::StringView text, int& patType, int& patEnd, int& patStart) const;
  int CurrentType() const { return current_type_; }
  int CurrentStart() const { return current_start_; }
  int CurrentLength() const { return current_length_; }
  // The start of the field at or after pos (the last field's start past the end); pos itself
  // when the format has no fields.
  int NearEditPos(int pos, vcl::StringView text) const;
  int NextEditPos(int pos, vcl::StringView text) const;
  int PrevEditPos(int pos, vcl::StringView text) const;

  // Before and after the format changes.
  TNotifyEvent OnBeforeChange;
  TNotifyEvent OnAfterChange;

 protected:
  // Changes a setting between the two events.
  template <typename T>
  void Update(T& field, const T& value) {
    if (field == value) return;
    if (OnBeforeChange) OnBeforeChange(this);
    field = value;
    Change();
    if (OnAfterChange) OnAfterChange(this);
  }
  // The run of length letters (a literal when the letter names no field).
  virtual TZKTPatRun RunFor(char16_t letter, int length) const = 0;
  // How many characters of text from index i (0-based) a field of this run takes.
  virtual int FieldExtent(const TZKTPatRun& run, vcl::StringView text, int i) const = 0;
  // Letters that may form runs.
  virtual bool IsFieldLetter(char16_t c) const = 0;

 private:
  String format_str_;
  int current_type_ = kPatLiteral;
  int current_start_ = 1;
  int current_length_ = 0;
};

class TZKTDateFormat : public TZKTDateTimeFormatBase {
  VCL_DECLARE_CLASS(TZKTDateFormat)

  explicit TZKTDateFormat(vcl::TPersistent* owner) : TZKTDateTimeFormatBase(owner) {}
  void Assign(const vcl::TPersistent* source) override;

  TZKTDateFormats Format() const { return format_; }
  void SetFormat(TZKTDateFormats value) { Update(format_, value); }
  // -1: the locale's two-digit-year window.
  int8_t YearDelta() const { return year_delta_; }
  void SetYearDelta(int8_t value) { Update(year_delta_, value); }

  String GetFormatStr() const override;
  String DateToStr(double date) const;
  String DateToStr(int y, int m, int d) const;
  // Defaults 1899, 12, 30 for fields the format lacks; false when a field does not read (no
  // digits, digits of another script, an unknown month name) or a literal is missing.
  bool StrToYMD(vcl::StringView str, int& y, int& m, int& d) const;
  // 30 and 31 February become the month's last day; 0 when the date cannot be encoded.
  double StrToDate(vcl::StringView str) const;
  // The length of the date at the start of text (the part a date-time text gives the date).
  int DateLength(vcl::StringView text) const;
  static int LastMonthDay(int y, int m);
  static int CurrentYear();
  // Two-digit years up to this one are of the current century, later ones of the previous.
  int GetYearDelta() const;
  static String GetShortMonthExtend();
  static String GetLongMonthExtend();
  static String GetShortDayExtend();
  static String GetLongDayExtend();

 protected:
  TZKTPatRun RunFor(char16_t letter, int length) const override;
  int FieldExtent(const TZKTPatRun& run, vcl::StringView text, int i) const override;
  bool IsFieldLetter(char16_t c) const override;

 private:
  TZKTDateFormats format_ = dfShortSystem;
  int8_t year_delta_ = -1;
};

class TZKTTimeFormat : public TZKTDateTimeFormatBase {
  VCL_DECLARE_CLASS(TZKTTimeFormat)

  explicit TZKTTimeFormat(vcl::TPersistent* owner) : TZKTDateTimeFormatBase(owner) {}
  void Assign(const vcl::TPersistent* source) override;

  TZKTTimeFormats Format() const { return format_; }
  void SetFormat(TZKTTimeFormats value) { Update(format_, value); }
  const String& AMSign() const { return am_sign_; }
  void SetAMSign(const String& value) { Update(am_sign_, value); }
  const String& PMSign() const { return pm_sign_; }
  void SetPMSign(const String& value) { Update(pm_sign_, value); }
  const String& MSign() const { return m_sign_; }
  void SetMSign(const String& value) { Update(m_sign_, value); }

  String GetFormatStr() const override;
  // The effective format holds a lower-case h.
  bool Is12Hour() const;
  String TimeToStr(double time) const;
  String TimeToStr(int h, int m, int s) const;
  // Hours as written (1 to 12 in 12-hour mode) and the sign read; false when a field does not
  // read or a value is out of range.
  bool StrToHMS(vcl::StringView str, int& h, int& m, int& s, bool& pm) const;
  // The same as a 24-hour time.
  bool StrToHMS24(vcl::StringView str, int& h, int& m, int& s) const;
  // -1 when the text does not read.
  double StrToTime(vcl::StringView str) const;
  // The text without its AM or PM sign (and the space before one appended).
  String RemoveAMPM(vcl::StringView str) const;
  // Where the time starts inside a date-time text (1 for a time alone).
  void SetOffset(int value) { offset_ = value; }
  int Offset() const { return offset_; }

 protected:
  TZKTPatRun RunFor(char16_t letter, int length) const override;
  int FieldExtent(const TZKTPatRun& run, vcl::StringView text, int i) const override;
  bool IsFieldLetter(char16_t c) const override;

 private:
  TZKTTimeFormats format_ = tfShortSystem;
  String am_sign_ = u"am";
  String pm_sign_ = u"pm";
  String m_sign_ = u"m";
  int offset_ = 1;
};

}  // namespace zkt
