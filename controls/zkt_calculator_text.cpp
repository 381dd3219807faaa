/*
 * Converts the calculator's long doubles to text and back, using the platform's long-float
 * formatting. CalcGeneralText is the fixed 15-digit general form. CalcDisplayText chooses a format
 * from the edit type and falls back to the general form for an integer beyond 64 bits or an
 * unlisted type. CalcCutFraction works on the text alone: it finds the mantissa's fraction by the
 * last decimal separator before any 'E'.
 */
#include "controls/zkt_calculator_text.h"

#include <algorithm>
#include <cmath>

#include "platform/os/format_settings.h"
#include "platform/os/long_float_format.h"

namespace zkt {

namespace {

// 2^63: whole numbers below it in magnitude fit a signed 64-bit integer.
constexpr long double kInt64Limit = 9223372036854775808.0L;

}  // namespace

String CalcGeneralText(long double x) {
  return vcl::LongFloatToStrF(x, vcl::ffGeneral, 15, 0);
}

String CalcDisplayText(long double x, const TZKTCalcFormat& format) {
  const vcl::TFormatSettings& settings = vcl::FormatSettings();
  switch (format.EditType) {
    case ntInteger: {
      const long double whole = std::trunc(x);
      // The negated test also sends NaN and infinities to the general text, since fabs(NaN) <
      // limit is false. Example: 1e20 truncates to 1e20, which is at least 2^63, so it gets the
      // general form.
      if (!(std::fabs(whole) < kInt64Limit)) return CalcGeneralText(x);
      return vcl::IntToStr(static_cast<int64_t>(whole));
    }
    case ntFloat:
      return vcl::LongFloatToStrF(x, vcl::ffGeneral, format.Precision, format.Decimals, settings);
    case ntFloatFixed:
      return vcl::LongFloatToStrF(x, vcl::ffFixed, format.Precision, format.Decimals, settings);
    case ntFloatNumber:
      return vcl::LongFloatToStrF(x, vcl::ffNumber, format.Precision, format.Decimals, settings);
    case ntCurrency:
      return vcl::LongFloatToStrF(x, vcl::ffCurrency, format.Precision, settings.CurrencyDecimals,
                                  settings);
  }
  return CalcGeneralText(x);
}

bool CalcEntryValue(const String& text, long double& value) {
  // Backspace on a one-digit negative number leaves the sign alone.
  if (text == u"-") {
    value = 0;
    return true;
  }
  return vcl::TryStrToLongFloat(text, value, vcl::FormatSettings());
}

String CalcCutFraction(const String& text, size_t count, char16_t decimalSeparator) {
  const auto isDigit = [](char16_t c) { return c >= u'0' && c <= u'9'; };
  // find gives npos when there is no 'E', and min turns that into the text's size, so the whole
  // text counts as mantissa.
  const size_t exponent = std::min(text.find(u'E'), text.size());
  const size_t separator = text.rfind(decimalSeparator, exponent);
  if (separator == String::npos) return {};
  size_t mantissaEnd = separator + 1;
  while (mantissaEnd < exponent && isDigit(text[mantissaEnd])) ++mantissaEnd;
  const size_t fraction = mantissaEnd - separator - 1;
  // At least one fraction digit must stay, so the fraction needs more than count digits; a count
  // of 0 cuts nothing.
  if (count == 0 || fraction <= count) return {};
  // Example: "1.979262E+4930" with count 3 gives exponent 8, separator 1, mantissaEnd 8 and
  // fraction 6, so the result is "1.979" + "…" + "E+4930". Whatever follows the digits, such as a
  // currency sign, is kept by the second substr.
  return text.substr(0, mantissaEnd - count) + u'\u2026' + text.substr(mantissaEnd);
}

}  // namespace zkt
