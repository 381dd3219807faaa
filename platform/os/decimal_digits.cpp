/*
 * Turns a finite long double into its decimal significant digits and exponent, exact up to 60
 * significant digits. On top of that it rounds to significant digits or to decimal places, and
 * lays out integer, fraction, grouped and exponent text. It also checks a typed number against the
 * format settings and rewrites it for from_chars. Exact tries 128-bit integer arithmetic first and
 * falls back to snprintf; both paths strip trailing zeros, so every Decimal handed on keeps the
 * header's no-trailing-zero form.
 */
#include "platform/os/decimal_digits.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace vcl::decimal {
namespace {

// Keeps the no-trailing-zero rule; a string of zeros only becomes the canonical zero, with
// exponent 0.
void StripTrailingZeros(Decimal& d) {
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d.exponent = 0;
}

// Matches the "%.59Le" precision in Exact: one digit before the point plus 59 after it.
constexpr size_t kExactDigits = 60;

// Half to even at kExactDigits significant digits, as the C library rounds what it prints.
void RoundToExactDigits(Decimal& d) {
  if (d.digits.size() <= kExactDigits) return;
  const char next = d.digits[kExactDigits];
  // Any nonzero digit after the first dropped one puts the tail above half, so "5" followed by
  // "0001" rounds up even after an even digit.
  const bool beyondHalf = d.digits.find_first_not_of('0', kExactDigits + 1) != std::string::npos;
  const bool odd = (d.digits[kExactDigits - 1] - '0') % 2 != 0;
  const bool up = next > '5' || (next == '5' && (beyondHalf || odd));
  d.digits.resize(kExactDigits);
  if (!up) return;
  size_t i = kExactDigits;
  while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
  if (i > 0) {
    ++d.digits[i - 1];
  } else {
    // All 60 digits were '9': the carry makes "1000…", cut back to 60 digits. So 0.999…×10^e
    // becomes 0.1×10^(e+1).
    d.digits.insert(d.digits.begin(), '1');
    d.digits.pop_back();
    ++d.exponent;
  }
}

// The digits of a magnitude below 2^64 with at most 124 bits after the point, worked out in
// 128-bit integers: the whole part, then each fraction digit as what ten times the rest carries
// over the point. False for magnitudes out of that range and mantissas wider than 64 bits.
bool ExactInIntegers(long double magnitude, Decimal& d) {
  // A mantissa wider than 64 bits would not fit the uint64_t below, so such values go to the C
  // library.
  if constexpr (std::numeric_limits<long double>::digits > 64) return false;
  __extension__ using Wide = unsigned __int128;
  int binaryExponent = 0;
  const long double fraction = std::frexp(magnitude, &binaryExponent);
  // frexp gives magnitude = fraction × 2^binaryExponent with fraction in [0.5, 1). Scaled by 2^64
  // the fraction is an integer with pointBits bits after the binary point. For 1.5: fraction 0.75,
  // exponent 1, pointBits 63, whole 1, and rest = 2^62 then yields the digit 5, giving "15",
  // exponent 1.
  const int pointBits = 64 - binaryExponent;
  // Below zero the magnitude is at least 2^64. Above 124, ten times the rest could pass 2^128.
  if (pointBits < 0 || pointBits > 124) return false;
  const auto mantissa = static_cast<uint64_t>(std::ldexp(fraction, 64));
  const Wide mask = (Wide{1} << pointBits) - 1;
  const auto whole = static_cast<uint64_t>(Wide{mantissa} >> pointBits);
  Wide rest = Wide{mantissa} & mask;
  // With no whole part the exponent starts at 0, and each leading zero digit lowers it. 0.0625
  // gives "625" with exponent -1.
  if (whole != 0) {
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, whole).ptr;
    d.digits.assign(buffer, end);
    d.exponent = static_cast<int>(end - buffer);
  }
  // Each ×10 adds one factor of two, so the rest reaches zero after at most pointBits digits. The
  // digits may outrun 60, hence the rounding after the loop.
  while (rest != 0) {
    rest *= 10;
    const auto digit = static_cast<char>('0' + static_cast<int>(rest >> pointBits));
    rest &= mask;
    if (d.digits.empty() && digit == '0')
      --d.exponent;
    else
      d.digits.push_back(digit);
  }
  RoundToExactDigits(d);
  return true;
}

}  // namespace

// glibc prints the exact binary value, so 60 digits decide every tie that matters here; values
// of moderate size get the same digits without the C library.
Decimal Exact(long double value) {
  Decimal d;
  d.negative = std::signbit(value);
  // Both zeros return empty digits, but -0 keeps its sign.
  if (value == 0) return d;
  // A whole part can end in zeros: 1000 gives "1000", stripped to "1" with exponent 4.
  if (ExactInIntegers(std::fabs(value), d)) {
    StripTrailingZeros(d);
    return d;
  }
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "%.59Le", std::fabs(value));
  const std::string text = buffer;
  const size_t e = text.find('e');
  // The text is d.ddd…e±X. The first digit and the 59 after the '.' are the digits, and the
  // exponent gains one because a Decimal's point stands before its first digit: "1.5…e+00" gives
  // exponent 1.
  d.digits = text.substr(0, 1) + text.substr(2, e - 2);
  d.exponent = std::stoi(text.substr(e + 1)) + 1;
  StripTrailingZeros(d);
  return d;
}

// Only the first dropped digit is looked at. The sign is kept apart, so rounding the magnitude up
// on '5' or more is half away from zero. "995" to 2 digits carries to "100", cut to "10" with
// exponent +1, then stripped: 995 becomes 1000.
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
  // keep counts the significant digits in front of the cut. 0.0625 with 2 decimals keeps 1 digit
  // and gives 0.06.
  const int keep = d.exponent + decimals;
  if (keep > 0) return RoundSignificant(d, keep);
  Decimal result;
  result.negative = d.negative;
  // No digit stays. Only a first digit of '5' or more gives one unit of the last kept place:
  // 0.0625 to 1 decimal gives 0.1. Otherwise the result is zero with the sign kept.
  if (keep == 0 && d.digits[0] >= '5') {
    result.digits = "1";
    result.exponent = d.exponent + 1;
  }
  return result;
}

// Pads with '0' past the stored digits ("15", exponent 4 gives "1500"); empty for values below 1.
String IntegerDigits(const Decimal& d) {
  String text;
  for (int i = 0; i < d.exponent; ++i)
    text += i < static_cast<int>(d.digits.size()) ? d.digits[i] : u'0';
  return text;
}

String FractionDigits(const Decimal& d, int count) {
  String text;
  for (int i = 0; i < count; ++i) {
    // A negative index is a zero between the point and the first digit: "625", exponent -1, count
    // 3 gives "062".
    const int index = d.exponent + i;
    text += index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[index] : u'0';
  }
  return text;
}

String Grouped(StringView digits, char16_t separator) {
  String text;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A separator goes before each position whose remaining count is a multiple of three:
    // "1234567" becomes "1,234,567".
    if (i > 0 && (digits.size() - i) % 3 == 0) text += separator;
    text += digits[i];
  }
  return text;
}

// Sign, then zero-padded magnitude: -5 with 2 digits gives "-05"; 3 with plusSign gives "+03".
String ExponentText(int exponent, int minDigits, bool plusSign) {
  String text = exponent < 0 ? u"-" : (plusSign ? u"+" : u"");
  String number = IntToStr(std::abs(exponent));
  if (static_cast<int>(number.size()) < minDigits)
    number.insert(0, minDigits - number.size(), u'0');
  return text + number;
}

String NonFiniteText(long double value) {
  if (std::isnan(value)) return u"NAN";
  // Anything not NaN is taken as an infinity.
  return value < 0 ? u"-INF" : u"INF";
}

bool PlainNumberText(StringView text, const TFormatSettings& settings, std::string& plain) {
  const char16_t decimal = settings.DecimalSeparator;
  // When both separators are the same character, grouping is switched off, so that character only
  // ever reads as the decimal point.
  const char16_t thousands = settings.ThousandSeparator == decimal ? 0 : settings.ThousandSeparator;
  // Where the separator is a no-break space, people type an ordinary one.
  const bool spaceGroups = thousands == u'\u00A0' || thousands == u'\u202F';
  const auto isGroupSeparator = [&](char16_t c) {
    return thousands != 0 && (c == thousands || (spaceGroups && c == u' '));
  };
  size_t begin = 0, end = text.size();
  while (begin < end && (text[begin] == u' ' || text[begin] == u'\t')) ++begin;
  while (end > begin && (text[end - 1] == u' ' || text[end - 1] == u'\t')) --end;
  plain.clear();
  size_t i = begin;
  if (i < end && (text[i] == u'+' || text[i] == u'-')) {
    // A '+' is accepted but not written, since from_chars takes no leading plus.
    if (text[i] == u'-') plain += '-';
    ++i;
  }
  // The integer part: digit groups, each after the first exactly three digits long.
  int digits = 0, group = 0, groups = 0;
  for (; i < end; ++i) {
    const char16_t c = text[i];
    if (c >= u'0' && c <= u'9') {
      plain += static_cast<char>(c);
      ++digits;
      ++group;
    } else if (isGroupSeparator(c)) {
      // A separator is refused at the start, after a group longer than three, or after a later
      // group that is not exactly three. So "1,23,456" and "1234,567" fail, while the first group
      // may have one to three digits.
      if (group == 0 || (groups > 0 && group != 3) || group > 3) return false;
      ++groups;
      group = 0;
    } else {
      break;
    }
  }
  // The last group must also be three: "1,23" fails.
  if (groups > 0 && group != 3) return false;
  if (i < end && text[i] == decimal) {
    plain += '.';
    for (++i; i < end && text[i] >= u'0' && text[i] <= u'9'; ++i) {
      plain += static_cast<char>(text[i]);
      ++digits;
    }
  }
  // "." or "-" alone fail, while ".5" and "5." pass.
  if (digits == 0) return false;
  if (i < end && (text[i] == u'e' || text[i] == u'E')) {
    plain += 'e';
    ++i;
    if (i < end && (text[i] == u'+' || text[i] == u'-')) plain += static_cast<char>(text[i++]);
    const size_t exponentStart = i;
    for (; i < end && text[i] >= u'0' && text[i] <= u'9'; ++i) plain += static_cast<char>(text[i]);
    // An 'e' with no exponent digits is refused.
    if (i == exponentStart) return false;
  }
  // Any character left over, such as a second point or trailing letters, makes the text no number.
  if (i != end) return false;
  return true;
}

}  // namespace vcl::decimal
