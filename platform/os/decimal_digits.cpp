#include "platform/os/decimal_digits.h"

#include <cmath>
#include <cstdio>

namespace vcl::decimal {
namespace {

void StripTrailingZeros(Decimal& d) {
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d.exponent = 0;
}

}  // namespace

// glibc prints the exact binary value, so 60 digits decide every tie that matters here.
Decimal Exact(long double value) {
  Decimal d;
  d.negative = std::signbit(value);
  if (value == 0) return d;
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "%.59Le", std::fabs(value));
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

String NonFiniteText(long double value) {
  if (std::isnan(value)) return u"NAN";
  return value < 0 ? u"-INF" : u"INF";
}

bool PlainNumberText(StringView text, const TFormatSettings& settings, std::string& plain) {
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
  plain.clear();
  size_t i = begin;
  if (i < end && (text[i] == u'+' || text[i] == u'-')) {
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
      if (group == 0 || (groups > 0 && group != 3) || group > 3) return false;
      ++groups;
      group = 0;
    } else {
      break;
    }
  }
  if (groups > 0 && group != 3) return false;
  if (i < end && text[i] == decimal) {
    plain += '.';
    for (++i; i < end && text[i] >= u'0' && text[i] <= u'9'; ++i) {
      plain += static_cast<char>(text[i]);
      ++digits;
    }
  }
  if (digits == 0) return false;
  if (i < end && (text[i] == u'e' || text[i] == u'E')) {
    plain += 'e';
    ++i;
    if (i < end && (text[i] == u'+' || text[i] == u'-')) plain += static_cast<char>(text[i++]);
    const size_t exponentStart = i;
    for (; i < end && text[i] >= u'0' && text[i] <= u'9'; ++i) plain += static_cast<char>(text[i]);
    if (i == exponentStart) return false;
  }
  if (i != end) return false;
  return true;
}

}  // namespace vcl::decimal
