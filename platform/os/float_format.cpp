/*
 * Turns doubles into text and back. FormatFloat picks one of up to three pattern sections from the
 * sign and zeroness of the exact decimal value. Analyse reads that section's placeholders into a
 * SectionLayout, the value is rounded to that layout, and FormatSection walks the section again to
 * place digits, separators, exponent and literal text. FloatToStrF and CurrToStrF hand over to the
 * long-float formatter, and TryStrToFloat parses text that decimal::PlainNumberText has
 * normalised.
 */
#include "platform/os/float_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "platform/os/decimal_digits.h"
#include "platform/os/long_float_format.h"

namespace vcl {
namespace {

using decimal::Decimal;
using decimal::Exact;
using decimal::ExponentText;
using decimal::FractionDigits;
using decimal::Grouped;
using decimal::IntegerDigits;
using decimal::RoundDecimals;
using decimal::RoundSignificant;

// Splits at ';' outside quotes at most twice, so any later ';' stays in the third section:
// "0;(0);-;x" gives "0", "(0)" and "-;x". A trailing ';' yields an empty section, which
// FormatFloat treats as absent.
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

// Only E or e directly followed by a sign counts, so a bare E is literal text; the i + 1 check
// keeps a trailing E from reading past the end.
bool ExponentAt(StringView s, size_t i) {
  return (s[i] == u'E' || s[i] == u'e') && i + 1 < s.size() &&
         (s[i + 1] == u'+' || s[i + 1] == u'-');
}

// Quoted text is skipped and everything after the exponent is ignored. For "#,##0.0#" the first 0
// is integer place 3 of 4, so minIntegerDigits is 1; fractionPlaces is 2 and minFractionDigits is
// 1, the place of the last 0 after the point.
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
      // Skips the sign, counts the 0s after it as exponent digits, then backs up one so the loop's
      // ++i lands just after them.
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
    // rounded.exponent is reset to integerDigits, and its old value minus integerDigits becomes
    // the printed exponent; a zero keeps exponent 0.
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
  // Drops trailing zeros past the last 0 placeholder: with "0.0#", 1.50 prints 1.5 and 1.00 prints
  // 1.0.
  while (static_cast<int>(fraction.size()) > layout.minFractionDigits && fraction.back() == u'0')
    fraction.pop_back();

  String text;
  // The sign follows the rounded value, so -0.004 with "0.00" prints 0.00 without a minus.
  if (withMinus && !rounded.IsZero()) text += u'-';
  bool integerWritten = false, exponentWritten = false;
  size_t fractionIndex = 0;
  bool afterPoint = false;
  // The whole integer part goes at the first integer placeholder and later ones add nothing; each
  // fraction placeholder takes the next remaining fraction digit; commas are dropped and other
  // unquoted characters are copied.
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
      // No separator is written when no fraction digits remain: "#.##" writes 3 as "3".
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

}  // namespace

String FloatToStrF(double value, TFloatFormat format, int precision, int digits,
                   const TFormatSettings& settings) {
  return LongFloatToStrF(value, format, precision, digits, settings);
}

String CurrToStrF(double value, TFloatFormat format, int digits, const TFormatSettings& settings) {
  return FloatToStrF(value, format, 18, digits, settings);
}

String FormatFloat(StringView format, double value, const TFormatSettings& settings) {
  if (!std::isfinite(value)) return decimal::NonFiniteText(value);
  if (format.empty()) return FloatToStrF(value, ffGeneral, 15, 0, settings);
  const std::vector<StringView> sections = SplitSections(format);
  const Decimal exact = Exact(value);
  const StringView first = sections[0];
  // Sections are chosen by the exact value, not the rounded one. Only an exact zero takes the zero
  // section, and a tiny negative value that rounds to zero still takes the negative section.
  if (exact.IsZero() && sections.size() == 3 && !sections[2].empty())
    return FormatSection(sections[2], exact, false, settings);
  // The negative section gets the magnitude and no minus, so any sign has to come from its literal
  // text, as in "0;(0)".
  if (exact.negative && !exact.IsZero() && sections.size() >= 2 && !sections[1].empty()) {
    Decimal magnitude = exact;
    magnitude.negative = false;
    return FormatSection(sections[1], magnitude, false, settings);
  }
  return FormatSection(first, exact, exact.negative, settings);
}

bool TryStrToFloat(StringView text, double& value, const TFormatSettings& settings) {
  std::string plain;
  if (!decimal::PlainNumberText(text, settings, plain)) return false;
  double parsed = 0;
  // The whole normalised text must be consumed. An out-of-range or infinite result is refused, and
  // value is written only on success.
  const auto [stop, error] = std::from_chars(plain.data(), plain.data() + plain.size(), parsed);
  if (error != std::errc() || stop != plain.data() + plain.size() || !std::isfinite(parsed))
    return false;
  value = parsed;
  return true;
}

}  // namespace vcl
