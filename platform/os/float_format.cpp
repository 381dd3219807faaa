#include "platform/os/float_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace vcl {
namespace {

// A finite value as significant digits: value = 0.digits × 10^exponent.
struct Decimal {
  std::string digits;  // no leading or trailing zeros; empty for zero
  int exponent = 0;
  bool negative = false;

  bool IsZero() const { return digits.empty(); }
};

void StripTrailingZeros(Decimal& d) {
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d.exponent = 0;
}

// glibc prints the exact binary value, so 40 digits decide every tie that matters here.
Decimal Exact(double value) {
  Decimal d;
  d.negative = std::signbit(value);
  if (value == 0) return d;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.39e", std::fabs(value));
  const std::string text = buffer;
  const size_t e = text.find('e');
  d.digits = text.substr(0, 1) + text.substr(2, e - 2);
  d.exponent = std::stoi(text.substr(e + 1)) + 1;
  StripTrailingZeros(d);
  return d;
}

Decimal RoundSignificant(Decimal d, int count) {
  if (count < 0 || static_cast<int>(d.digits.size()) <= count) return d;
  const bool up = d.digits[count] >= '5';
  d.digits.resize(count);
  if (up) {
    int i = count - 1;
    while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
    if (i >= 0) {
      ++d.digits[i];
    } else {
      d.digits.insert(d.digits.begin(), '1');
      d.digits.pop_back();
      ++d.exponent;
    }
  }
  StripTrailingZeros(d);
  return d;
}

Decimal RoundDecimals(const Decimal& d, int decimals) {
  if (d.IsZero()) return d;
  const int keep = d.exponent + decimals;
  if (keep > 0) return RoundSignificant(d, keep);
  Decimal result;
  result.negative = d.negative;
  if (keep == 0 && d.digits[0] >= '5') {
    result.digits = "1";
    result.exponent = d.exponent + 1;
  }
  return result;
}

String IntegerDigits(const Decimal& d) {
  String text;
  for (int i = 0; i < d.exponent; ++i)
    text += i < static_cast<int>(d.digits.size()) ? d.digits[i] : u'0';
  return text;
}

String FractionDigits(const Decimal& d, int count) {
  String text;
  for (int i = 0; i < count; ++i) {
    const int index = d.exponent + i;
    text += index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[index] : u'0';
  }
  return text;
}

String Grouped(StringView digits, char16_t separator) {
  String text;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) text += separator;
    text += digits[i];
  }
  return text;
}

String ExponentText(int exponent, int minDigits, bool plusSign) {
  String text = exponent < 0 ? u"-" : (plusSign ? u"+" : u"");
  String number = IntToStr(std::abs(exponent));
  if (static_cast<int>(number.size()) < minDigits)
    number.insert(0, minDigits - number.size(), u'0');
  return text + number;
}

// d.ddd…E±x with `mantissaDigits` significant digits (trailing zeros kept when `pad`).
String Scientific(const Decimal& rounded, int mantissaDigits, bool pad, int exponentDigits,
                  const TFormatSettings& settings) {
  const Decimal d = rounded;
  String text(1, d.IsZero() ? u'0' : static_cast<char16_t>(d.digits[0]));
  String fraction;
  for (int i = 1; i < mantissaDigits; ++i)
    fraction += i < static_cast<int>(d.digits.size()) ? d.digits[i] : u'0';
  if (!pad) {
    while (!fraction.empty() && fraction.back() == u'0') fraction.pop_back();
  }
  if (!fraction.empty()) text += settings.DecimalSeparator + fraction;
  return text + u"E" + ExponentText(d.IsZero() ? 0 : d.exponent - 1, exponentDigits, true);
}

String Fixed(const Decimal& rounded, int decimals, bool grouped, const TFormatSettings& settings) {
  String integer = IntegerDigits(rounded);
  if (integer.empty()) integer = u"0";
  String text = grouped ? Grouped(integer, settings.ThousandSeparator) : integer;
  if (decimals > 0) text += settings.DecimalSeparator + FractionDigits(rounded, decimals);
  return text;
}

String WithSign(const Decimal& rounded, String text) {
  return rounded.negative && !rounded.IsZero() ? u"-" + text : text;
}

String ApplyCurrencyPattern(StringView pattern, StringView number, StringView symbol) {
  String text;
  for (char16_t c : pattern) {
    if (c == u'$')
      text += symbol;
    else if (c == u'1')
      text += number;
    else
      text += c;
  }
  return text;
}

String Currency(const Decimal& rounded, int decimals, const TFormatSettings& settings) {
  static constexpr const char16_t* kPositive[] = {u"$1", u"1$", u"$ 1", u"1 $"};
  static constexpr const char16_t* kNegative[] = {
      u"($1)", u"-$1",  u"$-1",  u"$1-",  u"(1$)", u"-1$",  u"1-$",   u"1$-",
      u"-1 $", u"-$ 1", u"1 $-", u"$ 1-", u"$ -1", u"1- $", u"($ 1)", u"(1 $)"};
  const String number = Fixed(rounded, decimals, true, settings);
  const bool negative = rounded.negative && !rounded.IsZero();
  const StringView pattern = negative ? kNegative[std::clamp(settings.NegCurrFormat, 0, 15)]
                                      : kPositive[std::clamp(settings.CurrencyFormat, 0, 3)];
  return ApplyCurrencyPattern(pattern, number, settings.CurrencyString);
}

std::vector<StringView> SplitSections(StringView format) {
  std::vector<StringView> sections;
  char16_t quote = 0;
  size_t start = 0;
  for (size_t i = 0; i < format.size(); ++i) {
    const char16_t c = format[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == u'"' || c == u'\'') {
      quote = c;
    } else if (c == u';' && sections.size() < 2) {
      sections.push_back(format.substr(start, i - start));
      start = i + 1;
    }
  }
  sections.push_back(format.substr(start));
  return sections;
}

// What a FormatFloat section asks for.
struct SectionLayout {
  int integerPlaces = 0;  // 0 and # before the decimal point
  int minIntegerDigits = 0;
  int fractionPlaces = 0;  // 0 and # after the decimal point
  int minFractionDigits = 0;
  bool grouped = false;
  bool scientific = false;
  bool exponentPlus = false;
  int exponentDigits = 0;
};

bool ExponentAt(StringView s, size_t i) {
  return (s[i] == u'E' || s[i] == u'e') && i + 1 < s.size() &&
         (s[i + 1] == u'+' || s[i + 1] == u'-');
}

SectionLayout Analyse(StringView section) {
  SectionLayout layout;
  int firstZero = -1;
  bool afterPoint = false;
  char16_t quote = 0;
  for (size_t i = 0; i < section.size(); ++i) {
    const char16_t c = section[i];
    if (quote) {
      if (c == quote) quote = 0;
      continue;
    }
    if (c == u'"' || c == u'\'') {
      quote = c;
    } else if (ExponentAt(section, i) && !layout.scientific) {
      layout.scientific = true;
      layout.exponentPlus = section[i + 1] == u'+';
      i += 2;
      while (i < section.size() && section[i] == u'0') ++layout.exponentDigits, ++i;
      --i;
    } else if (layout.scientific) {
      continue;
    } else if (c == u'.') {
      afterPoint = true;
    } else if (c == u',') {
      if (!afterPoint) layout.grouped = true;
    } else if (c == u'0' || c == u'#') {
      if (afterPoint) {
        ++layout.fractionPlaces;
        if (c == u'0') layout.minFractionDigits = layout.fractionPlaces;
      } else {
        if (c == u'0' && firstZero < 0) firstZero = layout.integerPlaces;
        ++layout.integerPlaces;
      }
    }
  }
  // Every integer place from the first 0 to the point is always shown.
  if (firstZero >= 0) layout.minIntegerDigits = layout.integerPlaces - firstZero;
  return layout;
}

String FormatSection(StringView section, const Decimal& exact, bool withMinus,
                     const TFormatSettings& settings) {
  const SectionLayout layout = Analyse(section);
  Decimal rounded;
  int exponent = 0;
  if (layout.scientific) {
    const int integerDigits = std::max(layout.integerPlaces, 1);
    rounded = RoundSignificant(exact, integerDigits + layout.fractionPlaces);
    if (!rounded.IsZero()) {
      exponent = rounded.exponent - integerDigits;
      rounded.exponent = integerDigits;
    }
  } else {
    rounded = RoundDecimals(exact, layout.fractionPlaces);
  }
  String integer = IntegerDigits(rounded);
  if (static_cast<int>(integer.size()) < layout.minIntegerDigits)
    integer.insert(0, layout.minIntegerDigits - integer.size(), u'0');
  if (layout.grouped) integer = Grouped(integer, settings.ThousandSeparator);
  String fraction = FractionDigits(rounded, layout.fractionPlaces);
  while (static_cast<int>(fraction.size()) > layout.minFractionDigits && fraction.back() == u'0')
    fraction.pop_back();

  String text;
  if (withMinus && !rounded.IsZero()) text += u'-';
  bool integerWritten = false, exponentWritten = false;
  size_t fractionIndex = 0;
  bool afterPoint = false;
  for (size_t i = 0; i < section.size(); ++i) {
    const char16_t c = section[i];
    if (c == u'"' || c == u'\'') {
      const size_t end = section.find(c, i + 1);
      const size_t stop = end == StringView::npos ? section.size() : end;
      text += section.substr(i + 1, stop - i - 1);
      i = stop;
    } else if (ExponentAt(section, i) && !exponentWritten) {
      exponentWritten = true;
      text += section[i];
      text += ExponentText(exponent, layout.exponentDigits, layout.exponentPlus);
      i += 2;
      while (i < section.size() && section[i] == u'0') ++i;
      --i;
    } else if ((c == u'0' || c == u'#') && !afterPoint) {
      if (!integerWritten) text += integer;
      integerWritten = true;
    } else if ((c == u'0' || c == u'#') && afterPoint) {
      if (fractionIndex < fraction.size()) text += fraction[fractionIndex++];
    } else if (c == u'.') {
      if (!afterPoint && !fraction.empty()) text += settings.DecimalSeparator;
      afterPoint = true;
    } else if (c == u',') {
      continue;
    } else {
      text += c;
    }
  }
  return text;
}

String NonFinite(double value) {
  if (std::isnan(value)) return u"NAN";
  return value < 0 ? u"-INF" : u"INF";
}

}  // namespace

String FloatToStrF(double value, TFloatFormat format, int precision, int digits,
                   const TFormatSettings& settings) {
  if (!std::isfinite(value)) return NonFinite(value);
  precision = std::clamp(precision, 1, 18);
  digits = std::clamp(digits, 0, 18);
  const Decimal exact = Exact(value);
  switch (format) {
    case ffGeneral: {
      const Decimal rounded = RoundSignificant(exact, precision);
      if (rounded.IsZero()) return u"0";
      if (rounded.exponent > precision || rounded.exponent < -3)
        return WithSign(rounded,
                        Scientific(rounded, precision, false, std::min(digits, 4), settings));
      const int decimals = std::max(0, static_cast<int>(rounded.digits.size()) - rounded.exponent);
      return WithSign(rounded, Fixed(rounded, decimals, false, settings));
    }
    case ffExponent: {
      const Decimal rounded = RoundSignificant(exact, precision);
      return WithSign(rounded, Scientific(rounded, precision, true, std::min(digits, 4), settings));
    }
    case ffFixed:
    case ffNumber: {
      if (exact.exponent > precision) return FloatToStrF(value, ffGeneral, precision, 0, settings);
      const Decimal rounded = RoundDecimals(exact, digits);
      return WithSign(rounded, Fixed(rounded, digits, format == ffNumber, settings));
    }
    case ffCurrency:
      return Currency(RoundDecimals(exact, digits), digits, settings);
  }
  return String();
}

String CurrToStrF(double value, TFloatFormat format, int digits, const TFormatSettings& settings) {
  return FloatToStrF(value, format, 18, digits, settings);
}

String FormatFloat(StringView format, double value, const TFormatSettings& settings) {
  if (!std::isfinite(value)) return NonFinite(value);
  if (format.empty()) return FloatToStrF(value, ffGeneral, 15, 0, settings);
  const std::vector<StringView> sections = SplitSections(format);
  const Decimal exact = Exact(value);
  const StringView first = sections[0];
  if (exact.IsZero() && sections.size() == 3 && !sections[2].empty())
    return FormatSection(sections[2], exact, false, settings);
  if (exact.negative && !exact.IsZero() && sections.size() >= 2 && !sections[1].empty()) {
    Decimal magnitude = exact;
    magnitude.negative = false;
    return FormatSection(sections[1], magnitude, false, settings);
  }
  return FormatSection(first, exact, exact.negative, settings);
}

bool TryStrToFloat(StringView text, double& value, const TFormatSettings& settings) {
  const char16_t decimal = settings.DecimalSeparator;
  const char16_t thousands = settings.ThousandSeparator == decimal ? 0 : settings.ThousandSeparator;
  // Where the separator is a no-break space, people type an ordinary one.
  const bool spaceGroups = thousands == u'\u00A0' || thousands == u'\u202F';
  const auto isGroupSeparator = [&](char16_t c) {
    return thousands != 0 && (c == thousands || (spaceGroups && c == u' '));
  };
  size_t begin = 0, end = text.size();
  while (begin < end && (text[begin] == u' ' || text[begin] == u'\t')) ++begin;
  while (end > begin && (text[end - 1] == u' ' || text[end - 1] == u'\t')) --end;
  std::string ascii;
  size_t i = begin;
  if (i < end && (text[i] == u'+' || text[i] == u'-')) {
    if (text[i] == u'-') ascii += '-';
    ++i;
  }
  // The integer part: digit groups, each after the first exactly three digits long.
  int digits = 0, group = 0, groups = 0;
  for (; i < end; ++i) {
    const char16_t c = text[i];
    if (c >= u'0' && c <= u'9') {
      ascii += static_cast<char>(c);
      ++digits;
      ++group;
    } else if (isGroupSeparator(c)) {
      if (group == 0 || (groups > 0 && group != 3) || group > 3) return false;
      ++groups;
      group = 0;
    } else {
      break;
    }
  }
  if (groups > 0 && group != 3) return false;
  if (i < end && text[i] == decimal) {
    ascii += '.';
    for (++i; i < end && text[i] >= u'0' && text[i] <= u'9'; ++i) {
      ascii += static_cast<char>(text[i]);
      ++digits;
    }
  }
  if (digits == 0) return false;
  if (i < end && (text[i] == u'e' || text[i] == u'E')) {
    ascii += 'e';
    ++i;
    if (i < end && (text[i] == u'+' || text[i] == u'-')) ascii += static_cast<char>(text[i++]);
    const size_t exponentStart = i;
    for (; i < end && text[i] >= u'0' && text[i] <= u'9'; ++i) ascii += static_cast<char>(text[i]);
    if (i == exponentStart) return false;
  }
  if (i != end) return false;
  double parsed = 0;
  const auto [stop, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), parsed);
  if (error != std::errc() || stop != ascii.data() + ascii.size() || !std::isfinite(parsed))
    return false;
  value = parsed;
  return true;
}

}  // namespace vcl
