#include "platform/os/long_float_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "platform/os/decimal_digits.h"

namespace vcl {
namespace {

using decimal::Decimal;
using decimal::ExponentText;
using decimal::FractionDigits;
using decimal::Grouped;
using decimal::IntegerDigits;
using decimal::RoundDecimals;
using decimal::RoundSignificant;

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

}  // namespace

String LongFloatToStrF(long double value, TFloatFormat format, int precision, int digits,
                       const TFormatSettings& settings) {
  if (!std::isfinite(value)) return decimal::NonFiniteText(value);
  precision = std::clamp(precision, 1, 18);
  digits = std::clamp(digits, 0, 18);
  const Decimal exact = decimal::Exact(value);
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
      if (exact.exponent > precision)
        return LongFloatToStrF(value, ffGeneral, precision, 0, settings);
      const Decimal rounded = RoundDecimals(exact, digits);
      return WithSign(rounded, Fixed(rounded, digits, format == ffNumber, settings));
    }
    case ffCurrency:
      return Currency(RoundDecimals(exact, digits), digits, settings);
  }
  return String();
}

bool TryStrToLongFloat(StringView text, long double& value, const TFormatSettings& settings) {
  std::string plain;
  if (!decimal::PlainNumberText(text, settings, plain)) return false;
  long double parsed = 0;
  const auto [stop, error] = std::from_chars(plain.data(), plain.data() + plain.size(), parsed);
  if (error != std::errc() || stop != plain.data() + plain.size() || !std::isfinite(parsed))
    return false;
  value = parsed;
  return true;
}

}  // namespace vcl
