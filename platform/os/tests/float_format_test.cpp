/*
 * Checks number formatting three ways: by picture with FormatFloat, and by fixed, number,
 * exponent, general and currency style with FloatToStrF and CurrToStrF. It also checks reading
 * numbers back with TryStrToFloat. All of these follow the separators and currency placement of a
 * TFormatSettings.
 */
#include "platform/os/float_format.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/os/tests/format_fixtures.h"

namespace vcl {
namespace {

TEST(FormatFloat, Patterns) {
  const TFormatSettings settings = DefaultFormatSettings();
  struct Case {
    const char16_t* format;
    double value;
    const char16_t* expected;
  };
  // 0 forces a digit and # shows one only when needed, so #.## prints 0.5 as .5. Ties round away
  // from zero: 0.5 to 1, -0.5 to -1 and 2.5 to 3. Semicolons split the picture into positive,
  // negative and zero sections, and an empty negative section falls back to the positive one with
  // a minus sign. -0.001 rounds to zero and loses its sign. E+00 gave 1.23E+04 and E-0 gave
  // 1.2E-4.
  const Case cases[] = {
      {u"0.00", 1234.5, u"1234.50"},
      {u"#,##0.00", 1234567.891, u"1,234,567.89"},
      {u"#,##0.00", -1234.5, u"-1,234.50"},
      {u"0.##", 2.5, u"2.5"},
      {u"0.##", 2, u"2"},
      {u"#.##", 0.5, u".5"},
      {u"0", 0.5, u"1"},
      {u"0", -0.5, u"-1"},
      {u"0", 2.5, u"3"},
      {u"000", 7, u"007"},
      {u"#0", 1234, u"1234"},
      {u"0.00;(0.00);zero", -3.456, u"(3.46)"},
      {u"0.00;(0.00);zero", 0, u"zero"},
      {u"0.00;(0.00);zero", 2, u"2.00"},
      {u"0.00;;zero", -2, u"-2.00"},
      {u"0.00E+00", 12345, u"1.23E+04"},
      {u"0.###E-0", 0.00012, u"1.2E-4"},
      {u"\"$\"#,##0", 1500, u"$1,500"},
      {u"0.00 'kg'", 3, u"3.00 kg"},
      {u"0.00", -0.001, u"0.00"},
      {u"0.00", 1.005, u"1.00"},  // the double lies just below 1.005
      {u"0.00", 0.125, u"0.13"},  // an exact tie rounds away from zero
      {u"", 1234.5, u"1234.5"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatFloat(c.format, c.value, settings), c.expected)
        << StringToUtf8(c.format) << " " << c.value;
  }
  // The German-style settings swap the roles, so a dot groups thousands and a comma marks
  // decimals.
  EXPECT_EQ(FormatFloat(u"#,##0.00", 1234.5, testing::GermanStyleSettings()), u"1.234,50");
  // NaN and infinity ignore the picture and print as NAN and -INF.
  EXPECT_EQ(FormatFloat(u"0.00", NAN, settings), u"NAN");
  EXPECT_EQ(FormatFloat(u"0.00", -INFINITY, settings), u"-INF");
}

TEST(FloatToStrF, EveryFormat) {
  const TFormatSettings settings = DefaultFormatSettings();
  struct Case {
    double value;
    TFloatFormat format;
    int precision, digits;
    const char16_t* expected;
  };
  // Precision counts significant digits. Digits counts decimals, or for ffExponent the least
  // number of exponent digits, so 1234.5678 with 4 and 2 gives 1.235E+03. ffGeneral turns to
  // exponent form for 0.00001, and when 123456 needs more than 3 digits. ffFixed does the same for
  // 1e20, which is beyond 15 digits. Fifteen digits hide the error in 0.1 + 0.2, and the default
  // currency puts a negative amount in parentheses.
  const Case cases[] = {
      {1234.5678, ffFixed, 15, 2, u"1234.57"},
      {1234.5678, ffNumber, 15, 2, u"1,234.57"},
      {-1234.5678, ffNumber, 15, 0, u"-1,235"},
      {1234.5678, ffExponent, 4, 2, u"1.235E+03"},
      {-0.5, ffExponent, 3, 0, u"-5.00E-1"},
      {1234.5678, ffGeneral, 15, 0, u"1234.5678"},
      {0.00001, ffGeneral, 15, 0, u"1E-5"},
      {0.0001, ffGeneral, 15, 0, u"0.0001"},
      {1e20, ffGeneral, 15, 0, u"1E+20"},
      {123456, ffGeneral, 3, 0, u"1.23E+5"},
      {0.1 + 0.2, ffGeneral, 15, 0, u"0.3"},
      {1e20, ffFixed, 15, 2, u"1E+20"},
      {0.125, ffFixed, 15, 2, u"0.13"},
      {1234.5, ffCurrency, 15, 2, u"$1,234.50"},
      {-1234.5, ffCurrency, 15, 2, u"($1,234.50)"},
      {0, ffGeneral, 15, 0, u"0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FloatToStrF(c.value, c.format, c.precision, c.digits, settings), c.expected)
        << c.value << " format " << c.format;
  }
}

TEST(CurrToStrF, PlacesTheSymbolAsTheLocaleSays) {
  TFormatSettings settings = testing::GermanStyleSettings();
  // In the German-style settings the symbol follows the number after a space, and the minus comes
  // first.
  EXPECT_EQ(CurrToStrF(-5, ffCurrency, 2, settings), u"-5,00 €");
  EXPECT_EQ(CurrToStrF(1234.5, ffCurrency, 2, settings), u"1.234,50 €");
  settings.CurrencyString = u"$";
  // NegCurrFormat picks one of sixteen layouts, 0 to 15. Each one sets where the minus or the
  // parentheses go and where the symbol sits, with or without a space.
  const char16_t* const negative[] = {u"($1.00)", u"-$1.00",  u"$-1.00",   u"$1.00-",
                                      u"(1.00$)", u"-1.00$",  u"1.00-$",   u"1.00$-",
                                      u"-1.00 $", u"-$ 1.00", u"1.00 $-",  u"$ 1.00-",
                                      u"$ -1.00", u"1.00- $", u"($ 1.00)", u"(1.00 $)"};
  // The decimal separator is set to a dot so that every entry in the table reads 1.00.
  settings.DecimalSeparator = u'.';
  for (int format = 0; format < 16; ++format) {
    settings.NegCurrFormat = format;
    EXPECT_EQ(CurrToStrF(-1, ffCurrency, 2, settings), negative[format]) << format;
  }
}

// Reading numbers back after the locale's separators: the German-style settings write 1.234,5.
TEST(TryStrToFloat, ReadsTheLocalesSeparators) {
  TFormatSettings german = testing::GermanStyleSettings();
  TFormatSettings english = DefaultFormatSettings();
  TFormatSettings french = DefaultFormatSettings();
  french.DecimalSeparator = u',';
  french.ThousandSeparator = u'\u202F';
  // Thousand separators have to split the digits into groups of three after a first group of one
  // to three digits, and a separator at either end is refused. Outer ordinary spaces are trimmed,
  // but a trailing no-break space is not. An exponent needs digits, 1e999 overflows, and hex is
  // refused. The French settings group with a narrow no-break space but also accept an ordinary
  // space.
  const struct {
    const TFormatSettings& settings;
    StringView text;
    bool ok;
    double value;
  } cases[] = {
      {german, u"1.234,5", true, 1234.5},
      {german, u"  -0,25 ", true, -0.25},
      {german, u"+12", true, 12},
      {german, u",5", true, 0.5},
      {german, u"5,", true, 5},
      {german, u"1.234.567", true, 1234567},
      {german, u"1,5e3", true, 1500},
      {german, u"2E-2", true, 0.02},
      {german, u"1.5", false, 0},  // a group of one digit is no group
      {german, u"1.23,4", false, 0},
      {german, u"1234.567", false, 0},  // the first group has at most three digits
      {german, u".123", false, 0},
      {german, u"123.", false, 0},
      {german, u"1,2,3", false, 0},
      {german, u"1,5e", false, 0},
      {german, u"", false, 0},
      {german, u"-", false, 0},
      {german, u",", false, 0},
      {german, u"1 234", false, 0},
      {german, u"1e999", false, 0},
      {german, u"0x10", false, 0},
      {german, u"1,5\u00A0", false, 0},
      {english, u"1,234.5", true, 1234.5},
      {english, u"1.234,5", false, 0},
      {french, u"1\u202F234,5", true, 1234.5},
      {french, u"1 234,5", true, 1234.5},  // typed with an ordinary space
      {french, u"1.5", false, 0},
  };
  for (const auto& c : cases) {
    // Starting at -99 checks that a refused text leaves the output untouched.
    double value = -99;
    EXPECT_EQ(TryStrToFloat(c.text, value, c.settings), c.ok) << StringToUtf8(c.text);
    EXPECT_DOUBLE_EQ(value, c.ok ? c.value : -99) << StringToUtf8(c.text);
  }
}

}  // namespace
}  // namespace vcl
