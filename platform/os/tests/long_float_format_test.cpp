/*
 * Tests LongFloatToStrF across the whole long double range under point and comma settings. It
 * checks decimal::Exact digit for digit against the C library's sixty-digit printing. It also
 * checks that TryStrToLongFloat follows the locale and leaves the value alone when it refuses a
 * text.
 */
#include "platform/os/long_float_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "platform/os/decimal_digits.h"
#include "platform/os/tests/format_fixtures.h"

namespace vcl {
namespace {

// Built in long double so that 1754!, about 1.98E+4930, stays finite far above the double's limit
// near 1.8E+308.
long double Factorial(int n) {
  long double product = 1;
  for (int i = 2; i <= n; ++i) product *= i;
  return product;
}

TEST(LongFloatToStrF, WritesTheWholeLongDoubleRange) {
  const TFormatSettings point = DefaultFormatSettings();
  const TFormatSettings comma = testing::GermanStyleSettings();
  struct Case {
    long double value;
    TFloatFormat format;
    int precision, digits;
    const TFormatSettings& settings;
    const char16_t* expected;
  };
  // ffGeneral with precision 15 writes 1E+15 in exponent form but keeps the 15-digit
  // 123456789012345 plain; ffFixed also falls back to exponent form for 1E+30, and in ffExponent
  // the digits argument sets the exponent's width.
  const Case cases[] = {
      // Beyond the double's range, with exponents of four digits.
      {Factorial(1754), ffGeneral, 15, 0, point, u"1.97926189010501E+4930"},
      {Factorial(1754), ffGeneral, 15, 0, comma, u"1,97926189010501E+4930"},
      {-1.5e-4000L, ffGeneral, 15, 1, point, u"-1.5E-4000"},
      {1.5L, ffExponent, 3, 4, point, u"1.50E+0000"},
      // The long double's own digits, past the double's.
      {1.0L / 3, ffGeneral, 18, 0, point, u"0.333333333333333333"},
      {12345678901234567.0L, ffGeneral, 18, 0, point, u"12345678901234567"},
      {1.05L, ffGeneral, 15, 1, comma, u"1,05"},
      {1e15L, ffGeneral, 15, 1, point, u"1E+15"},
      {123456789012345.0L, ffGeneral, 15, 1, point, u"123456789012345"},
      {1234.5L, ffFixed, 15, 2, comma, u"1234,50"},
      {1234.5L, ffNumber, 15, 2, comma, u"1.234,50"},
      {-1234.5L, ffCurrency, 15, 2, comma, u"-1.234,50 €"},
      {1e30L, ffFixed, 15, 2, point, u"1E+30"},
      {0.0L, ffGeneral, 15, 1, point, u"0"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LongFloatToStrF(c.value, c.format, c.precision, c.digits, c.settings), c.expected)
        << StringToUtf8(c.expected);
  // NaN and infinity are written as words in any format.
  EXPECT_EQ(LongFloatToStrF(NAN, ffGeneral, 15, 0, point), u"NAN");
  EXPECT_EQ(LongFloatToStrF(-INFINITY, ffFixed, 15, 2, point), u"-INF");
}

// The C library's "%.59Le" of a value, and the same written from its exact digits.
std::string Printed(long double value) {
  char buffer[96];
  // One digit before the point and 59 after make 60 significant digits.
  std::snprintf(buffer, sizeof buffer, "%.59Le", value);
  return buffer;
}
// Treats the exponent as that of 0.digits, hence the minus one: digits '15' with exponent 1 give
// '1.5000…e+00'. Resize pads to 60 digits but would also cut longer ones, so Exact must already
// round to 60.
std::string AsPrinted(const decimal::Decimal& d) {
  std::string digits = d.digits;
  digits.resize(60, '0');
  char exponent[16];
  std::snprintf(exponent, sizeof exponent, "e%+03d", d.exponent - 1);
  return (d.negative ? "-" : "") + digits.substr(0, 1) + "." + digits.substr(1) + exponent;
}

// Moderate values are worked out without the C library; all must match what it prints, ties at
// the sixtieth digit included (8 + 2^-60 has 61 digits, the last a 5).
TEST(DecimalExact, MatchesTheCLibrarysSixtyDigitsAtEveryMagnitude) {
  std::vector<long double> values = {1.0L,
                                     0.1L,
                                     1.0L / 3,
                                     1234567.891L,
                                     -99.95L,
                                     3.1415926535897932385L,
                                     8.0L + std::ldexp(1.0L, -60),
                                     8.0L + std::ldexp(3.0L, -60),
                                     9.0L + std::ldexp(1.0L, -60),
                                     std::ldexp(1.0L, 64) - 1,
                                     std::ldexp(1.0L, 64),
                                     std::ldexp(1.0L, -61),
                                     std::ldexp(1.0L, -62),
                                     std::ldexp(0xFFFFFFFFFFFFFFFFull * 1.0L, -124),
                                     9.999999999999999999L,
                                     1e-19L,
                                     1e19L};
  // A fixed seed repeats the same values on each run; setting bit 63 fills the 64-bit mantissa,
  // and scaling by exponent - 64 puts each value in [2^(exponent-1), 2^exponent).
  std::mt19937_64 random(14);
  for (int exponent = -70; exponent <= 70; ++exponent)
    for (int i = 0; i < 8; ++i)
      values.push_back(
          std::ldexp(static_cast<long double>(random() | (1ull << 63)), exponent - 64));
  for (const long double value : values)
    EXPECT_EQ(AsPrinted(decimal::Exact(value)), Printed(value));
}

TEST(TryStrToLongFloat, ReadsAfterTheLocaleAndRefusesWhatIsNoNumber) {
  const TFormatSettings comma = testing::GermanStyleSettings();
  long double value = 7;
  // The comma settings read a value beyond the double's range and write it back unchanged.
  EXPECT_TRUE(TryStrToLongFloat(u"1,5E+4000", value, comma));
  EXPECT_EQ(LongFloatToStrF(value, ffGeneral, 15, 0, comma), u"1,5E+4000");
  // Spaces around the text and '.' between thousands are accepted.
  EXPECT_TRUE(TryStrToLongFloat(u" -1.000,25 ", value, comma));
  EXPECT_EQ(value, -1000.25L);
  // Each refused text, including an out-of-range exponent and INF, must leave the 7 in place.
  for (const char16_t* bad : {u"", u"-", u",", u"1.5", u"12a", u"1E", u"1E+5000", u"INF"}) {
    value = 7;
    EXPECT_FALSE(TryStrToLongFloat(bad, value, comma)) << StringToUtf8(bad);
    EXPECT_EQ(value, 7) << "a refused text leaves the value alone";
  }
}

}  // namespace
}  // namespace vcl
