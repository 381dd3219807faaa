/*
 * Builds TFormatSettings from a C library locale and holds the process-wide copy. ProcessSettings
 * fills it on first use from the first non-empty of LC_ALL, LC_TIME and LANG. It falls back to
 * DefaultFormatSettings when there is no name, when the name is C/POSIX, or when the locale cannot
 * be opened. FormatSettings, SetFormatSettings and ScopedFormatSettings all act on that one
 * object. FormatSettingsFromLocale reads names and separators through nl_langinfo_l, converts the
 * strftime date and time patterns, and takes currency conventions from localeconv.
 */
#include "platform/os/format_settings.h"

#include <langinfo.h>
#include <locale.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace vcl {
namespace {

template <size_t N>
std::array<String, N> AsciiNames(const char* const (&names)[N]) {
  std::array<String, N> result;
  for (size_t i = 0; i < N; ++i) result[i] = AsciiToString(names[i]);
  return result;
}

// Owns a locale_t from newlocale and frees it once on destruction; copies are deleted. A null
// handle means the locale could not be opened, so Valid is checked before Item or Get are used.
class LocaleHandle {
 public:
  explicit LocaleHandle(const char* name) : locale_(newlocale(LC_ALL_MASK, name, nullptr)) {}
  ~LocaleHandle() {
    if (locale_) freelocale(locale_);
  }
  LocaleHandle(const LocaleHandle&) = delete;
  LocaleHandle& operator=(const LocaleHandle&) = delete;
  bool Valid() const { return locale_ != nullptr; }
  String Item(nl_item item) const { return Utf8ToString(nl_langinfo_l(item, locale_)); }
  locale_t Get() const { return locale_; }

 private:
  locale_t locale_;
};

// Returns the first character outside double quotes that is not a letter, a space or a quote.
// "dd.mm.yyyy" gives '.', and a pattern with no such character gives fallback.
char16_t FirstSeparator(StringView format, char16_t fallback) {
  bool quoted = false;
  for (char16_t c : format) {
    if (c == u'"') quoted = !quoted;
    if (!quoted && c != u'"' && c != u' ' && !(c >= u'a' && c <= u'z') && !(c >= u'A' && c <= u'Z'))
      return c;
  }
  return fallback;
}

// Orders the long form like the short one: day first, month first or year first.
String LongDateLike(StringView shortFormat) {
  // A letter that is absent finds npos, the largest value, so it counts as coming last.
  // "yyyy-mm-dd" picks year first, "dd/mm/yyyy" day first, and "mm/dd/yy" falls through to month
  // first.
  const size_t day = shortFormat.find(u'd'), month = shortFormat.find(u'm'),
               year = shortFormat.find(u'y');
  if (year < day && year < month) return u"yyyy mmmm d, dddd";
  if (day < month) return u"dddd, d mmmm yyyy";
  return u"dddd, mmmm d, yyyy";
}

// Drops the seconds field and the separator in front of it.
String WithoutSeconds(StringView timeFormat) {
  String result(timeFormat);
  const size_t seconds = result.find(u"ss");
  // Erases "ss" together with the one character before it, so "hh:nn:ss AMPM" becomes "hh:nn
  // AMPM". Seconds at the very start have no separator in front and are kept.
  if (seconds == String::npos || seconds == 0) return result;
  result.erase(seconds - 1, 3);
  return result;
}

int CurrencyFormatFrom(bool precedes, bool space) {
  return precedes ? (space ? 2 : 0) : (space ? 3 : 1);
}

int NegCurrFormatFrom(bool precedes, bool space, int signPosition) {
  // Rows: symbol before without and with space, after without and with space; columns: the
  // C library's sign positions 0 (parentheses) to 4.
  static constexpr int kTable[4][5] = {
      {0, 1, 3, 1, 2}, {14, 9, 11, 9, 12}, {4, 5, 7, 6, 7}, {15, 8, 10, 13, 10}};
  const int row = (precedes ? 0 : 2) + (space ? 1 : 0);
  // A sign position outside 0..4, such as the CHAR_MAX the C library uses for unspecified, takes
  // column 1. Example: symbol before with a space and position 1 is row 1, column 1, code 9, "-$
  // 1".
  return kTable[row][signPosition >= 0 && signPosition <= 4 ? signPosition : 1];
}

void FillCurrency(locale_t locale, TFormatSettings& settings) {
  // localeconv reads the calling thread's locale, so the handle is installed with uselocale only
  // for the read and the previous locale is put back. Every field is copied out of conv before
  // that restore.
  const locale_t previous = uselocale(locale);
  const lconv* conv = localeconv();
  settings.CurrencyString = Utf8ToString(conv->currency_symbol);
  const bool positivePrecedes = conv->p_cs_precedes == 1;
  const bool negativePrecedes = conv->n_cs_precedes == 1;
  settings.CurrencyFormat = CurrencyFormatFrom(positivePrecedes, conv->p_sep_by_space == 1);
  settings.NegCurrFormat =
      NegCurrFormatFrom(negativePrecedes, conv->n_sep_by_space == 1, conv->n_sign_posn);
  // CHAR_MAX means the locale gives no currency decimals, so the default of 2 stays.
  if (conv->frac_digits != CHAR_MAX) settings.CurrencyDecimals = conv->frac_digits;
  uselocale(previous);
}

bool IsPlainCLocale(const char* name) {
  // Null, empty, C, POSIX and names starting with "C." (as in "C.UTF-8") all count as the plain C
  // locale.
  return name == nullptr || *name == 0 || std::strcmp(name, "C") == 0 ||
         std::strcmp(name, "POSIX") == 0 || std::strncmp(name, "C.", 2) == 0;
}

const char* EnvironmentLocaleName() {
  for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return value;
  }
  return nullptr;
}

TFormatSettings& ProcessSettings() {
  // Initialised once, on the first call, as a function-local static. FormatSettings and
  // SetFormatSettings share this object, so a replacement is seen by every later reader.
  static TFormatSettings settings = [] {
    TFormatSettings fromLocale;
    const char* name = EnvironmentLocaleName();
    if (!IsPlainCLocale(name) && FormatSettingsFromLocale(name, fromLocale)) return fromLocale;
    return DefaultFormatSettings();
  }();
  return settings;
}

}  // namespace

TFormatSettings DefaultFormatSettings() {
  static const char* const kLongMonths[12] = {"January",   "February", "March",    "April",
                                              "May",       "June",     "July",     "August",
                                              "September", "October",  "November", "December"};
  static const char* const kShortMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  static const char* const kLongDays[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                           "Thursday", "Friday", "Saturday"};
  static const char* const kShortDays[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  TFormatSettings settings;
  settings.ShortDateFormat = u"m/d/yyyy";
  settings.LongDateFormat = u"dddd, mmmm d, yyyy";
  settings.ShortTimeFormat = u"h:mm AMPM";
  settings.LongTimeFormat = u"h:mm:ss AMPM";
  settings.LongMonthNames = AsciiNames(kLongMonths);
  settings.ShortMonthNames = AsciiNames(kShortMonths);
  settings.LongDayNames = AsciiNames(kLongDays);
  settings.ShortDayNames = AsciiNames(kShortDays);
  settings.TimeAMString = u"AM";
  settings.TimePMString = u"PM";
  settings.CurrencyString = u"$";
  return settings;
}

bool FormatSettingsFromLocale(const char* localeName, TFormatSettings& settings) {
  const LocaleHandle locale(localeName ? localeName : "");
  if (!locale.Valid()) return false;
  settings = TFormatSettings{};
  const String radix = locale.Item(RADIXCHAR);
  const String thousands = locale.Item(THOUSEP);
  settings.DecimalSeparator = radix.empty() ? u'.' : radix[0];
  // When the locale has no thousands separator, the decimal separator decides: ',' gives '.',
  // anything else gives ','. The list separator likewise avoids a decimal comma.
  settings.ThousandSeparator =
      !thousands.empty() ? thousands[0] : (settings.DecimalSeparator == u',' ? u'.' : u',');
  settings.ListSeparator = settings.DecimalSeparator == u',' ? u';' : u',';
  settings.ShortDateFormat = StrftimeToDateFormat(nl_langinfo_l(D_FMT, locale.Get()));
  settings.LongDateFormat = LongDateLike(settings.ShortDateFormat);
  settings.DateSeparator = FirstSeparator(settings.ShortDateFormat, u'/');
  settings.LongTimeFormat = StrftimeToDateFormat(nl_langinfo_l(T_FMT, locale.Get()));
  settings.ShortTimeFormat = WithoutSeconds(settings.LongTimeFormat);
  settings.TimeSeparator = FirstSeparator(settings.LongTimeFormat, u':');
  for (int i = 0; i < 12; ++i) {
    settings.LongMonthNames[i] = locale.Item(MON_1 + i);
    settings.ShortMonthNames[i] = locale.Item(ABMON_1 + i);
  }
  for (int i = 0; i < 7; ++i) {
    settings.LongDayNames[i] = locale.Item(DAY_1 + i);
    settings.ShortDayNames[i] = locale.Item(ABDAY_1 + i);
  }
  settings.TimeAMString = locale.Item(AM_STR);
  settings.TimePMString = locale.Item(PM_STR);
  FillCurrency(locale.Get(), settings);
  return true;
}

const TFormatSettings& FormatSettings() {
  return ProcessSettings();
}

void SetFormatSettings(const TFormatSettings& settings) {
  ProcessSettings() = settings;
}

// Copies the current settings before installing the new ones, so nested scopes restore in reverse
// order as their destructors run.
ScopedFormatSettings::ScopedFormatSettings(const TFormatSettings& settings)
    : previous_(FormatSettings()) {
  SetFormatSettings(settings);
}

ScopedFormatSettings::~ScopedFormatSettings() {
  SetFormatSettings(previous_);
}

// Gathers literal text into a pending run and turns each conversion into a field. A run holding an
// ASCII letter is quoted so that its letters are not read as fields. Bytes are widened one by one,
// so multi-byte UTF-8 text is not decoded. Examples: "%d.%m.%Y" gives "dd.mm.yyyy", "%-d/%-m/%Y"
// gives "d/m/yyyy", and "%H:%M:%S" gives "hh:nn:ss".
String StrftimeToDateFormat(std::string_view pattern) {
  String result;
  String literal;
  const auto flushLiteral = [&] {
    if (literal.empty()) return;
    bool needsQuotes = false;
    for (char16_t c : literal) needsQuotes |= (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    result += needsQuotes ? u"\"" + literal + u"\"" : literal;
    literal.clear();
  };
  const auto emit = [&](const char16_t* field) {
    flushLiteral();
    result += field;
  };
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '%') {
      literal += static_cast<char16_t>(static_cast<unsigned char>(pattern[i]));
      continue;
    }
    bool unpadded = false;
    // GNU flags and widths, then the E and O modifiers.
    while (i + 1 < pattern.size() && std::strchr("-_0^#123456789EO", pattern[i + 1])) {
      // Only the '-' flag changes the output, by dropping zero padding; the other flags and any
      // width are skipped.
      unpadded |= pattern[i + 1] == '-';
      ++i;
    }
    if (++i >= pattern.size()) break;
    switch (pattern[i]) {
      case 'd':
        emit(unpadded ? u"d" : u"dd");
        break;
      case 'e':
        emit(u"d");
        break;
      case 'm':
        emit(unpadded ? u"m" : u"mm");
        break;
      case 'y':
        emit(u"yy");
        break;
      case 'Y':
        emit(u"yyyy");
        break;
      case 'H':
      case 'I':
        emit(unpadded ? u"h" : u"hh");
        break;
      case 'k':
      case 'l':
        emit(u"h");
        break;
      case 'M':
        emit(unpadded ? u"n" : u"nn");
        break;
      case 'S':
        emit(unpadded ? u"s" : u"ss");
        break;
      case 'p':
      case 'P':
        emit(u"AMPM");
        break;
      case 'b':
      case 'h':
        emit(u"mmm");
        break;
      case 'B':
        emit(u"mmmm");
        break;
      case 'a':
        emit(u"ddd");
        break;
      case 'A':
        emit(u"dddd");
        break;
      case 'D':
        emit(u"mm/dd/yy");
        break;
      case 'F':
        emit(u"yyyy-mm-dd");
        break;
      case 'T':
        emit(u"hh:nn:ss");
        break;
      case 'R':
        emit(u"hh:nn");
        break;
      case 'r':
        emit(u"hh:nn:ss AMPM");
        break;
      // %%, %n and %t go into the literal run, so they are quoted only when letters share that
      // run.
      case '%':
        literal += u'%';
        break;
      case 'n':
      case 't':
        literal += u' ';
        break;
      default:
        break;  // fields without a counterpart (zone, week number …) are left out
    }
  }
  flushLiteral();
  return result;
}

}  // namespace vcl
