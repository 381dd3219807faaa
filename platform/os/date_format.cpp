/*
 * Turns TDateTime values into text by a pattern, and reads dates and times back from text.
 * DateTimeWriter decodes the value once, then walks the pattern. At each position it measures the
 * run of one letter, ignoring case, and emits a field; pattern fields taken from the settings are
 * expanded recursively under a depth limit. Parsing goes through Scanner, which skips spaces
 * before each token. ScanDate takes two or three numbers in the order the short date format
 * implies, and ScanTime takes hour, minute, second and milliseconds with an optional am/pm marker.
 * The Try functions require the whole text to be consumed, and the Str forms turn a failure into
 * EConvertError through OrRaise.
 */
#include "platform/os/date_format.h"

#include <cmath>

namespace vcl {
namespace {

// Only ASCII letters are folded, so the field letters and the am/pm tests are ASCII-only.
char16_t Lower(char16_t c) {
  return c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c;
}

// This needs at <= text.size(), because the subtraction is unsigned. An empty prefix never
// matches, so an empty locale marker string is simply skipped.
bool StartsWithText(StringView text, size_t at, StringView prefix) {
  if (prefix.empty() || text.size() - at < prefix.size()) return false;
  return SameText(text.substr(at, prefix.size()), prefix);
}

// Left-pads with zeros and never truncates: Padded(7, 2) is "07", while Padded(2024, 2) stays
// "2024".
String Padded(int value, int digits) {
  String text = IntToStr(value);
  if (static_cast<int>(text.size()) < digits) text.insert(0, digits - text.size(), u'0');
  return text;
}

// Counts the characters from at that equal format[at] ignoring case, so "dDd" gives 3. The result
// is at least 1 whenever at < format.size().
size_t RunLength(StringView format, size_t at) {
  size_t end = at;
  while (end < format.size() && Lower(format[end]) == Lower(format[at])) ++end;
  return end - at;
}

// Quoted text is skipped, and the whole pattern is searched, so an hour field before the marker
// ("hh:nn am/pm") is still written in 12-hour form.
bool HasAmPmField(StringView format) {
  char16_t quote = 0;
  for (size_t i = 0; i < format.size(); ++i) {
    const char16_t c = format[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == u'"' || c == u'\'') {
      quote = c;
    } else if (StartsWithText(format, i, u"am/pm") || StartsWithText(format, i, u"a/p") ||
               StartsWithText(format, i, u"ampm")) {
      return true;
    }
  }
  return false;
}

class DateTimeWriter {
 public:
  // Decoding may raise EConvertError for a value outside the calendar.
  DateTimeWriter(TDateTime value, const TFormatSettings& settings) : settings_(settings) {
    DecodeDate(value, year_, month_, day_);
    DecodeTime(value, hour_, minute_, second_, millisecond_);
    dayOfWeek_ = DayOfWeek(value);
  }

  // Nested patterns (c, ddddd, t …) taken from the settings are expanded once more at most,
  // so settings that name themselves cannot recurse without end.
  void Write(StringView format, int depth) {
    // The top level is depth 0. A chain of nested expansions stops at depth 3, which writes
    // nothing.
    if (depth > 2) return;
    // Decided per pattern, so a nested settings pattern picks its own 12-hour mode.
    const bool twelveHour = HasAmPmField(format);
    bool lastWasHour = false;
    size_t i = 0;
    while (i < format.size()) {
      const char16_t c = format[i];
      const char16_t letter = Lower(c);
      size_t run = RunLength(format, i);
      bool isHour = false;
      // The quoted text is copied without the quotes, and a doubled quote writes nothing. An
      // unclosed quote takes the rest of the pattern; i then passes the end, and the loop stops.
      if (c == u'"' || c == u'\'') {
        const size_t end = format.find(c, i + 1);
        const size_t stop = end == StringView::npos ? format.size() : end;
        out_ += format.substr(i + 1, stop - i - 1);
        i = stop + 1;
        continue;
      }
      if (StartsWithText(format, i, u"am/pm") || StartsWithText(format, i, u"a/p")) {
        const bool full = StartsWithText(format, i, u"am/pm");
        const size_t length = full ? 5 : 3;
        // The marker keeps the case the pattern gives it.
        const StringView marker =
            format.substr(i + (hour_ < 12 ? 0 : (full ? 3 : 2)), full ? 2 : 1);
        out_ += marker;
        i += length;
        continue;
      }
      if (StartsWithText(format, i, u"ampm")) {
        out_ += hour_ < 12 ? settings_.TimeAMString : settings_.TimePMString;
        i += 4;
        continue;
      }
      switch (letter) {
        case u'c':
          Write(settings_.ShortDateFormat, depth + 1);
          if (hour_ || minute_ || second_ || millisecond_) {
            out_ += u' ';
            Write(settings_.LongTimeFormat, depth + 1);
          }
          // A run of 1 makes "cc" write the full date-time twice.
          run = 1;
          break;
        case u'd':
          // Runs longer than six consume six, and the rest start a new run: "ddddddd" writes the
          // long date, then the day.
          run = std::min<size_t>(run, 6);
          if (run <= 2)
            out_ += Padded(day_, static_cast<int>(run));
          else if (run == 3)
            out_ += settings_.ShortDayNames[dayOfWeek_ - 1];
          else if (run == 4)
            out_ += settings_.LongDayNames[dayOfWeek_ - 1];
          else
            Write(run == 5 ? settings_.ShortDateFormat : settings_.LongDateFormat, depth + 1);
          break;
        case u'm':
          run = std::min<size_t>(run, 4);
          // "hh:mm" writes minutes, because the colon keeps lastWasHour set. "mmm" after an hour
          // is still a month name.
          if (lastWasHour && run <= 2)
            out_ += Padded(minute_, static_cast<int>(run));
          else if (run <= 2)
            out_ += Padded(month_, static_cast<int>(run));
          else if (run == 3)
            out_ += settings_.ShortMonthNames[month_ - 1];
          else
            out_ += settings_.LongMonthNames[month_ - 1];
          break;
        case u'y':
          // The run is not clamped. A run of one or two writes the year modulo 100, padded to two
          // digits, and any longer run writes it padded to four: year 5 gives "05" or "0005".
          out_ += run <= 2 ? Padded(year_ % 100, 2) : Padded(year_, 4);
          break;
        case u'h': {
          run = std::min<size_t>(run, 2);
          int hour = hour_;
          // Maps 0 to 12, 13 to 1, and keeps 12 as 12.
          if (twelveHour) hour = hour % 12 == 0 ? 12 : hour % 12;
          out_ += Padded(hour, static_cast<int>(run));
          isHour = true;
          break;
        }
        case u'n':
          run = std::min<size_t>(run, 2);
          out_ += Padded(minute_, static_cast<int>(run));
          break;
        case u's':
          run = std::min<size_t>(run, 2);
          out_ += Padded(second_, static_cast<int>(run));
          break;
        case u'z':
          // A run of three or more consumes three and pads to three digits; shorter runs consume a
          // single z each.
          run = run >= 3 ? 3 : 1;
          out_ += Padded(millisecond_, static_cast<int>(run));
          break;
        case u't':
          run = std::min<size_t>(run, 2);
          Write(run == 1 ? settings_.ShortTimeFormat : settings_.LongTimeFormat, depth + 1);
          break;
        case u'/':
          out_ += settings_.DateSeparator;
          run = 1;
          break;
        case u':':
          out_ += settings_.TimeSeparator;
          run = 1;
          break;
        // Any other character, digits included, is copied as is, one at a time.
        default:
          out_ += c;
          run = 1;
          break;
      }
      // An hour field stays "last" across separators and spaces until the next field.
      if (isHour)
        lastWasHour = true;
      else if (letter >= u'a' && letter <= u'z')
        lastWasHour = false;
      // The quote and marker branches continue before this point, so they neither set nor clear
      // lastWasHour.
      i += run;
    }
  }

  String Result() const { return out_; }

 private:
  const TFormatSettings& settings_;
  int year_ = 0, month_ = 0, day_ = 0, hour_ = 0, minute_ = 0, second_ = 0, millisecond_ = 0;
  int dayOfWeek_ = 1;
  String out_;
};

// Reads a date or time text from left to right.
class Scanner {
 public:
  // Holds a view, so the text must outlive the scanner.
  explicit Scanner(StringView text) : text_(text) {}

  void SkipSpaces() {
    while (pos_ < text_.size() && text_[pos_] == u' ') ++pos_;
  }
  bool AtEnd() const { return pos_ >= text_.size(); }

  // At most nine digits, so the value always fits.
  bool Number(int& value, int& digits) {
    SkipSpaces();
    value = 0;
    digits = 0;
    while (pos_ < text_.size() && text_[pos_] >= u'0' && text_[pos_] <= u'9') {
      if (++digits > 9) return false;
      value = value * 10 + (text_[pos_++] - u'0');
    }
    return digits > 0;
  }
  // Skipping spaces first lets "1 / 2" read like "1/2".
  bool Char(char16_t c) {
    SkipSpaces();
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  bool Text(StringView word) {
    SkipSpaces();
    if (!StartsWithText(text_, pos_, word)) return false;
    pos_ += word.size();
    return true;
  }
  size_t Position() const { return pos_; }
  void SetPosition(size_t pos) { pos_ = pos; }

 private:
  StringView text_;
  size_t pos_ = 0;
};

enum class DateOrder { MonthDayYear, DayMonthYear, YearMonthDay };

// The first y, m or d in the pattern decides: "dd/mm/yyyy" gives DayMonthYear. Year-first always
// means month second. A pattern with none of the letters falls back to MonthDayYear.
DateOrder OrderOf(StringView shortDateFormat) {
  for (char16_t c : shortDateFormat) {
    switch (Lower(c)) {
      case u'y':
        return DateOrder::YearMonthDay;
      case u'm':
        return DateOrder::MonthDayYear;
      case u'd':
        return DateOrder::DayMonthYear;
      default:
        break;
    }
  }
  return DateOrder::MonthDayYear;
}

// With the current year 2024 and a window of 50, the base is 1974: 30 becomes 1930, which is below
// the base, so it moves to 2030, while 80 stays 1980. A window of 0 just adds the current century.
int WindowedYear(int year, const TFormatSettings& settings) {
  int currentYear = 0, month = 0, day = 0;
  DecodeDate(Now(), currentYear, month, day);
  const int centuryBase = currentYear - settings.TwoDigitYearCenturyWindow;
  year += centuryBase / 100 * 100;
  if (settings.TwoDigitYearCenturyWindow > 0 && year < centuryBase) year += 100;
  return year;
}

bool ScanDate(Scanner& scanner, TDateTime& value, const TFormatSettings& settings) {
  int numbers[3] = {};
  int digits[3] = {};
  int count = 0;
  // A lone number is not a date. TryStrToDateTime then rereads the text as a time.
  if (!scanner.Number(numbers[0], digits[0])) return false;
  count = 1;
  while (count < 3) {
    const size_t before = scanner.Position();
    if (!scanner.Char(settings.DateSeparator)) break;
    if (!scanner.Number(numbers[count], digits[count])) {
      // Restoring the position leaves the separator unread, so the optional trailing separator
      // below can take it.
      scanner.SetPosition(before);
      break;
    }
    ++count;
  }
  if (count < 2) return false;
  // A separator may end the date ("1/2/").
  scanner.Char(settings.DateSeparator);
  // The default of 4 digits keeps a two-number date's current year out of the window.
  int year = 0, month = 0, day = 0, yearDigits = 4;
  const DateOrder order = OrderOf(settings.ShortDateFormat);
  // Two numbers are always month and day, or day and month; a year-first order reads them as month
  // then day.
  if (count == 2) {
    int currentMonth = 0, currentDay = 0;
    DecodeDate(Now(), year, currentMonth, currentDay);
    if (order == DateOrder::DayMonthYear) {
      day = numbers[0];
      month = numbers[1];
    } else {
      month = numbers[0];
      day = numbers[1];
    }
  } else {
    switch (order) {
      case DateOrder::MonthDayYear:
        month = numbers[0], day = numbers[1], year = numbers[2], yearDigits = digits[2];
        break;
      case DateOrder::DayMonthYear:
        day = numbers[0], month = numbers[1], year = numbers[2], yearDigits = digits[2];
        break;
      case DateOrder::YearMonthDay:
        year = numbers[0], month = numbers[1], day = numbers[2], yearDigits = digits[0];
        break;
    }
    if (yearDigits <= 2) year = WindowedYear(year, settings);
  }
  // TryEncodeDate checks the ranges, so "2/30" fails.
  return TryEncodeDate(year, month, day, value);
}

// 0 = no marker, 1 = am, 2 = pm.
int ScanAmPm(Scanner& scanner, const TFormatSettings& settings) {
  const StringView am[] = {settings.TimeAMString, u"am", u"a"};
  const StringView pm[] = {settings.TimePMString, u"pm", u"p"};
  for (int i = 0; i < 3; ++i) {
    if (scanner.Text(am[i])) return 1;
    if (scanner.Text(pm[i])) return 2;
  }
  return 0;
}

bool ScanTime(Scanner& scanner, TDateTime& value, const TFormatSettings& settings) {
  int marker = ScanAmPm(scanner, settings);
  int hour = 0, minute = 0, second = 0, millisecond = 0, digits = 0;
  if (!scanner.Number(hour, digits)) return false;
  if (scanner.Char(settings.TimeSeparator)) {
    if (!scanner.Number(minute, digits)) return false;
    if (scanner.Char(settings.TimeSeparator)) {
      if (!scanner.Number(second, digits)) return false;
      if (scanner.Char(settings.DecimalSeparator) || scanner.Char(u'.')) {
        // More than three fraction digits fail. Shorter ones are scaled: ".5" is 500 ms, and ".05"
        // is 50.
        if (!scanner.Number(millisecond, digits) || digits > 3) return false;
        for (; digits < 3; ++digits) millisecond *= 10;
      }
    }
  }
  if (marker == 0) marker = ScanAmPm(scanner, settings);
  if (marker != 0) {
    // With a marker, hour 0 or 13 fails. 12 am becomes 0, 12 pm stays 12, and 1 pm becomes 13.
    if (hour < 1 || hour > 12) return false;
    hour = hour % 12 + (marker == 2 ? 12 : 0);
  }
  return TryEncodeTime(hour, minute, second, millisecond, value);
}

template <typename Parse>
TDateTime OrRaise(StringView text, Parse parse) {
  TDateTime value = 0;
  if (!parse(text, value)) {
    throw EConvertError(u"'" + String(text) + u"' is not a valid date or time");
  }
  return value;
}

}  // namespace

String FormatDateTime(StringView format, TDateTime value, const TFormatSettings& settings) {
  DateTimeWriter writer(value, settings);
  // An empty pattern means "c".
  writer.Write(format.empty() ? u"c" : format, 0);
  return writer.Result();
}

String DateToStr(TDateTime value, const TFormatSettings& settings) {
  return FormatDateTime(u"ddddd", value, settings);
}

String TimeToStr(TDateTime value, const TFormatSettings& settings) {
  return FormatDateTime(u"tt", value, settings);
}

String DateTimeToStr(TDateTime value, const TFormatSettings& settings) {
  return FormatDateTime(u"c", value, settings);
}

bool TryStrToDate(StringView text, TDateTime& value, const TFormatSettings& settings) {
  Scanner scanner(text);
  if (!ScanDate(scanner, value, settings)) return false;
  scanner.SkipSpaces();
  // Trailing spaces are allowed, but any other trailing text fails.
  return scanner.AtEnd();
}

bool TryStrToTime(StringView text, TDateTime& value, const TFormatSettings& settings) {
  Scanner scanner(text);
  if (!ScanTime(scanner, value, settings)) return false;
  scanner.SkipSpaces();
  return scanner.AtEnd();
}

bool TryStrToDateTime(StringView text, TDateTime& value, const TFormatSettings& settings) {
  Scanner scanner(text);
  TDateTime date = 0;
  // "10:30" fails as a date because a lone number is not one, so it is parsed again from the start
  // as a time.
  if (!ScanDate(scanner, date, settings)) return TryStrToTime(text, value, settings);
  scanner.SkipSpaces();
  TDateTime time = 0;
  if (!scanner.AtEnd()) {
    if (!ScanTime(scanner, time, settings)) return false;
    scanner.SkipSpaces();
    if (!scanner.AtEnd()) return false;
  }
  // A date with no time gets time 0, that is midnight.
  value = ComposeDateTime(date, time);
  return true;
}

TDateTime StrToDate(StringView text, const TFormatSettings& settings) {
  return OrRaise(text, [&](StringView t, TDateTime& v) { return TryStrToDate(t, v, settings); });
}

TDateTime StrToTime(StringView text, const TFormatSettings& settings) {
  return OrRaise(text, [&](StringView t, TDateTime& v) { return TryStrToTime(t, v, settings); });
}

TDateTime StrToDateTime(StringView text, const TFormatSettings& settings) {
  return OrRaise(text,
                 [&](StringView t, TDateTime& v) { return TryStrToDateTime(t, v, settings); });
}

}  // namespace vcl
