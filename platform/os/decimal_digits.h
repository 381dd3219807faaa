#pragma once
// Numbers as decimal digits, the common ground of the float-to-text and text-to-float
// conversions for doubles and long doubles.

#include <string>

#include "platform/os/format_settings.h"

namespace vcl::decimal {

// A finite value as significant digits: value = 0.digits × 10^exponent.
struct Decimal {
  std::string digits;  // no leading or trailing zeros; empty for zero
  int exponent = 0;
  bool negative = false;

  bool IsZero() const { return digits.empty(); }
};

// The exact digits of a finite value (every double is a long double too).
Decimal Exact(long double value);
// Half away from zero to `count` significant digits (a negative count keeps all).
Decimal RoundSignificant(Decimal d, int count);
// Half away from zero to `decimals` digits after the point.
Decimal RoundDecimals(const Decimal& d, int decimals);
String IntegerDigits(const Decimal& d);
String FractionDigits(const Decimal& d, int count);
String Grouped(StringView digits, char16_t separator);
String ExponentText(int exponent, int minDigits, bool plusSign);
// "NAN", "INF" or "-INF".
String NonFiniteText(long double value);

// A number written after the settings' separators (see TryStrToFloat) in the C library's
// notation, for from_chars; false when the text is no such number.
bool PlainNumberText(StringView text, const TFormatSettings& settings, std::string& plain);

}  // namespace vcl::decimal
