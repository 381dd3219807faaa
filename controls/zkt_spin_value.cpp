/*
 * Converts spin-edit values to and from text as float, integer or hex. It accepts only what each
 * type's character set allows and rejects values past the range where doubles hold every whole
 * number (2^53).
 */
#include "controls/zkt_spin_value.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace zkt {

namespace {

// Beyond this a double no longer holds every whole number.
constexpr double kLargestWhole = 9007199254740992.0;

bool IsHexDigit(char16_t c) {
  return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

std::optional<double> ReadHex(vcl::StringView text) {
  bool negative = false;
  if (!text.empty() && (text.front() == u'-' || text.front() == u'+')) {
    negative = text.front() == u'-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  double value = 0;
  for (const char16_t c : text) {
    if (!IsHexDigit(c)) return std::nullopt;
    // OR-ing 0x20 lowercases A to F, so both cases give 10 to 15. For example, "-1F" reads as 31
    // and is returned as -31.
    const int digit = c <= u'9' ? c - u'0' : (c | 0x20) - u'a' + 10;
    value = value * 16 + digit;
    // The check runs after each digit, so a long hex string fails before the value can lose
    // precision.
    if (value > kLargestWhole) return std::nullopt;
  }
  return negative ? -value : value;
}

}  // namespace

vcl::String SpinValueText(double value, TZKTSpinValueType type, int decimals) {
  char buffer[64];
  switch (type) {
    case vtFloat:
      // Decimals are clamped to 0..15, so -3 behaves as 0 and 20 as 15.
      std::snprintf(buffer, sizeof buffer, "%.*f", std::clamp(decimals, 0, 15), value);
      break;
    case vtHex: {
      const double whole = std::round(value);
      // Hex prints the sign and then the magnitude of the rounded value, so -31.4 gives "-1F".
      std::snprintf(buffer, sizeof buffer, "%s%llX", whole < 0 ? "-" : "",
                    static_cast<unsigned long long>(std::fabs(whole)));
      break;
    }
    case vtInteger:
      std::snprintf(buffer, sizeof buffer, "%.0f", std::round(value));
      break;
  }
  return vcl::AsciiToString(buffer);
}

std::optional<double> ReadSpinValue(vcl::StringView text, TZKTSpinValueType type) {
  const vcl::String trimmed = vcl::Trim(text);
  if (type == vtHex) return ReadHex(trimmed);
  // The character check runs first. The float set has no exponent letter, so "1e5" is rejected
  // before parsing.
  for (const char16_t c : trimmed)
    if (!SpinValueChar(c, type)) return std::nullopt;
  double value = 0;
  if (type == vtInteger) {
    int64_t whole = 0;
    if (!vcl::TryStrToInt(trimmed, whole) || std::fabs(static_cast<double>(whole)) > kLargestWhole)
      return std::nullopt;
    return static_cast<double>(whole);
  }
  if (!vcl::TryStrToFloat(trimmed, value) || !std::isfinite(value)) return std::nullopt;
  return value;
}

bool SpinValueChar(char16_t c, TZKTSpinValueType type) {
  if (c == u'-' || c == u'+' || (c >= u'0' && c <= u'9')) return true;
  if (type == vtFloat) return c == u'.';
  if (type == vtHex) return IsHexDigit(c);
  return false;
}

int AcceleratedSteps(int step) {
  // Maps the repeat count to a step multiplier: 1 up to 10 repeats, 2 up to 20, 5 up to 30, then
  // 10.
  if (step <= 10) return 1;
  if (step <= 20) return 2;
  if (step <= 30) return 5;
  return 10;
}

}  // namespace zkt
