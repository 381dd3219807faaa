/*
 * Turns a format pattern into runs, each either one literal character or a field with a type code,
 * and uses the same runs to write a date or time, to read one back, and to find the fields of an
 * edited text for caret moves. The base class parses the pattern and handles the positions;
 * TZKTDateFormat and TZKTTimeFormat supply the pattern (a system one through FromSystemPattern, or
 * FormatStr), which letters are fields, each run's type, and how much text a field takes. Locale
 * names and separators are read from FormatSettings on every call, so results follow the current
 * settings. Runs are rebuilt on each call, and field starts are 1-based.
 */
#include "controls/zkt_date_time_format.h"

#include <algorithm>
#include <cmath>

#include "platform/base/published.h"
#include "platform/base/unicode_text.h"
#include "platform/os/date_time.h"
#include "platform/os/format_settings.h"

namespace zkt {

namespace {

bool IsAsciiDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}

char16_t AsciiUpper(char16_t c) {
  return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c;
}

// Zeros are added only in front and only up to width: 5 at width 2 gives "05", while 2024 stays
// "2024".
String Padded(int value, int width) {
  String s = vcl::IntToStr(value);
  while (static_cast<int>(s.size()) < width) s.insert(s.begin(), u'0');
  return s;
}

// Whether text from i starts with name, without regard to case.
bool StartsWithName(vcl::StringView text, size_t i, vcl::StringView name) {
  // An empty name never matches, and neither does a name running past the end of the text.
  if (name.empty() || i + name.size() > text.size()) return false;
  return vcl::UnicodeFoldCase(text.substr(i, name.size())) == vcl::UnicodeFoldCase(name);
}

// The index of the longest of names that text starts with at i, or -1.
template <size_t N>
int MatchName(vcl::StringView text, size_t i, const std::array<String, N>& names) {
  // The longest match wins, so when one name is a prefix of another the longer is taken; among
  // equal lengths the first stays.
  int best = -1;
  for (size_t n = 0; n < N; ++n)
    if (StartsWithName(text, i, names[n]) &&
        (best < 0 || names[n].size() > names[static_cast<size_t>(best)].size()))
      best = static_cast<int>(n);
  return best;
}

int LetterRun(vcl::StringView text, size_t i) {
  size_t j = i;
  while (j < text.size() && vcl::IsLetter(text[j])) ++j;
  return static_cast<int>(j - i);
}

// Spaces, then ASCII digits up to max of them: the characters taken. A digit of another
// script makes the field unreadable (-1).
int NumberExtent(vcl::StringView text, size_t i, int max, int* value = nullptr,
                 int* digits = nullptr) {
  // Example " 07/" with max 2: the space is skipped, 0 and 7 read, value 7, digits 2, and 3
  // characters are returned because the spaces count. With no digits the result is the number of
  // spaces and digits is 0.
  size_t j = i;
  while (j < text.size() && text[j] == u' ') ++j;
  int n = 0, v = 0;
  while (j < text.size() && n < max && IsAsciiDigit(text[j])) {
    v = v * 10 + (text[j] - u'0');
    ++j, ++n;
  }
  // Only checked when fewer than max digits were read, so a foreign digit right after a full field
  // does not make it unreadable.
  if (n < max && j < text.size() && vcl::IsDecimalDigit(text[j]) && !IsAsciiDigit(text[j]))
    return -1;
  if (value) *value = v;
  if (digits) *digits = n;
  return static_cast<int>(j - i);
}

// The locale's patterns (FormatDateTime's notation) in this unit's: quoted text is literal, the
// separators are the locale's, d m y become D M Y, and in times AM/PM becomes t, hours are h
// (12 hours) or H, n or m the minutes.
String FromSystemPattern(vcl::StringView pattern, bool time) {
  // Example for dates: "M/d/yyyy" with '.' as DateSeparator gives "M.D.YYYY". For times, "h:nn
  // AM/PM" gives "h:mm t" and "hh:nn" gives "HH:mm".
  const vcl::TFormatSettings& fs = vcl::FormatSettings();
  String p(pattern);
  bool twelve = false;
  if (time) {
    // Only the first AM/PM token found is replaced, searched without regard to case, and finding
    // one makes every hour letter 12-hour.
    for (const char16_t* sign : {u"am/pm", u"ampm", u"a/p"}) {
      const String upper = vcl::UpperCase(p), s = vcl::UpperCase(sign);
      const size_t at = upper.find(s);
      if (at != String::npos) {
        p.replace(at, s.size(), u"t");
        twelve = true;
        break;
      }
    }
  }
  String out;
  for (size_t i = 0; i < p.size(); ++i) {
    const char16_t c = p[i];
    if (c == u'\'' || c == u'"') {
      // Quoted text stays quoted: its letters are no fields.
      const size_t close = p.find(c, i + 1);
      const size_t end = close == String::npos ? p.size() : close;
      out += p.substr(i, end - i);
      out += c;
      i = end;
      continue;
    }
    if (!time) {
      if (c == u'/')
        out += fs.DateSeparator;
      else if (c == u'd' || c == u'm' || c == u'y' || c == u'D' || c == u'M' || c == u'Y')
        out += AsciiUpper(c);
      else
        out += c;
    } else {
      if (c == u':')
        out += fs.TimeSeparator;
      else if (c == u'h' || c == u'H')
        out += twelve ? u'h' : u'H';
      else if (c == u'n' || c == u'N' || c == u'm' || c == u'M')
        out += u'm';
      else if (c == u's' || c == u'S')
        out += u's';
      else
        out += c;
    }
  }
  return out;
}

template <size_t N>
String Longest(const std::array<String, N>& names) {
  // The first of the longest names is kept when several share a length.
  String best;
  for (const String& n : names)
    if (n.size() > best.size()) best = n;
  return best;
}

}  // namespace

// Maps a run type to the first code of its group by the ranges between the group constants; any
// code at or above kPatSecond counts as seconds, and a code outside every range gives kPatLiteral.
int PatKind(int type) {
  if (type >= kPatDay && type < kPatMonth) return kPatDay;
  if (type >= kPatMonth && type < kPatYear) return kPatMonth;
  if (type >= kPatYear && type < kPatAmPm) return kPatYear;
  if (type == kPatAmPm) return kPatAmPm;
  if (type == kPatHour || type == kPatHour + 1) return kPatHour;
  if (type == kPatHour12 || type == kPatHour12 + 1) return kPatHour12;
  if (type >= kPatMinute && type < kPatSecond) return kPatMinute;
  if (type >= kPatSecond) return kPatSecond;
  return kPatLiteral;
}

// ---- Shared ----

VCL_IMPLEMENT_CLASS(TZKTDateTimeFormatBase, TZKTObject)

void TZKTDateTimeFormatBase::SetFormatStr(const String& value) {
  Update(format_str_, value);
}

std::vector<TZKTPatRun> TZKTDateTimeFormatBase::Runs() const {
  // Parses GetFormatStr, not FormatStr, so system patterns and separator changes are already
  // applied.
  const String format = GetFormatStr();
  std::vector<TZKTPatRun> runs;
  for (size_t i = 0; i < format.size();) {
    const char16_t c = format[i];
    if (c == u'\'' || c == u'"') {
      // Quoted text is literal, letters too.
      size_t close = format.find(c, i + 1);
      if (close == String::npos) close = format.size();
      // Each quoted character becomes its own literal run; an unclosed quote makes the rest of the
      // pattern literal.
      for (size_t k = i + 1; k < close; ++k) runs.push_back({kPatLiteral, 1, format[k]});
      i = close + 1;
      continue;
    }
    if (!IsFieldLetter(c)) {
      runs.push_back({kPatLiteral, 1, c});
      ++i;
      continue;
    }
    size_t j = i + 1;
    // A run grows while the next letter has the same type at length 1 and is the same letter in
    // either case. Example "DD.MM.YYYY": day +1, '.', month +1, '.', year +3. In times 'h' and 'H'
    // have different types, so "hH" splits into two runs.
    while (j < format.size() && RunFor(format[j], 1).Type == RunFor(c, 1).Type &&
           (format[j] == c || AsciiUpper(format[j]) == AsciiUpper(c)))
      ++j;
    runs.push_back(RunFor(c, static_cast<int>(j - i)));
    i = j;
  }
  return runs;
}

std::vector<TZKTTextField> TZKTDateTimeFormatBase::Fields(vcl::StringView text, int* end) const {
  std::vector<TZKTTextField> fields;
  int i = 0;
  const int length = static_cast<int>(text.size());
  for (const TZKTPatRun& run : Runs()) {
    // A literal takes one character whenever one is left, whatever that character is.
    if (run.Type == kPatLiteral) {
      if (i < length) ++i;
      continue;
    }
    // An unreadable field (-1) counts as zero width. Example "DD.MM.YYYY" on "05.11.2024" gives
    // day at 1 with length 2, month at 4 with 2, year at 7 with 4, and end 10.
    const int extent = std::max(0, FieldExtent(run, text, static_cast<size_t>(i)));
    if (run.Type == kPatYear + 2 || run.Type == kPatYear + 4) continue;  // writes nothing
    fields.push_back({run.Type, i + 1, extent});
    i += extent;
  }
  if (end) *end = i;
  return fields;
}

bool TZKTDateTimeFormatBase::GetPatInfo(int pos, vcl::StringView text, int& patType, int& patEnd,
                                        int& patStart) const {
  const std::vector<TZKTTextField> fields = Fields(text);
  if (fields.empty()) return false;
  // Positions after every field fall to the last one.
  const TZKTTextField* found = &fields.back();
  for (const TZKTTextField& f : fields) {
    // The comparison is with the field's end, so a caret just after "05" (pos 3 in the example
    // above) still belongs to the day.
    if (pos <= f.Start + f.Length) {
      found = &f;
      break;
    }
  }
  patType = found->Type;
  patStart = found->Start;
  patEnd = found->Start + found->Length;
  return true;
}

int TZKTDateTimeFormatBase::GetPattern(int pos, vcl::StringView text) {
  // With no fields the cached state becomes a literal of length 0 at pos, and kPatLiteral is
  // returned.
  int type = kPatLiteral, end = pos, start = pos;
  if (!GetPatInfo(pos, text, type, end, start)) {
    current_type_ = kPatLiteral;
    current_start_ = pos;
    current_length_ = 0;
    return kPatLiteral;
  }
  current_type_ = type;
  current_start_ = start;
  current_length_ = end - start;
  return type;
}

// With fields at 1, 4 and 7 (lengths 2, 2, 4): pos 0 gives 1, pos 3 stays 3, pos 11 gives 10.
int TZKTDateTimeFormatBase::NearEditPos(int pos, vcl::StringView text) const {
  const std::vector<TZKTTextField> fields = Fields(text);
  if (fields.empty()) return pos;  // nothing to edit: the caret stays
  for (const TZKTTextField& f : fields) {
    if (pos < f.Start) return f.Start;
    if (pos <= f.Start + f.Length) return pos;
  }
  return fields.back().Start + fields.back().Length;
}

// Gives the first field that starts after pos, or pos itself: pos 1 gives 4, pos 7 stays 7.
int TZKTDateTimeFormatBase::NextEditPos(int pos, vcl::StringView text) const {
  const std::vector<TZKTTextField> fields = Fields(text);
  for (const TZKTTextField& f : fields)
    if (f.Start > pos) return f.Start;
  return pos;
}

// Finds the last field starting at or before pos and returns the start of the one before it, or of
// the first: pos 8 gives 4, pos 4 gives 1, pos 0 gives 1.
int TZKTDateTimeFormatBase::PrevEditPos(int pos, vcl::StringView text) const {
  const std::vector<TZKTTextField> fields = Fields(text);
  if (fields.empty()) return pos;
  int current = 0;
  for (size_t k = 0; k < fields.size(); ++k)
    if (fields[k].Start <= pos) current = static_cast<int>(k);
  return fields[static_cast<size_t>(std::max(0, current - 1))].Start;
}

// ---- Dates ----

VCL_IMPLEMENT_CLASS(TZKTDateFormat, TZKTDateTimeFormatBase)

VCL_PUBLISH(TZKTDateFormat, p) {
  using P = TZKTDateFormat;
  p.Enum(u"Format", &P::Format, &P::SetFormat).Default(dfShortSystem);
  p.Str(u"FormatStr", &P::FormatStr, &P::SetFormatStr);
  p.Int(u"YearDelta", &P::YearDelta, &P::SetYearDelta).Default(-1);
}

void TZKTDateFormat::Assign(const vcl::TPersistent* source) {
  if (const auto* other = dynamic_cast<const TZKTDateFormat*>(source)) {
    // The three setters run between BeginUpdate and EndUpdate(true).
    BeginUpdate();
    SetFormat(other->format_);
    SetFormatStr(other->FormatStr());
    SetYearDelta(other->year_delta_);
    EndUpdate(true);
    return;
  }
  TZKTObject::Assign(source);
}

String TZKTDateFormat::GetFormatStr() const {
  const vcl::TFormatSettings& fs = vcl::FormatSettings();
  if (format_ == dfShortSystem) return FromSystemPattern(fs.ShortDateFormat, false);
  if (format_ == dfLongSystem) return FromSystemPattern(fs.LongDateFormat, false);
  // Quoted text is copied with its quotes, '/' becomes the locale's DateSeparator, and every other
  // character is upper-cased in ASCII, so "dd/mm/yyyy" with '.' gives "DD.MM.YYYY".
  String out;
  char16_t quote = 0;
  for (char16_t c : FormatStr()) {
    if (quote != 0) {
      if (c == quote) quote = 0;
      out += c;
    } else if (c == u'\'' || c == u'"') {
      quote = c;
      out += c;
    } else if (c == u'/') {
      out += fs.DateSeparator;
    } else {
      out += AsciiUpper(c);
    }
  }
  return out;
}

bool TZKTDateFormat::IsFieldLetter(char16_t c) const {
  c = AsciiUpper(c);
  return c == u'D' || c == u'M' || c == u'Y';
}

TZKTPatRun TZKTDateFormat::RunFor(char16_t letter, int length) const {
  const char16_t c = AsciiUpper(letter);
  // Day and month runs longer than four act as four, so "DDDDD" is a long day name. Years: 1 Y is
  // kPatYear, 2 to 4 Y are +1 to +3, more than four is +4.
  const int capped = std::min(length, 4);
  if (c == u'D') return {kPatDay + capped - 1, length, 0};
  if (c == u'M') return {kPatMonth + capped - 1, length, 0};
  if (c == u'Y') return {length > 4 ? kPatYear + 4 : kPatYear + length - 1, length, 0};
  return {kPatLiteral, 1, letter};
}

int TZKTDateFormat::FieldExtent(const TZKTPatRun& run, vcl::StringView text, int i) const {
  const vcl::TFormatSettings& fs = vcl::FormatSettings();
  const size_t at = static_cast<size_t>(i);
  switch (run.Type) {
    case kPatDay + 2:
    case kPatDay + 3: {
      // A name run takes the locale name it matches, else the run of letters there, so an unknown
      // name is still skipped as one field.
      const int n =
          MatchName(text, at, run.Type == kPatDay + 2 ? fs.ShortDayNames : fs.LongDayNames);
      if (n >= 0)
        return static_cast<int>(
            (run.Type == kPatDay + 2 ? fs.ShortDayNames : fs.LongDayNames)[static_cast<size_t>(n)]
                .size());
      return LetterRun(text, at);
    }
    case kPatMonth + 2:
    case kPatMonth + 3: {
      const auto& names = run.Type == kPatMonth + 2 ? fs.ShortMonthNames : fs.LongMonthNames;
      const int n = MatchName(text, at, names);
      return n >= 0 ? static_cast<int>(names[static_cast<size_t>(n)].size()) : LetterRun(text, at);
    }
    case kPatYear + 2:
    case kPatYear + 4:
      return 0;
    default: {
      // Y and YYYY take up to four digits, every other numeric field up to two.
      const bool four = run.Type == kPatYear || run.Type == kPatYear + 3;
      return NumberExtent(text, at, four ? 4 : 2);
    }
  }
}

String TZKTDateFormat::DateToStr(double date) const {
  // A non-finite serial, or one outside the years 1 to 9999, is written as 30 December 1899.
  int y = 1899, m = 12, d = 30;
  if (std::isfinite(date) && date >= vcl::kMinDateSerial && date < vcl::kMaxDateSerial + 1.0)
    vcl::DecodeDate(date, y, m, d);
  return DateToStr(y, m, d);
}

String TZKTDateFormat::DateToStr(int y, int m, int d) const {
  const vcl::TFormatSettings& fs = vcl::FormatSettings();
  vcl::TDateTime serial = 0;
  const bool valid = vcl::TryEncodeDate(y, m, d, serial);
  // DayOfWeek is 1-based; an invalid date names the first day of the list.
  const size_t weekday = valid ? static_cast<size_t>(vcl::DayOfWeek(serial) - 1) : 0;
  // The month is clamped only for names: m 13 writes December's name but "13" in numeric fields.
  const size_t month = static_cast<size_t>(std::clamp(m, 1, 12) - 1);
  String out;
  for (const TZKTPatRun& run : Runs()) {
    switch (run.Type) {
      case kPatLiteral:
        out += run.Literal;
        break;
      case kPatDay:
        out += vcl::IntToStr(d);
        break;
      case kPatDay + 1:
        out += Padded(d, 2);
        break;
      case kPatDay + 2:
        out += fs.ShortDayNames[weekday];
        break;
      case kPatDay + 3:
        out += fs.LongDayNames[weekday];
        break;
      case kPatMonth:
        out += vcl::IntToStr(m);
        break;
      case kPatMonth + 1:
        out += Padded(m, 2);
        break;
      case kPatMonth + 2:
        out += fs.ShortMonthNames[month];
        break;
      case kPatMonth + 3:
        out += fs.LongMonthNames[month];
        break;
      case kPatYear:
        out += vcl::IntToStr(y);
        break;
      case kPatYear + 1:
        // The double remainder keeps negative years within 0 to 99; 2024 gives "24".
        out += Padded(((y % 100) + 100) % 100, 2);
        break;
      case kPatYear + 3:
        out += Padded(y, 4);
        break;
      default:
        break;  // three Y, or more than four, write nothing
    }
  }
  return out;
}

bool TZKTDateFormat::StrToYMD(vcl::StringView str, int& y, int& m, int& d) const {
  const vcl::TFormatSettings& fs = vcl::FormatSettings();
  // A field missing from the pattern keeps its part of 30 December 1899.
  y = 1899, m = 12, d = 30;
  size_t i = 0;
  for (const TZKTPatRun& run : Runs()) {
    if (run.Type == kPatLiteral) {
      if (i < str.size()) ++i;
      continue;
    }
    switch (run.Type) {
      case kPatDay + 2:
      case kPatDay + 3:
        // Day names are only skipped; the weekday is never checked against the date.
        i += static_cast<size_t>(FieldExtent(run, str, static_cast<int>(i)));
        break;
      case kPatMonth + 2:
      case kPatMonth + 3: {
        while (i < str.size() && str[i] == u' ') ++i;
        const auto& names = run.Type == kPatMonth + 2 ? fs.ShortMonthNames : fs.LongMonthNames;
        const int n = MatchName(str, i, names);
        // A month name that matches no locale name makes the whole text unreadable.
        if (n < 0) return false;
        m = n + 1;
        i += names[static_cast<size_t>(n)].size();
        break;
      }
      case kPatYear + 2:
      case kPatYear + 4:
        break;
      default: {
        const int kind = PatKind(run.Type);
        const bool four = run.Type == kPatYear || run.Type == kPatYear + 3;
        int value = 0, digits = 0;
        const int extent = NumberExtent(str, i, four ? 4 : 2, &value, &digits);
        if (extent < 0 || digits == 0) return false;
        i += static_cast<size_t>(extent);
        if (kind == kPatDay) d = value;
        if (kind == kPatMonth) m = value;
        if (kind == kPatYear) {
          y = value;
          // Example with 2024 and a delta of 44: the century is 2000, "30" reads 2030 and "50"
          // reads 1950. Four-digit fields given only two digits are windowed too; text left after
          // the last run is ignored.
          if (digits <= 2 && y < 100) {
            const int century = CurrentYear() / 100 * 100;
            y += y <= GetYearDelta() ? century : century - 100;
          }
        }
        break;
      }
    }
  }
  return true;
}

double TZKTDateFormat::StrToDate(vcl::StringView str) const {
  int y = 0, m = 0, d = 0;
  if (!StrToYMD(str, y, m, d)) return 0;
  // 30 or 31 February becomes the month's last day, 28 in 2023; 29 February 2023 is not moved, so
  // TryEncodeDate fails and 0 is returned.
  if (m == 2 && (d == 30 || d == 31)) d = LastMonthDay(y, m);
  vcl::TDateTime date = 0;
  return vcl::TryEncodeDate(y, m, d, date) ? date : 0;
}

int TZKTDateFormat::DateLength(vcl::StringView text) const {
  int end = 0;
  // The count of characters that the pattern's fields and literals take from the start of text.
  Fields(text, &end);
  return end;
}

int TZKTDateFormat::LastMonthDay(int y, int m) {
  // Out-of-range input gives 31 instead of calling DaysInMonth.
  if (m < 1 || m > 12 || y < vcl::kMinYear || y > vcl::kMaxYear) return 31;
  return vcl::DaysInMonth(y, m);
}

int TZKTDateFormat::CurrentYear() {
  int y = 0, m = 0, d = 0;
  vcl::DecodeDate(vcl::Date(), y, m, d);
  return y;
}

int TZKTDateFormat::GetYearDelta() const {
  if (year_delta_ >= 0) return year_delta_;
  const int window = vcl::FormatSettings().TwoDigitYearCenturyWindow;
  // With a window of 0 or less the delta is 99, so every two-digit year goes to the current
  // century.
  if (window <= 0) return 99;
  // This is (current year - window - 1) modulo 100, kept non-negative by the +199: with 2024 and
  // 50, 1974 gives 73, so 00 to 73 read as 2000s and 74 to 99 as 1900s.
  return ((CurrentYear() - window) % 100 + 199) % 100;
}

// Each of these returns the longest name of a locale list, the first of equal length.
String TZKTDateFormat::GetShortMonthExtend() {
  return Longest(vcl::FormatSettings().ShortMonthNames);
}
String TZKTDateFormat::GetLongMonthExtend() {
  return Longest(vcl::FormatSettings().LongMonthNames);
}
String TZKTDateFormat::GetShortDayExtend() {
  return Longest(vcl::FormatSettings().ShortDayNames);
}
String TZKTDateFormat::GetLongDayExtend() {
  return Longest(vcl::FormatSettings().LongDayNames);
}

// ---- Times ----

VCL_IMPLEMENT_CLASS(TZKTTimeFormat, TZKTDateTimeFormatBase)

VCL_PUBLISH(TZKTTimeFormat, p) {
  using P = TZKTTimeFormat;
  p.Str(u"AMSign", &P::AMSign, &P::SetAMSign).Default(u"am");
  p.Enum(u"Format", &P::Format, &P::SetFormat).Default(tfShortSystem);
  p.Str(u"FormatStr", &P::FormatStr, &P::SetFormatStr);
  p.Str(u"MSign", &P::MSign, &P::SetMSign).Default(u"m");
  p.Str(u"PMSign", &P::PMSign, &P::SetPMSign).Default(u"pm");
}

void TZKTTimeFormat::Assign(const vcl::TPersistent* source) {
  if (const auto* other = dynamic_cast<const TZKTTimeFormat*>(source)) {
    // The five setters run between BeginUpdate and EndUpdate(true).
    BeginUpdate();
    SetFormat(other->format_);
    SetFormatStr(other->FormatStr());
    SetAMSign(other->am_sign_);
    SetPMSign(other->pm_sign_);
    SetMSign(other->m_sign_);
    EndUpdate(true);
    return;
  }
  TZKTObject::Assign(source);
}

String TZKTTimeFormat::GetFormatStr() const {
  const vcl::TFormatSettings& fs = vcl::FormatSettings();
  if (format_ == tfShortSystem) return FromSystemPattern(fs.ShortTimeFormat, true);
  if (format_ == tfLongSystem) return FromSystemPattern(fs.LongTimeFormat, true);
  // Only ':' and the first "AMPM" (any case) are rewritten, so "hh:mm ampm" gives "hh:mm t";
  // "AM/PM" stays as literal letters here, unlike in the system patterns.
  String out;
  for (char16_t c : FormatStr()) out += c == u':' ? fs.TimeSeparator : c;
  const String upper = vcl::UpperCase(out);
  const size_t at = upper.find(u"AMPM");
  if (at != String::npos) out.replace(at, 4, u"t");
  return out;
}

// A pattern is 12-hour exactly when it holds a lowercase h run.
bool TZKTTimeFormat::Is12Hour() const {
  for (const TZKTPatRun& run : Runs())
    if (PatKind(run.Type) == kPatHour12) return true;
  return false;
}

bool TZKTTimeFormat::IsFieldLetter(char16_t c) const {
  const char16_t u = AsciiUpper(c);
  return u == u'H' || u == u'M' || u == u'S' || u == u'T';
}

TZKTPatRun TZKTTimeFormat::RunFor(char16_t letter, int length) const {
  // One letter gives the group's base code and two or more give base +1, so "sss" is the padded
  // seconds.
  const int two = length >= 2 ? 1 : 0;
  switch (letter) {
    case u'H':
      return {kPatHour + two, length, 0};
    case u'h':
      return {kPatHour12 + two, length, 0};
    case u'M':
    case u'm':
      return {kPatMinute + two, length, 0};
    case u'S':
    case u's':
      return {kPatSecond + two, length, 0};
    case u'T':
    case u't':
      return {kPatAmPm, length, 0};
    default:
      return {kPatLiteral, 1, letter};
  }
}

int TZKTTimeFormat::FieldExtent(const TZKTPatRun& run, vcl::StringView text, int i) const {
  const size_t at = static_cast<size_t>(i);
  if (run.Type == kPatAmPm) {
    // In a 24-hour pattern the t field takes no text.
    if (!Is12Hour()) return 0;
    const size_t pm = StartsWithName(text, at, pm_sign_) ? pm_sign_.size() : 0;
    const size_t am = StartsWithName(text, at, am_sign_) ? am_sign_.size() : 0;
    // When both signs match, the longer one sets the width.
    if (pm || am) return static_cast<int>(std::max(pm, am));
    return LetterRun(text, at);
  }
  return NumberExtent(text, at, 2);
}

String TZKTTimeFormat::TimeToStr(double time) const {
  if (!std::isfinite(time)) return TimeToStr(0, 0, 0);
  // A serial whose magnitude is over 1e9 is treated as 0; the hours, minutes and seconds come from
  // the millisecond of the day, so 0.75 gives 18, 0 and 0.
  const vcl::DateTimeParts parts = vcl::SplitDateTime(std::fabs(time) > 1e9 ? 0 : time);
  const int64_t ms = parts.MillisecondOfDay;
  return TimeToStr(static_cast<int>(ms / 3600000), static_cast<int>(ms / 60000 % 60),
                   static_cast<int>(ms / 1000 % 60));
}

String TZKTTimeFormat::TimeToStr(int h, int m, int s) const {
  const bool twelve = Is12Hour();
  const String& sign = h >= 12 ? pm_sign_ : am_sign_;
  // 0 gives 12, 13 gives 1, 12 stays 12; the sign is the PM one from hour 12 on.
  const int h12 = h % 12 == 0 ? 12 : h % 12;
  bool marked = false;
  String out;
  for (const TZKTPatRun& run : Runs()) {
    switch (run.Type) {
      case kPatLiteral:
        out += run.Literal;
        break;
      case kPatHour:
        out += vcl::IntToStr(h);
        break;
      case kPatHour + 1:
        out += Padded(h, 2);
        break;
      case kPatHour12:
        out += vcl::IntToStr(h12);
        break;
      case kPatHour12 + 1:
        out += Padded(h12, 2);
        break;
      case kPatMinute:
        out += vcl::IntToStr(m);
        break;
      case kPatMinute + 1:
        out += Padded(m, 2);
        break;
      case kPatSecond:
        out += vcl::IntToStr(s);
        break;
      case kPatSecond + 1:
        out += Padded(s, 2);
        break;
      case kPatAmPm:
        if (twelve) out += sign;
        marked = true;
        break;
      default:
        break;
    }
  }
  // A 12-hour pattern with no t run still gets its sign after a space: "h:mm" with 13:05 gives
  // "1:05 pm".
  if (twelve && !marked) out += u' ' + sign;
  return out;
}

String TZKTTimeFormat::RemoveAMPM(vcl::StringView str) const {
  String s(str);
  // At most one sign is removed, PM checked first, together with one space before it: "1:05 pm"
  // gives "1:05".
  for (const String* sign : {&pm_sign_, &am_sign_}) {
    if (sign->empty() || s.size() < sign->size()) continue;
    const size_t at = s.size() - sign->size();
    if (!StartsWithName(s, at, *sign)) continue;
    s.erase(at);
    if (!s.empty() && s.back() == u' ') s.pop_back();
    break;
  }
  return s;
}

bool TZKTTimeFormat::StrToHMS(vcl::StringView str, int& h, int& m, int& s, bool& pm) const {
  h = m = s = 0;
  pm = false;
  const bool twelve = Is12Hour();
  bool marked = false;
  size_t i = 0;
  String text(str);
  for (const TZKTPatRun& run : Runs()) {
    // Literals take one character each, unchecked, as in Fields.
    if (run.Type == kPatLiteral) {
      if (i < text.size()) ++i;
      continue;
    }
    if (run.Type == kPatAmPm) {
      marked = true;
      if (!twelve) continue;
      while (i < text.size() && text[i] == u' ') ++i;
      // After spaces a t run needs a sign; the PM sign is tried before the AM sign.
      if (StartsWithName(text, i, pm_sign_)) {
        pm = true;
        i += pm_sign_.size();
      } else if (StartsWithName(text, i, am_sign_)) {
        i += am_sign_.size();
      } else {
        return false;
      }
      continue;
    }
    int value = 0, digits = 0;
    const int extent = NumberExtent(text, i, 2, &value, &digits);
    if (extent < 0 || digits == 0) return false;
    i += static_cast<size_t>(extent);
    switch (PatKind(run.Type)) {
      case kPatHour:
        h = value;
        break;
      case kPatHour12:
        h = value;
        break;
      case kPatMinute:
        m = value;
        break;
      case kPatSecond:
        s = value;
        break;
      default:
        break;
    }
  }
  // Without a t run, whatever follows the last field must trim to nothing, the PM sign or the AM
  // sign. Example "1:05 pm" with "h:mm": 1, ':', 05, then " pm" trims to "pm" and sets pm.
  if (twelve && !marked) {
    const String rest = text.substr(std::min(i, text.size()));
    const String trimmed = vcl::Trim(rest);
    if (!trimmed.empty() && vcl::SameText(trimmed, pm_sign_))
      pm = true;
    else if (!trimmed.empty() && !vcl::SameText(trimmed, am_sign_))
      return false;
  }
  // The hour range follows the pattern: 1 to 12 for 12-hour, 0 to 23 otherwise.
  if (twelve ? (h < 1 || h > 12) : h > 23) return false;
  return m <= 59 && s <= 59;
}

bool TZKTTimeFormat::StrToHMS24(vcl::StringView str, int& h, int& m, int& s) const {
  bool pm = false;
  if (!StrToHMS(str, h, m, s, pm)) return false;
  // h % 12 sends 12 to 0 before PM adds 12: "12 am" gives 0, "12 pm" gives 12, "1 pm" gives 13.
  if (Is12Hour()) h = h % 12 + (pm ? 12 : 0);
  return true;
}

double TZKTTimeFormat::StrToTime(vcl::StringView str) const {
  int h = 0, m = 0, s = 0;
  vcl::TDateTime time = 0;
  // -1 marks failure, since 0 is midnight.
  if (!StrToHMS24(str, h, m, s) || !vcl::TryEncodeTime(h, m, s, 0, time)) return -1;
  return time;
}

}  // namespace zkt
