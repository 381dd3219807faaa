#include "platform/os/long_float_format.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/os/tests/format_fixtures.h"

namespace vcl {
namespace {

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
  EXPECT_EQ(LongFloatToStrF(NAN, ffGeneral, 15, 0, point), u"NAN");
  EXPECT_EQ(LongFloatToStrF(-INFINITY, ffFixed, 15, 2, point), u"-INF");
}

TEST(TryStrToLongFloat, ReadsAfterTheLocaleAndRefusesWhatIsNoNumber) {
  const TFormatSettings comma = testing::GermanStyleSettings();
  long double value = 7;
  EXPECT_TRUE(TryStrToLongFloat(u"1,5E+4000", value, comma));
  EXPECT_EQ(LongFloatToStrF(value, ffGeneral, 15, 0, comma), u"1,5E+4000");
  EXPECT_TRUE(TryStrToLongFloat(u" -1.000,25 ", value, comma));
  EXPECT_EQ(value, -1000.25L);
  for (const char16_t* bad : {u"", u"-", u",", u"1.5", u"12a", u"1E", u"1E+5000", u"INF"}) {
    value = 7;
    EXPECT_FALSE(TryStrToLongFloat(bad, value, comma)) << StringToUtf8(bad);
    EXPECT_EQ(value, 7) << "a refused text leaves the value alone";
  }
}

}  // namespace
}  // namespace vcl
